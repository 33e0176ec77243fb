/*
 * Turns a function value, which must be positive to have a logarithm, into a vertical offset in
 * pixels.
 */
#include "charts/parallel/log_position.h"

#include "drawing/arithmetic.h"

namespace nomogram {

float logPosition(const ChartContext& ctx, std::int32_t modulus, Extended functionValue) {
    const Extended scaled = modulus * log10x(functionValue);
    return store(scaled + static_cast<Extended>(ctx.yDisp()));
}

float storedLogPosition(const ChartContext& ctx, std::int32_t modulus, Extended functionValue) {
    // The rounding error made here is multiplied by the modulus, so the result can land on another
    // pixel than logPosition's.
    const float logarithm = store(log10x(functionValue));
    return store(modulus * static_cast<Extended>(logarithm) + static_cast<Extended>(ctx.yDisp()));
}

} // namespace nomogram
