#include "charts/z/z_construction.h"

#include "drawing/arithmetic.h"

#include <cstdlib>

namespace nomogram {
namespace {

// Below 2^64 for any difference of two 32-bit integers, so exact.
std::uint64_t square(std::int64_t value) {
    const auto magnitude = static_cast<std::uint64_t>(std::llabs(value));
    return magnitude * magnitude;
}

} // namespace

float leftPosition(const ChartContext& ctx, float f) {
    return store(f * static_cast<long double>(ctx.vars.modLeft) + ctx.yDisp());
}

float rightPosition(const ChartContext& ctx, float f) {
    const long double fromBase = f * static_cast<long double>(ctx.vars.modRight) + ctx.yDisp();
    return store(ctx.vars.rightBase - fromBase);
}

std::int64_t diagonalWidth(const WorkingVariables& vars) {
    return std::int64_t{vars.xRight} - vars.xLeft;
}

std::int64_t diagonalHeight(const WorkingVariables& vars) {
    return std::int64_t{vars.diagRightY} - vars.diagLeftY;
}

void measureDiagonal(WorkingVariables& vars) {
    // The squares are exact, and so is their sum in extended precision while it stays below 2^64
    // (a diagonal shorter than 2^32 pixels); a longer one's sum is rounded once, as any integer
    // turned into a real.
    const long double sum = static_cast<long double>(square(diagonalWidth(vars))) +
                            static_cast<long double>(square(diagonalHeight(vars)));
    vars.diagLength = store(squareRoot(sum));
}

DiagonalPoint diagonalPoint(WorkingVariables& vars, float c) {
    const long double ratio = divide(vars.modRight, vars.modLeft);
    vars.diagPos = store(divide(c * static_cast<long double>(vars.diagLength), ratio + c));
    const auto along = [&vars](std::int64_t extent, std::int32_t start) {
        const long double t = divide(vars.diagPos, vars.diagLength);
        return store(t * static_cast<long double>(extent) + start);
    };
    return DiagonalPoint{along(diagonalWidth(vars), vars.xLeft),
                         along(diagonalHeight(vars), vars.diagLeftY)};
}

} // namespace nomogram
