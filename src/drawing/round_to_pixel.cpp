#include "drawing/round_to_pixel.h"

#include "drawing/failure.h"
#include "drawing/format_fixed.h"
#include "drawing/integer_parse.h"

#include <cmath>

namespace nomogram {

std::int32_t roundToPixel(float v) {
    // The same rounding rule as formatFixed(v, 0), without making the text on the common path.
    if (std::isfinite(v)) {
        const long double magnitude = std::fabs(static_cast<long double>(v));
        long double whole = std::floor(magnitude);
        if (magnitude - whole >= 0.5L - 1.1920928955e-07L) {
            whole += 1.0L;
        }
        const long double limit = v < 0 ? 2147483648.0L : 2147483647.0L;
        if (whole <= limit) {
            const auto bits = static_cast<std::int64_t>(whole);
            return static_cast<std::int32_t>(v < 0 ? -bits : bits);
        }
    }
    throw ChartFailure(invalidIntegerMessage(formatFixed(v, 0)));
}

} // namespace nomogram
