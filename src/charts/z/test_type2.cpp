#include "charts/chart_context.h"
#include "charts/chart_prologue.h"
#include "charts/chart_registry.h"
#include "charts/exact_functions.h"
#include "charts/z/z_drawing.h"
#include "drawing/arithmetic.h"
#include "text/format_fixed.h"

#include <cstdint>
#include <vector>

namespace nomogram {
namespace {

float itself(float v) {
    return v;
}

// L from 0 to 20 on the left, position L × modLeft + yDisp; labelled to 10 and at 15. The caption
// stands 30 pixels above the zero.
ZScale leftScale() {
    return ZScale{
        .first = 0,
        .last = 20,
        .valueOf = countedValue,
        .reading = countedValue,
        .function = itself,
        .labels =
            [](float l) {
                if (l < 11 || l == 15) {
                    return std::vector<ZLabel>{{-20, -8, formatFixed(l, 0)}};
                }
                return std::vector<ZLabel>{};
            },
        .axisFromF = 0.0F,
        .axisToF = 20.0F,
        .captions = {{0, -12}},
        .captionF = 0.0F,
    };
}

// R from 0 to 10 on the right, position rightBase − (R × modRight + yDisp), every value
// labelled with two decimals; the caption stands over the zero, 30 pixels left of the line.
ZScale rightScale() {
    return ZScale{
        .first = 0,
        .last = 10,
        .valueOf = countedValue,
        .reading = countedValue,
        .function = itself,
        .labels =
            [](float r) {
                if (fracPart(r) < 0.05_ext) {
                    return std::vector<ZLabel>{{-35, -8, formatFixed(r, 2)}};
                }
                return std::vector<ZLabel>{};
            },
        .axisFromF = 10.0F,
        .axisToF = 0.0F,
        .captions = {{-30, -22}},
        .captionF = 0.0F,
    };
}

// C from 0 to 10 on the diagonal: long ticks at 0 and 10, every value labelled on the left of
// the diagonal and 0.0 once more on its right.
ZScale centerScale() {
    return ZScale{
        .first = 0,
        .last = 10,
        .valueOf = countedValue,
        .reading = countedValue,
        .tick = [](float c) { return fracPart(c / 10.0_ext) < 0.01_ext ? 15 : 5; },
        .labels =
            [](float c) {
                std::vector<ZLabel> labels;
                if (c < 1) {
                    labels.push_back({10, -10, formatFixed(c, 1)});
                }
                if (fracPart(c) < 0.01_ext) {
                    labels.push_back({-20, 0, formatFixed(c, 0)});
                }
                return labels;
            },
    };
}

exact::Answer quotient(Extended l, Extended r) {
    if (r == 0) {
        return std::nullopt;
    }
    return l / r;
}

void testType2Click(ChartContext& ctx) {
    WorkingVariables& vars = ctx.vars;
    vars.xLeft = 100;
    vars.xRight = wrapAdd(300, ctx.read(Field::bValue));
    vars.yBase = 250;
    vars.modLeft = store(ctx.read(Field::mRvalue) * 20.0_ext / 10.0_ext);
    vars.modRight = 30.0F;
    drawChartPrologue(ctx);
    drawZScales(ctx, leftScale(), rightScale(), centerScale());
}

} // namespace

// Listed by the registry.
extern const ChartEntry kTestType2Chart{
    .controlName = "testType2",
    .caption = "testType2",
    .answers = "Test chart, type 2 (Z chart): C from L and R",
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
