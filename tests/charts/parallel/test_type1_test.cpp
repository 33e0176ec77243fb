/*
 * Checks testType1Click, whose three scales are evenly divided, so each row is the zero row plus
 * the modulus times the value. The default run fixes the prologue, the first graduation and the
 * end of each scale; the second test varies mRvalue and bValue to check how the moduli follow from
 * them. The last one lets a position overflow and checks that what was drawn before it is kept.
 */
#include "charts/chart_handlers.h"
#include "support/chart_run.h"

#include <gtest/gtest.h>

namespace nomogram {
namespace {

using testing::ChartRun;
using testing::runChartWith;

TEST(TestType1, DefaultFieldsGiveThePrologueAndThreeScales) {
    const ChartRun run = runChartWith(testType1Click);
    ASSERT_FALSE(run.failure);
    const auto lines = run.lines();
    const auto prologue = testing::prologueLines(testing::kCaptionsA, "TEST TYPE 1: NOMOGRAM", 255);
    // The slice below needs at least this many lines.
    ASSERT_GE(lines.size(), prologue.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + prologue.size()), prologue);

    // 4 × (10 + 4) is 56, and mCenter is 56 × 56 div 112 = 28.
    EXPECT_EQ(run.vars.mRight, 56);
    EXPECT_EQ(run.vars.mLeft, 56);
    EXPECT_EQ(run.vars.mCenter, 28);
    // The first left graduation: zero row 68, a tick of 10 pixels, the label 8 pixels higher.
    const std::vector<std::string> firstPoint{"MoveTo 400 68", "LineTo 390 68",
                                              "TextOut 380 60 \"0\""};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + prologue.size(),
                                       lines.begin() + prologue.size() + 3),
              firstPoint);
    // The value 10 lies at 68 + 56 × 10 = 628 on the outer scales and at 68 + 28 × 10 = 348 on the
    // center one.
    for (const char* line :
         {"MoveTo 400 628", "TextOut 380 620 \"10\"", "MoveTo 550 348", "TextOut 530 340 \"10\"",
          "MoveTo 700 628", "TextOut 680 620 \"10\"", "TextOut 400 48 \"L 1:10\"",
          "TextOut 550 48 \"C 1:10\"", "TextOut 700 48 \"R 1:10\""}) {
        EXPECT_TRUE(run.has(line)) << line;
    }
    // The axis from the zero row to the value 10.
    EXPECT_TRUE(run.has("LineTo 700 628"));
    EXPECT_EQ(lines.back(), "TextOut 700 48 \"R 1:10\"");
    EXPECT_EQ(run.vars.iLeft, 10);
    EXPECT_EQ(run.vars.vRight, 10.0F);
}

TEST(TestType1, FieldsReshapeTheScales) {
    // mRight is 4 × (mRvalue + 4), mLeft is mRight × 150 div bValue, mCenter is their product over
    // their sum, and xRight is 200 + bValue. For 10 and 300 that is 56, 28 and 1568 div 84 = 18.
    // For -151 mLeft truncates to -55, the sum is 1 and mCenter grows to -3080.
    const struct {
        const char* mRvalue;
        const char* bValue;
        std::int32_t mRight, mLeft, mCenter, xRight;
    } cases[] = {
        {"10", "300", 56, 28, 18, 500},
        {"1", "150", 20, 20, 10, 350},
        {"-10", "150", -24, -24, -12, 350},
        {"10", "-151", 56, -55, -3080, -151 + 200},
    };
    for (const auto& c : cases) {
        const ChartRun run =
            runChartWith(testType1Click, {{Field::mRvalue, c.mRvalue}, {Field::bValue, c.bValue}});
        // The message is evaluated only when the check fails, so the optional is read only when it
        // holds a text.
        EXPECT_FALSE(run.failure) << *run.failure;
        EXPECT_EQ(run.vars.mRight, c.mRight) << c.mRvalue << " " << c.bValue;
        EXPECT_EQ(run.vars.mLeft, c.mLeft) << c.mRvalue << " " << c.bValue;
        EXPECT_EQ(run.vars.mCenter, c.mCenter) << c.mRvalue << " " << c.bValue;
        EXPECT_EQ(run.vars.xRight, c.xRight) << c.mRvalue << " " << c.bValue;
    }
    // Negative moduli run the scales upward from the zero row.
    EXPECT_TRUE(runChartWith(testType1Click, {{Field::mRvalue, "-10"}}).has("MoveTo 400 -172"));
}

TEST(TestType1, PositionsOutOfRangeFailAfterWhatWasDrawn) {
    // mRvalue 1000 gives a modulus of 4 × 1004 = 4016, large enough for the first step to leave
    // the range.
    const ChartRun run =
        runChartWith(testType1Click, {{Field::yDisp, "2147483000"}, {Field::mRvalue, "1000"}});
    // Value 0 still fits; value 1 lies at 4016 + 2147483000, past the 32-bit range.
    EXPECT_TRUE(run.has("MoveTo 400 2147483226"));
    // The exact sum is 2147487016; the nearest float, in steps of 256, is 2147486976.
    EXPECT_EQ(run.failure, "\"2147486976\" is an invalid integer");
    EXPECT_EQ(run.vars.iLeft, 1);
}

} // namespace
} // namespace nomogram
