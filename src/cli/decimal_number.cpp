#include "cli/decimal_number.h"

#include "cli/chart_arguments.h"
#include "drawing/text_escaping.h"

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
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

std::optional<std::string> readDecimalOption(std::string_view name, std::string_view value,
                                             std::optional<long double>& into) {
    const auto number = parseDecimal(value);
    if (!number) {
        return "option " + quotedText(name) + " takes a decimal number such as 40, 3.5 or -2, not " +
               quotedText(value);
    }
    into = number;
    return std::nullopt;
}

} // namespace nomogram
