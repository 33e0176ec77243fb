#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace nomogram {

// The date a PDF may carry: seconds since 1970-01-01 00:00 UTC.
using PdfDate = std::int64_t;

// The date SOURCE_DATE_EPOCH gives (its value, or null where it is not set): nothing where it is
// unset or empty, so that the PDF carries no date at all; the message for a value that is not a
// whole number of seconds between 1970 and the end of 9999, which the PDF cannot carry.
std::variant<std::optional<PdfDate>, std::string> sourceDateEpoch(const char* value);

// "D:20261216033027Z": a date of the years 1970 to 9999 as a PDF writes it, in UTC.
std::string pdfDateText(PdfDate date);

// The PDF with the /CreationDate of its information dictionary set to `date`, or taken out where
// there is none, and its cross-reference table and startxref moved with the bytes after it; as it
// was when it has no such entry, or a table this cannot follow.
std::string withCreationDate(std::string pdf, std::optional<PdfDate> date);

} // namespace nomogram
