#pragma once

#include <cstdlib>
#include <string>

namespace nomogram::testing {

// Where the PDF's cross-reference table does not lead to what it says: startxref to "xref", and
// each object's entry to "N 0 obj"; empty when it leads everywhere it should.
inline std::string crossReferenceFault(const std::string& pdf) {
    const std::size_t start = pdf.rfind("startxref\n");
    if (start == std::string::npos) {
        return "no startxref";
    }
    const std::size_t table = std::strtoull(pdf.c_str() + start + 10, nullptr, 10);
    if (pdf.compare(table, 5, "xref\n") != 0) {
        return "startxref " + std::to_string(table) + " is not the table";
    }
    std::size_t at = pdf.find('\n', table + 5);
    const std::size_t first = std::strtoull(pdf.c_str() + table + 5, nullptr, 10);
    const std::size_t count = std::strtoull(pdf.c_str() + pdf.find(' ', table + 5), nullptr, 10);
    ++at;
    for (std::size_t i = 0; i < count; ++i, at += 20) {
        if (pdf[at + 17] != 'n') {
            continue;
        }
        const std::size_t offset = std::strtoull(pdf.c_str() + at, nullptr, 10);
        const std::string object = std::to_string(first + i) + " 0 obj";
        if (pdf.compare(offset, object.size(), object) != 0) {
            return "object " + std::to_string(first + i) + " is not at " + std::to_string(offset);
        }
    }
    return {};
}

} // namespace nomogram::testing
