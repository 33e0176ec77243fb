#include "charts/angled/ray_drawing.h"
#include "charts/chart_context.h"
#include "charts/chart_prologue.h"
#include "charts/chart_registry.h"
#include "charts/exact_functions.h"
#include "drawing/arithmetic.h"
#include "drawing/round_to_pixel.h"
#include "numerics/trigonometry.h"
#include "text/format_fixed.h"

#include <cmath>
#include <string>

namespace nomogram {
namespace {

// 1/C = 1/L + 1/R, with C = 0 where L or R is 0.
exact::Answer harmonic(Extended l, Extended r) {
    if (l + r == 0) {
        return std::nullopt;
    }
    return l * r / (l + r);
}

void testType4Click(ChartContext& ctx) {
    WorkingVariables& vars = ctx.vars;
    vars.xLeft = wrapAdd(ctx.read(Field::bValue), 100);
    const float angle = store(ctx.read(Field::vAngle));
    vars.yBase = 550;
    vars.modLeft = store(ctx.read(Field::mRvalue) * 15.0_ext / 10.0_ext);
    const Extended a = angle * kDegree;
    vars.modCenter = store(extendedCos(a) * 2.0_ext * vars.modLeft);
    drawChartPrologue(ctx);

    // The right line is the horizontal one: its cosine 1 and sine 0 leave x = v × modLeft +
    // xLeft and p = yDisp exactly. The center line bisects the angle of the outer two; the left
    // line's axis runs at the same doubled angle as its graduations.
    using W = WorkingVariables;
    drawRay(ctx, Ray{ScaleRole::Left, &W::modLeft, a * 2.0_ext, false});
    drawRay(ctx, Ray{ScaleRole::Center, &W::modCenter, a, false});
    drawRay(ctx, Ray{ScaleRole::Right, &W::modLeft, 0.0_ext, true});
}

} // namespace

// Listed by the registry.
extern const ChartEntry kTestType4Chart{
    .controlName = "testType4",
    .caption = "testType4",
    .answers = "Test chart, type 4 (angled): C from L and R",
    .title = "TEST TYPE 4: NOMOGRAM",
    .recommendations = &kRecommendationsC,
    .scaleColor = kScaleRed,
    .handler = testType4Click,
    .relation =
        {
            .formula = "1/C = 1/L + 1/R",
            .answer = harmonic,
            .left = {"LEFT 0:20", exact::linear, Unit::Number},
            .center = {"CENTER 0:20", exact::linear, Unit::Number},
            .right = {"RIGHT 0:20", exact::linear, Unit::Number},
        },
};

} // namespace nomogram
