#include "output/number_text.h"

#include "text/float_text.h"

#include <limits>

namespace nomogram {

std::optional<std::string> roundTripText(Extended v) {
    // Checked before narrowing: an extended value beyond the range of double has no double to be.
    if (!extendedIsFinite(v) || extendedFabs(v) > std::numeric_limits<double>::max()) {
        return std::nullopt;
    }
    const auto shown = static_cast<double>(v);
    return shortestText(shown == 0 ? 0.0 : shown);
}

} // namespace nomogram
