/*
 * Turns a LogScale row into a ParallelScale, whose callbacks the drawing code runs later. Moduli
 * and values are held as member pointers and looked up in the context at each call, so a scale
 * doesn't fix them when it is built. The helpers after logScale serve the rows' own tick, label
 * and function rules.
 */
#include "charts/parallel/log_scale.h"
#include "numerics/trigonometry.h"

#include "drawing/arithmetic.h"
#include "text/format_fixed.h"

#include <cmath>

namespace nomogram {

ParallelScale logScale(const LogScale& row, LogPosition position) {
    const auto modulus = slotsOf(row.role).modulus;
    // Copied out of the row because the callbacks outlive it; callers pass a temporary.
    const auto f = row.f;
    // The modulus follows the scale's own role, but the value follows countsWith where that is
    // set.
    const auto value = slotsOf(row.countsWith.value_or(row.role)).value;
    const Extended axisFromF = row.axisFromF;
    const std::optional<Extended> axisToF = row.axisToF;
    const Extended captionF = row.captionF;
    const LogPosition graduationPosition =
        row.graduationPosition != nullptr ? row.graduationPosition : position;
    ParallelScale scale{
        .role = row.role,
        .countsWith = row.countsWith,
        .first = row.first,
        .last = row.last,
        .valueOf = row.valueOf,
        .position = [graduationPosition, modulus,
                     f](const ChartContext& ctx,
                        float v) { return graduationPosition(ctx, ctx.vars.*modulus, f(v)); },
        .tick = row.tick,
        .labels = row.labels,
        .axisFrom =
            [position, modulus, axisFromF](const ChartContext& ctx) {
                return position(ctx, ctx.vars.*modulus, axisFromF);
            },
        .axisTo =
            [position, modulus, f, value, axisToF](const ChartContext& ctx) {
                // Without axisToF this reads what the graduation loop stored last, so the axis
                // must be drawn after the graduations.
                const Extended end = axisToF ? *axisToF : f(ctx.vars.*value);
                return position(ctx, ctx.vars.*modulus, end);
            },
        .captions = row.captions,
        .captionAt =
            [position, modulus, captionF](const ChartContext& ctx) {
                return position(ctx, ctx.vars.*modulus, captionF);
            },
    };
    // A null pointer would make an empty function that throws when called; skipping it keeps the
    // default, which returns the stored value.
    if (row.reading != nullptr) {
        scale.reading = row.reading;
    }
    return scale;
}

bool nearTens(float v, Extended tolerance) {
    // The test is one-sided: with a tolerance of 0.01, 30 passes, but 29.99 leaves a fraction of
    // 0.999 and fails.
    return fracPart(static_cast<Extended>(v) / 10.0_ext) < tolerance;
}

std::vector<Label> numberLabel(bool shown, std::int32_t offset, Extended v, int decimals) {
    if (!shown) {
        return {};
    }
    return {Label{offset, formatFixed(v, decimals)}};
}

Extended sinDegrees(Extended degrees) {
    return extendedSin(degrees * kDegree);
}

Extended cosDegrees(Extended degrees) {
    return extendedCos(degrees * kDegree);
}

Extended tanDegrees(Extended degrees) {
    return extendedTan(degrees * kDegree);
}

} // namespace nomogram
