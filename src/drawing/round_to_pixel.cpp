#include "drawing/round_to_pixel.h"

#include "numerics/failure.h"
#include "text/format_fixed.h"
#include "text/integer_parse.h"

#include <cmath>

namespace nomogram {

std::int32_t roundToPixel(float v) {
    // The same rounding rule as formatFixed(v, 0), without making the text on the common path.
    if (std::isfinite(v)) {
        const float magnitude = std::fabs(v);
        if (magnitude < 0x1p30F) {
            // Pixels of the window: integer arithmetic, exact. The fraction is exact too, and
            // 0x1.fffffap-2 is the least single above 0.5 - 1.1920928955e-07.
            const auto whole = static_cast<std::int32_t>(magnitude);
            const float fraction = magnitude - static_cast<float>(whole);
            const std::int32_t rounded = whole + (fraction >= 0x1.fffffap-2F ? 1 : 0);
            return v < 0 ? -rounded : rounded;
        }
        // From 2^30 on every single is a whole number: nothing to round.
        const double limit = v < 0 ? 2147483648.0 : 2147483647.0;
        if (magnitude <= limit) {
            const auto bits = static_cast<std::int64_t>(magnitude);
            return static_cast<std::int32_t>(v < 0 ? -bits : bits);
        }
    }
    throw ChartFailure(invalidIntegerMessage(formatFixed(v, 0)));
}

} // namespace nomogram
