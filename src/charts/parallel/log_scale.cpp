#include "charts/parallel/log_scale.h"
#include "drawing/trigonometry.h"

#include "drawing/arithmetic.h"
#include "drawing/format_fixed.h"

#include <cmath>

namespace nomogram {

ParallelScale logScale(const LogScale& row, LogPosition position) {
    const auto modulus = slotsOf(row.role).modulus;
    const auto f = row.f;
    const auto value = slotsOf(row.countsWith.value_or(row.role)).value;
    const long double axisFromF = row.axisFromF;
    const std::optional<long double> axisToF = row.axisToF;
    const long double captionF = row.captionF;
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
                const long double end = axisToF ? *axisToF : f(ctx.vars.*value);
                return position(ctx, ctx.vars.*modulus, end);
            },
        .captions = row.captions,
        .captionAt =
            [position, modulus, captionF](const ChartContext& ctx) {
                return position(ctx, ctx.vars.*modulus, captionF);
            },
    };
    if (row.reading != nullptr) {
        scale.reading = row.reading;
    }
    return scale;
}

bool nearTens(float v, long double tolerance) {
    return fracPart(static_cast<long double>(v) / 10.0L) < tolerance;
}

std::vector<Label> numberLabel(bool shown, std::int32_t offset, long double v, int decimals) {
    if (!shown) {
        return {};
    }
    return {Label{offset, formatFixed(v, decimals)}};
}

long double sinDegrees(long double degrees) {
    return extendedSin(degrees * kDegree);
}

long double cosDegrees(long double degrees) {
    return extendedCos(degrees * kDegree);
}

long double tanDegrees(long double degrees) {
    return extendedTan(degrees * kDegree);
}

} // namespace nomogram
