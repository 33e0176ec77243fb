#include "output/pdf_date.h"

#include "text/text_escaping.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace nomogram {
namespace {

// 9999-12-31 23:59:59 UTC: the last second a PDF date, of four digits of year, can hold.
constexpr PdfDate kLastDate = 253402300799;

// A decimal number of `width` digits at `at`, as the cross-reference table writes offsets.
std::optional<std::int64_t> numberAt(std::string_view text, std::size_t at, std::size_t width) {
    if (at + width > text.size()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    const char* end = text.data() + at + width;
    const auto [stop, error] = std::from_chars(text.data() + at, end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::string padded(std::int64_t value, int width) {
    char text[24];
    std::snprintf(text, sizeof text, "%0*lld", width, static_cast<long long>(value));
    return text;
}

// Moves every offset of the cross-reference table that lies after `from` by `shift` bytes, and
// startxref with them. False, and nothing changed, where the table is not the plain one the
// writer makes: "xref", a first number and a count, then an entry of 20 bytes for each object.
bool shiftOffsets(std::string& pdf, std::size_t from, std::int64_t shift) {
    const std::size_t table = pdf.rfind("\nxref\n");
    const std::size_t start = pdf.rfind("\nstartxref\n");
    if (table == std::string::npos || start == std::string::npos || table < from || start < table) {
        return false;
    }
    std::size_t at = table + 6;
    const std::size_t headEnd = pdf.find('\n', at);
    const std::size_t blank = pdf.find(' ', at);
    if (headEnd == std::string::npos || blank == std::string::npos || blank > headEnd) {
        return false;
    }
    const auto count = numberAt(pdf, blank + 1, headEnd - blank - 1);
    if (!count || *count < 0 || *count > 1'000'000) {
        return false;
    }
    at = headEnd + 1;
    std::vector<std::pair<std::size_t, std::int64_t>> moved;
    for (std::int64_t i = 0; i < *count; ++i, at += 20) {
        const auto offset = numberAt(pdf, at, 10);
        if (!offset || at + 20 > pdf.size()) {
            return false;
        }
        if (pdf[at + 17] == 'n' && *offset > static_cast<std::int64_t>(from)) {
            moved.emplace_back(at, *offset + shift);
        }
    }
    const std::size_t numberStart = start + 11;
    std::size_t numberEnd = numberStart;
    while (numberEnd < pdf.size() && pdf[numberEnd] >= '0' && pdf[numberEnd] <= '9') {
        ++numberEnd;
    }
    const auto startOffset = numberAt(pdf, numberStart, numberEnd - numberStart);
    if (!startOffset) {
        return false;
    }
    for (const auto& [entry, offset] : moved) {
        pdf.replace(entry, 10, padded(offset, 10));
    }
    pdf.replace(numberStart, numberEnd - numberStart, std::to_string(*startOffset + shift));
    return true;
}

} // namespace

std::variant<std::optional<PdfDate>, std::string> sourceDateEpoch(const char* value) {
    if (value == nullptr || *value == '\0') {
        return std::optional<PdfDate>();
    }
    const std::string_view text(value);
    PdfDate date = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), date);
    if (error != std::errc() || end != text.data() + text.size() || date < 0 || date > kLastDate) {
        return "SOURCE_DATE_EPOCH is " + quotedText(text) +
               ", not a number of seconds since 1970 the PDF's date can hold";
    }
    return std::optional(date);
}

std::string pdfDateText(PdfDate date) {
    // The civil date of a day count since 1970-01-01, in eras of 400 years that begin on 1 March.
    const std::int64_t days = date / 86400;
    const std::int64_t second = date % 86400;
    const std::int64_t shifted = days + 719468;
    const std::int64_t era = shifted / 146097;
    const std::int64_t dayOfEra = shifted - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return "D:" + padded(year, 4) + padded(month, 2) + padded(day, 2) + padded(second / 3600, 2) +
           padded(second / 60 % 60, 2) + padded(second % 60, 2) + "Z";
}

std::string withCreationDate(std::string pdf, std::optional<PdfDate> date) {
    constexpr std::string_view kKey = "\n/CreationDate (";
    const std::size_t key = pdf.find(kKey);
    const std::size_t close = key == std::string::npos ? key : pdf.find(")\n", key);
    if (close == std::string::npos) {
        return pdf;
    }
    // The entry's line, from the line break before it to the one that ends it.
    const std::size_t length = close + 1 - key;
    const std::string entry = date ? std::string(kKey) + pdfDateText(*date) + ")" : std::string();
    std::string changed = pdf;
    changed.replace(key, length, entry);
    const auto shift = static_cast<std::int64_t>(entry.size()) - static_cast<std::int64_t>(length);
    return shiftOffsets(changed, key, shift) ? changed : pdf;
}

} // namespace nomogram
