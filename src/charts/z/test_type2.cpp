#include "charts/chart_entries.h"
#include "charts/chart_handlers.h"
#include "charts/chart_prologue.h"
#include "charts/exact_functions.h"
#include "charts/parallel/scale_drawing.h"
#include "charts/z/z_construction.h"
#include "charts/z/z_drawing.h"
#include "drawing/arithmetic.h"
#include "drawing/format_fixed.h"
#include "drawing/prologue.h"
#include "drawing/round_to_pixel.h"

namespace nomogram {
namespace {

// L from 0 to 20 on the left, position L × modLeft + yDisp; labelled to 10 and at 15.
void drawLeftScale(ChartContext& ctx) {
    WorkingVariables& vars = ctx.vars;
    ctx.canvas.markScale(ScaleRole::Left, "LEFT 0:20");
    for (std::int32_t counter = 0; counter <= 20; ++counter) {
        vars.iRight = counter;
        vars.vRight = store(counter);
        const float l = vars.vRight;
        const Pixel point =
            drawLineGraduation(ctx, ScaleRole::Left, l, vars.xLeft, leftPosition(ctx, l));
        if (l < 11 || l == 15) {
            ctx.canvas.textOut(wrapSub(point.x, 20), wrapSub(point.y, 8), formatFixed(l, 0));
        }
    }
    const float zero = leftPosition(ctx, 0.0F);
    drawLineAxis(ctx, vars.xLeft, zero, leftPosition(ctx, 20.0F));
    ctx.canvas.textOut(zLinePixel(vars.xLeft), wrapSub(rowOf(ctx, leftPosition(ctx, 0.0F)), 30),
                       "LEFT 0:20");
}

// R from 0 to 10 on the right, position rightBase − (R × modRight + yDisp), every value
// labelled with two decimals.
void drawRightScale(ChartContext& ctx) {
    WorkingVariables& vars = ctx.vars;
    ctx.canvas.markScale(ScaleRole::Right, "RIGHT 0:10");
    for (std::int32_t counter = 0; counter <= 10; ++counter) {
        vars.iCenter = counter;
        vars.vCenter = store(counter);
        const float r = vars.vCenter;
        const Pixel point =
            drawLineGraduation(ctx, ScaleRole::Right, r, vars.xRight, rightPosition(ctx, r));
        if (fracPart(r) < 0.05L) {
            ctx.canvas.textOut(wrapSub(point.x, 35), wrapSub(point.y, 8), formatFixed(r, 2));
        }
    }
    const float ten = rightPosition(ctx, 10.0F);
    drawLineAxis(ctx, vars.xRight, ten, rightPosition(ctx, 0.0F));
    const std::int32_t zeroOffset = roundToPixel(rightPosition(ctx, 0.0F));
    ctx.canvas.textOut(wrapAdd(320, vars.xRight), wrapAdd(wrapSub(vars.yBase, 22), zeroOffset),
                       "RIGHT 0:10");
}

// C from 0 to 10 on the diagonal: long ticks at 0 and 10, every value labelled on the left of
// the diagonal and 0.0 once more on its right.
void drawCenterScale(ChartContext& ctx) {
    WorkingVariables& vars = ctx.vars;
    ctx.canvas.markScale(ScaleRole::Center, "LEFT/RIGHT");
    for (std::int32_t counter = 0; counter <= 10; ++counter) {
        vars.iLeft = counter;
        vars.vLeft = store(counter);
        const float c = vars.vLeft;
        const std::int32_t tick = fracPart(c / 10.0L) < 0.01L ? 15 : 5;
        const Pixel point = drawDiagonalGraduation(ctx, c, c, tick);
        if (c < 1) {
            ctx.canvas.textOut(wrapAdd(point.x, 10), wrapSub(point.y, 10), formatFixed(c, 1));
        }
        if (fracPart(c) < 0.01L) {
            ctx.canvas.textOut(wrapSub(point.x, 20), point.y, formatFixed(c, 0));
        }
    }
}

exact::Answer quotient(long double l, long double r) {
    if (r == 0) {
        return std::nullopt;
    }
    return l / r;
}

} // namespace

void testType2Click(ChartContext& ctx) {
    WorkingVariables& vars = ctx.vars;
    vars.xLeft = 100;
    vars.xRight = wrapAdd(300, ctx.read(Field::bValue));
    vars.yBase = 250;
    vars.modLeft = store(ctx.read(Field::mRvalue) * 20.0L / 10.0L);
    vars.modRight = 30.0F;
    drawChartPrologue(ctx);

    drawLeftScale(ctx);
    vars.diagLeftY = roundToPixel(leftPosition(ctx, 0.0F));
    vars.rightBase = roundToPixel(20.0F);
    drawRightScale(ctx);
    vars.diagRightY = roundToPixel(rightPosition(ctx, 0.0F));
    measureDiagonal(vars);
    drawCenterScale(ctx);
    drawDiagonal(ctx);
    drawDiagonalCaption(ctx, "LEFT/RIGHT");
}

const ChartEntry kTestType2Chart{
    .controlName = "testType2",
    .title = "TEST TYPE 2: NOMOGRAM",
    .recommendations = &kRecommendationsA,
    .scaleColor = kScaleRed,
    .handler = testType2Click,
    .relation =
        {
            .formula = "C = L / R",
            .answer = quotient,
            .left = {"LEFT 0:20", exact::linear, Unit::Number},
            .center = {"LEFT/RIGHT", exact::diagonal, Unit::Number},
            .right = {"RIGHT 0:10", exact::linear, Unit::Number},
        },
};

} // namespace nomogram
