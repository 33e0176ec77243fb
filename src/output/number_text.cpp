#include "output/number_text.h"

#include "drawing/float_text.h"

#include <cmath>
#include <limits>

namespace nomogram {

std::optional<std::string> roundTripText(long double v) {
    // Checked before narrowing: a long double beyond the range of double has no double to be.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<double>::max()) {
        return std::nullopt;
    }
    const auto shown = static_cast<double>(v);
    return shortestText(shown == 0 ? 0.0 : shown);
}

} // namespace nomogram
