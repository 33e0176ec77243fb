#include "charts/chart_context.h"
#include "charts/chart_prologue.h"
#include "charts/chart_registry.h"
#include "charts/exact_functions.h"
#include "charts/parallel/declination_scale.h"
#include "charts/parallel/log_scale.h"
#include "charts/parallel/parallel_setup.h"
#include "drawing/arithmetic.h"
#include "numerics/logarithm.h"
#include "numerics/trigonometry.h"
#include "text/format_fixed.h"

#include <cmath>

namespace nomogram {
namespace {

// Hours to radians: 15° per hour with pi taken as 3.14159.
const Extended kHour = 3.14159_ext / 12;

// The hour and distance scales keep their counter itself in the value variable; the hour
// (counter / 4) and the distance (counter / 10) are formed from it where they are used.
Extended hoursOf(float counter) {
    return counter / 4.0_ext;
}

Extended distanceOf(float counter) {
    return counter / 10.0_ext;
}

// Hours from noon on the left line. Each whole hour carries two labels: the hour on the left of
// the line, the distance to its hour line, tan(15° × H), on the right.
ParallelScale hourScale() {
    // 1 / cos(3.14159/12 / 4), the secant of a quarter hour.
    const Extended kSecantOfAQuarterHour = 0x8.0464f292cb7deb8p-3_ext;
    return logScale(LogScale{
        .role = ScaleRole::Left,
        // The hour and distance scales count with each other's counter and value.
        .countsWith = ScaleRole::Center,
        .first = 1,
        .last = 23,
        .f = [](Extended counter) { return divide(1, extendedCos(counter * kHour / 4)); },
        .tick = [](float) { return Tick{10}; },
        .labels =
            [](float counter) {
                const Extended hours = hoursOf(counter);
                if (fracPart(hours) < 0.05_ext) {
                    return std::vector<Label>{{30, formatFixed(hours, 2)},
                                              {-30, formatFixed(extendedTan(hours * kHour), 2)}};
                }
                return std::vector<Label>{};
            },
        .axisFromF = kSecantOfAQuarterHour,
        .captions = {Caption{-30, -22}, captionAbove("Dist to hr.ln")},
        .captionF = kSecantOfAQuarterHour,
        .reading = hoursOf,
    });
}

// The calendar point distance u on the center line, 0.1 to 6. The note about the Z chart stands
// above its caption.
ParallelScale distanceScale() {
    return logScale(LogScale{
        .role = ScaleRole::Center,
        // Counts with the hour scale's counter and value, as the hour scale counts with its.
        .countsWith = ScaleRole::Left,
        .first = 1,
        .last = 60,
        .f = [](Extended counter) { return counter / 10.0_ext; },
        .tick =
            [](float counter) { return Tick{fracPart(distanceOf(counter)) < 0.01_ext ? 10 : 5}; },
        .labels =
            [](float counter) {
                const Extended u = distanceOf(counter);
                if (counter == 1) {
                    return std::vector<Label>{{20, formatFixed(u, 1)}};
                }
                if (counter > 9 && fracPart(u) < 0.01_ext) {
                    return std::vector<Label>{{20, formatFixed(u, 0)}};
                }
                return std::vector<Label>{};
            },
        .axisFromF = 0.1_ext,
        .captions = {captionAbove(), Caption{0, -42, "Consider type 2 nomogram"}},
        .captionF = 0.1_ext,
        .reading = distanceOf,
    });
}

Extended logSecHours(Extended v, const WorkingVariables&) {
    return extendedLog10(exact::ratio(1, extendedCos(exact::hourRadians(v))));
}

// The hour on the left, the declination on the right.
exact::Answer calendarDistanceHourFirst(Extended hours, Extended declination) {
    return exact::calendarDistance(declination, hours);
}

// u = tan(declination) / cos(15° × H): hour from noon, calendar point distance, declination.
void mPdialClick(ChartContext& ctx) {
    parallelSetup(ctx, ParallelSetupRow{.mRvalueOffset = 7,
                                        .mRightFactor = 150,
                                        .yBase = 640,
                                        .extraRight = 150,
                                        .factorHeldInMLeft = true});
    drawChartPrologue(ctx);
    drawScale(ctx, hourScale());
    drawScale(ctx, distanceScale());
    drawScale(ctx, declinationScale());
}

} // namespace

// Listed by the registry.
extern const ChartEntry kMPdialChart{
    .controlName = "mPdial",
    .caption = "mPdial",
    .answers = "Polar and meridian dial: calendar point distance u from the hour H from noon and "
               "the declination δ",
    .title = "POLAR/MERIDIAN DIAL NOMOGRAM",
    .recommendations = &kRecommendationsA,
    .scaleColor = kScaleRed,
    .handler = mPdialClick,
    .relation =
        {
            .formula = "u = tan δ / cos(15° × H)",
            .answer = calendarDistanceHourFirst,
            .left = {"Hour from noon", logSecHours, Unit::Hours},
            .center = {"Cal pt dist", exact::logOf, Unit::Number},
            .right = {"Declination", exact::logTan, Unit::Degrees},
        },
};

} // namespace nomogram
