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
    return store(Extended(f) * Extended(ctx.vars.modLeft) + Extended(ctx.yDisp()));
}

float rightPosition(const ChartContext& ctx, float f) {
    const Extended fromBase = Extended(f) * Extended(ctx.vars.modRight) + Extended(ctx.yDisp());
    return store(Extended(ctx.vars.rightBase) - fromBase);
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
    const Extended sum =
        Extended(square(diagonalWidth(vars))) + Extended(square(diagonalHeight(vars)));
    vars.diagLength = store(squareRoot(sum));
}

DiagonalPoint diagonalPoint(WorkingVariables& vars, float c) {
    // Each step rounded to the 64 bits of Extended: c × L / (ratio + c) can lie exactly halfway
    // between two singles, and only the same rounding of every step stores it alike everywhere.
    const Extended ratio = divide(Extended(vars.modRight), Extended(vars.modLeft));
    vars.diagPos = store(divide(Extended(c) * Extended(vars.diagLength), ratio + Extended(c)));
    const auto along = [&vars](std::int64_t extent, std::int32_t start) {
        const Extended t = divide(Extended(vars.diagPos), Extended(vars.diagLength));
        return store(t * Extended(extent) + Extended(start));
    };
    return DiagonalPoint{along(diagonalWidth(vars), vars.xLeft),
                         along(diagonalHeight(vars), vars.diagLeftY)};
}

} // namespace nomogram
