#include "cli/decimal_number.h"

#include "cli/chart_arguments.h"
#include "drawing/decimal_reading.h"
#include "drawing/text_escaping.h"

namespace nomogram {

std::optional<Extended> parseDecimal(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const auto magnitude = readFixed(text);
    if (!magnitude) {
        return std::nullopt;
    }
    return negative ? -*magnitude : *magnitude;
}

std::optional<std::string> readDecimalOption(std::string_view name, std::string_view value,
                                             std::optional<Extended>& into) {
    const auto number = parseDecimal(value);
    if (!number) {
        return "option " + quotedText(name) +
               " takes a decimal number such as 40, 3.5 or -2, not " + quotedText(value);
    }
    into = number;
    return std::nullopt;
}

} // namespace nomogram
