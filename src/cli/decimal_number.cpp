/*
 * Reads a decimal option's text and words the usage error when it is not a number.
 */
#include "cli/decimal_number.h"

#include "cli/chart_arguments.h"
#include "text/decimal_reading.h"
#include "text/text_escaping.h"

namespace nomogram {

std::optional<std::string> readDecimalOption(std::string_view name, std::string_view value,
                                             std::optional<Extended>& into) {
    const auto number = parseDecimal(value);
    if (!number) {
        return "option " + quotedText(name) +
               " takes a decimal number such as 40, 3.5 or -2, not " + quotedText(value);
    }
    // Reached only for a valid number, so a refused value leaves `into` as it was.
    into = number;
    return std::nullopt;
}

} // namespace nomogram
