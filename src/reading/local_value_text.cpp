/*
 * Rewrites valueText's output byte by byte, swapping each '.' for the separator; the bytes of a
 * UTF-8 unit sign such as ° pass through unchanged.
 */
#include "reading/local_value_text.h"

#include "reading/value_text.h"
#include "text/format_fixed.h"

namespace nomogram {

std::string localValueText(Extended v, Unit unit) {
    const std::string separator = decimalSeparator();
    std::string text = valueText(v, unit);
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        if (c == '.') {
            shown += separator;
        } else {
            shown += c;
        }
    }
    return shown;
}

} // namespace nomogram
