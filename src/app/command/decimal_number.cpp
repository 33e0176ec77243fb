/*
 * Parses plain decimal numbers the same way in any locale, refusing exponents, "inf", "nan",
 * spaces and trailing text.
 */
#include "app/command/decimal_number.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace nomogram {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits with at most one point among them, and at least one digit.
bool isUnsignedDecimal(std::string_view text) {
    return std::ranges::any_of(text, isDigit) &&
           std::ranges::all_of(text, [](char c) { return isDigit(c) || c == '.'; }) &&
           std::ranges::count(text, '.') <= 1;
}

} // namespace

// The sign is taken off first because from_chars accepts no plus. So "-3.5" is read as 3.5 and
// negated, ".5" is accepted, and "+-5" fails since a second sign is no digit.
std::optional<long double> parseDecimal(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    if (!isUnsignedDecimal(text)) {
        return std::nullopt;
    }
    long double magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude,
                                              std::chars_format::fixed);
    // Also refuses a number outside the range of long double.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

} // namespace nomogram
