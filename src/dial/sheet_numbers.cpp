/*
 * Formats a coordinate through double, writing a tiny negative such as -0.0004 as 0.000.
 */
#include "dial/sheet_numbers.h"

#include "text/float_text.h"

namespace nomogram {

std::string coordinateText(Extended value) {
    const std::string text = fixedText(static_cast<double>(value), 3);
    return text == "-0.000" ? "0.000" : text;
}

} // namespace nomogram
