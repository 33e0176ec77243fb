#include "charts/chart_context.h"
#include "charts/chart_prologue.h"
#include "charts/chart_registry.h"
#include "charts/exact_functions.h"
#include "charts/z/z_drawing.h"
#include "drawing/arithmetic.h"
#include "numerics/trigonometry.h"
#include "text/format_fixed.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace nomogram {
namespace {

// Hours to radians, 15 degrees an hour, pi taken as 3.14159; the hour counter counts quarters.
const Extended kHour = 3.14159_ext / 12.0_ext;
// 24 degrees in radians (24 × 3.14159 / 180), the top of the declination scale.
const Extended kTopDeclination = 0xd.67743bca69d4b53p-5_ext;
// cos(3.14159 / 2): what the hour scale's function gives at 6 hours, the right scale's zero.
constexpr float kSixHours = 1.3267949e-06F;

float tangentOf(Extended angle) {
    return store(extendedTan(angle));
}

// cos(15° × H), the hour scale's function, for a count of quarter hours.
float hourFunction(float quarters) {
    return store(extendedCos(quarters * kHour / 4.0_ext));
}

Extended quarterHours(std::int32_t counter) {
    return counter / 4.0_ext;
}

Extended tenths(std::int32_t counter) {
    return counter / 10.0_ext;
}

// Declination 0° to 24°, placed by tan δ; labelled to 10°, at 15° and at 24°.
ZScale declinationScale() {
    return ZScale{
        .first = 0,
        .last = 24,
        .valueOf = countedValue,
        .reading = countedValue,
        .function = [](float delta) { return tangentOf(delta * kDegree); },
        .labels =
            [](float delta) {
                if (delta < 11 || delta == 15 || delta == 24) {
                    return std::vector<ZLabel>{{-20, -8, formatFixed(delta, 0)}};
                }
                return std::vector<ZLabel>{};
            },
        .axisFromF = tangentOf(0.0_ext),
        .axisToF = tangentOf(kTopDeclination),
        .captions = {{0, -12}},
        .captionF = tangentOf(0.0_ext),
    };
}

// Hours from noon 0 to 6 in quarters, placed by cos(15° × H); beside each whole hour H on the
// left and tan(15° × H), the distance to that hour line, on the right.
ZScale hourScale() {
    return ZScale{
        .first = 0,
        .last = 24,
        .valueOf = countedValue,
        .reading = quarterHours,
        .function = hourFunction,
        .labels =
            [](float quarters) {
                const Extended hours = quarters / 4.0_ext;
                if (fracPart(hours) < 0.05_ext) {
                    return std::vector<ZLabel>{
                        {-35, -8, formatFixed(hours, 2)},
                        {5, -8, formatFixed(extendedTan(quarters * kHour / 4.0_ext), 2)}};
                }
                return std::vector<ZLabel>{};
            },
        // rightBase is 0 here, so these are the positions of the 0-hour and 6-hour graduations.
        .axisFromF = 1.0F,
        .axisToF = kSixHours,
        .captions = {{-30, -22}, {0, -2, "Dist to hr.ln"}},
        .captionF = 1.0F,
    };
}

// Calendar point distance 0.0 to 3.0 on the diagonal: long ticks at the whole values, labels
// on the right of the diagonal below 1 only.
ZScale distanceScale() {
    return ZScale{
        .first = 0,
        .last = 30,
        .valueOf = tenths,
        .reading = tenths,
        .tick = [](float u) { return fracPart(u) < 0.01_ext ? 15 : 5; },
        .labels =
            [](float u) {
                if (u < 1) {
                    return std::vector<ZLabel>{{10, -10, formatFixed(u, 1)}};
                }
                return std::vector<ZLabel>{};
            },
    };
}

Extended tanOfDegrees(Extended v, const WorkingVariables&) {
    return extendedTan(exact::radians(v));
}

Extended cosOfHours(Extended v, const WorkingVariables&) {
    return extendedCos(exact::hourRadians(v));
}

void mPdial2Click(ChartContext& ctx) {
    WorkingVariables& vars = ctx.vars;
    vars.xLeft = 100;
    vars.xRight = wrapAdd(300, ctx.read(Field::bValue));
    vars.yBase = 240;
    vars.modLeft = store(wrapAdd(ctx.read(Field::mRvalue), 5) * 800.0_ext / 10.0_ext);
    vars.modRight = 300.0F;
    drawChartPrologue(ctx);

    drawZScales(ctx, declinationScale(), hourScale(), distanceScale());
}

} // namespace

// Listed by the registry.
extern const ChartEntry kMPdial2Chart{
    .controlName = "mPdial2",
    .caption = "mPdial2",
    .answers = "Polar and meridian dial, Z chart: calendar point distance u from the declination δ "
               "and the hour H from noon",
    .title = "POLAR/MERIDIAN DIAL NOMOGRAM",
    .recommendations = &kRecommendationsA,
    .scaleColor = kScaleRed,
    .handler = mPdial2Click,
    .relation =
        {
            .formula = "u = tan δ / cos(15° × H)",
            .answer = exact::calendarDistance,
            .left = {"Declination", tanOfDegrees, Unit::Degrees},
            .center = {"CAL PT DIST", exact::diagonal, Unit::Number},
            .right = {"Hour from noon", cosOfHours, Unit::Hours},
        },
};

} // namespace nomogram
