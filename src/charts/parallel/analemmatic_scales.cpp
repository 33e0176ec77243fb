/*
 * Places distances and latitudes on scales whose positions fall as the function value grows.
 * distanceScale describes its scale as a LogScale row and hands it to logScale with
 * negatedLogPosition, which then places graduations, axis and captions alike. The tick, label and
 * reading rules get back from the stored single-precision value to the whole counter, so that they
 * don't depend on how a fraction was rounded.
 */
#include "charts/parallel/analemmatic_scales.h"
#include "numerics/trigonometry.h"

#include "drawing/arithmetic.h"
#include "text/format_fixed.h"

#include <cmath>
#include <utility>

namespace nomogram {
namespace {

const Extended kMinorRadiusDegree = 6.2832_ext / 360.0_ext;

// vCenter holds counter / 50 to single precision; v × 50 rounds back to the counter. The
// product is exact in double.
long fiftieths(float v) {
    // Rounding matters here: 0.58 is stored a little low, so truncating the product would give 28
    // instead of 29.
    return std::lround(static_cast<double>(v) * 50.0);
}

bool onTenth(float v) {
    // A tenth is five fiftieths: 0.3 gives 15 and passes, 0.32 gives 16 and does not.
    return fiftieths(v) % 5 == 0;
}

} // namespace

float negatedLogPosition(const ChartContext& ctx, std::int32_t modulus, Extended f) {
    return store(static_cast<Extended>(modulus) * -log10x(f) + static_cast<Extended>(ctx.yDisp()));
}

Tick latitudeTick(float v) {
    return nearTens(v, 0.01_ext) ? Tick{10} : Tick{5};
}

std::vector<Label> latitudeLabels(float v) {
    return {Label{20, formatFixed(v, 0)},
            Label{-5, formatFixed(extendedSin(static_cast<Extended>(v) * kMinorRadiusDegree), 3)}};
}

ParallelScale distanceScale(Extended numberedBelow, std::vector<Caption> captions) {
    ParallelScale scale =
        logScale(LogScale{
                     .role = ScaleRole::Center,
                     .first = 1,
                     .last = 50,
                     .valueOf = [](std::int32_t c) { return c / 50.0_ext; },
                     .f = [](Extended v) { return v; },
                     .tick = [](float v) { return onTenth(v) ? Tick{10} : Tick{5}; },
                     .labels =
                         [numberedBelow](float v) {
                             // A bound that is itself a tenth is numbered either way, through
                             // onTenth.
                             return numberLabel(v < numberedBelow || onTenth(v), 50, v, 3);
                         },
                     .axisFromF = 0.02_ext,
                     .axisToF = 1.0_ext,
                     .captions = std::move(captions),
                     // Where tan 1° would stand, a little below the 0.02 end.
                     .captionF = extendedTan(kDegree),
                 },
                 negatedLogPosition);
    // Rebuilt from the counter so that the reading carries extended precision, not the rounding of
    // v.
    scale.reading = [](float v) { return static_cast<Extended>(fiftieths(v)) / 50.0_ext; };
    return scale;
}

} // namespace nomogram
