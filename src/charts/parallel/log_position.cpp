#include "charts/parallel/log_position.h"

#include "drawing/arithmetic.h"

namespace nomogram {

float logPosition(const ChartContext& ctx, std::int32_t modulus, long double functionValue) {
    const long double scaled = modulus * log10x(functionValue);
    return store(scaled + static_cast<long double>(ctx.yDisp()));
}

float storedLogPosition(const ChartContext& ctx, std::int32_t modulus, long double functionValue) {
    const float logarithm = store(log10x(functionValue));
    return store(modulus * static_cast<long double>(logarithm) +
                 static_cast<long double>(ctx.yDisp()));
}

} // namespace nomogram
