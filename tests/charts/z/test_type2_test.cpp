#include "support/chart_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace nomogram {
namespace {

using testing::ChartRun;
using testing::runChartWith;

using Lines = std::vector<std::string>;

const ChartEntry& testType2() {
    return testing::chartNamed("testType2");
}

TEST(TestType2, FieldsReshapeTheDiagonal) {
    const struct {
        const char* bValue;
        const char* mRvalue;
        const char* yDisp;
        float diagLength;
        Lines diagonal;
    } cases[] = {
        // The right scale on the left one's line: a vertical diagonal of 320 pixels.
        {"-200", "10", "-150", 320.0F, {"MoveTo 450 118", "LineTo 450 438"}},
        // yDisp moves both zeros: the left one down, the right one up.
        {"150",
         "10",
         "0",
         static_cast<float>(std::sqrt(350.0 * 350 + 20 * 20)),
         {"MoveTo 450 268", "LineTo 800 288"}},
        // A negative modulus turns the left scale upward; the chart completes.
        {"150",
         "-1",
         "-150",
         static_cast<float>(std::sqrt(224900.0)),
         {"MoveTo 450 118", "LineTo 800 438"}},
    };
    for (const auto& c : cases) {
        const ChartRun run = runChartWith(
            testType2(),
            {{Field::bValue, c.bValue}, {Field::mRvalue, c.mRvalue}, {Field::yDisp, c.yDisp}});
        ASSERT_FALSE(run.failure) << *run.failure;
        EXPECT_EQ(run.vars.diagLength, c.diagLength) << c.bValue << " " << c.yDisp;
        const auto lines = run.lines();
        EXPECT_EQ(Lines(lines.end() - 3, lines.end() - 1), c.diagonal)
            << c.bValue << " " << c.yDisp;
    }
    // mRvalue -1: L 20 lies 40 pixels above the zero.
    EXPECT_TRUE(runChartWith(testType2(), {{Field::mRvalue, "-1"}}).has("MoveTo 450 78"));
}

// A diagonal far wider or taller than 46341 pixels, whose squares no 32-bit integer holds, keeps
// its true length and draws its points and caption where they belong.
TEST(TestType2, LongDiagonalsKeepTheirTrueLength) {
    const struct {
        const char* bValue;
        const char* yDisp;
        double width, height;
        const char* caption;
    } cases[] = {
        {"3000000", "-2147483000", 3000200.0, 4294966016.0,
         "TextOut 1500550 2147483326 \"LEFT/RIGHT\""},
        // xRight wraps to -2147483596; the diagonal runs 2147483696 pixels to the left.
        {"2147483400", "-150", -2147483696.0, 320.0, "TextOut -1073741398 488 \"LEFT/RIGHT\""},
    };
    for (const auto& c : cases) {
        const ChartRun run = runChartWith(
            testType2(),
            {{Field::bValue, c.bValue}, {Field::yDisp, c.yDisp}, {Field::mRvalue, "1"}});
        ASSERT_FALSE(run.failure) << *run.failure;
        EXPECT_EQ(run.vars.diagLength, static_cast<float>(std::hypot(c.width, c.height)))
            << c.bValue;
        EXPECT_EQ(run.lines().back(), c.caption);
        // C 1 divides the diagonal 1 : 15.
        EXPECT_NEAR(run.vars.diagPos, run.vars.diagLength * 10.0 / 25.0,
                    run.vars.diagLength * 1e-6);
    }
}

// modLeft 0 collapses all 21 left graduations onto the zero, the 12 labels with them; the chart
// fails at the diagonal after it has measured it.
TEST(TestType2, ZeroLeftModulusCollapsesTheLeftScale) {
    const ChartRun collapsed = runChartWith(testType2(), {{Field::mRvalue, "0"}});
    const auto lines = collapsed.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "LineTo 440 118"), 21);
    EXPECT_EQ(collapsed.vars.diagLength, static_cast<float>(std::sqrt(224900.0)));
}

} // namespace
} // namespace nomogram
