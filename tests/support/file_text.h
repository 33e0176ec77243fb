#pragma once

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace nomogram::testing {

// The bytes of a file; empty when there is none.
inline std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file of tests/fixtures.
inline std::string fixtureText(const std::string& name) {
    return fileText(std::filesystem::path(NOMOGRAM_FIXTURES) / name);
}

// A PDF records when it was made; nothing else in it may change between two runs.
inline std::string withoutCreationDate(const std::string& pdf) {
    static const std::regex date(R"(/CreationDate \(D:[^)]*\))");
    return std::regex_replace(pdf, date, "/CreationDate ()");
}

} // namespace nomogram::testing
