/*
 * Runs both circular charts with texts in all four fields that other charts would reject as
 * integers, and expects the same trace as with the initial fields and no failure. Working
 * variables set beforehand must come through unchanged, except for the two the charts write.
 */
#include "support/chart_run.h"

#include <gtest/gtest.h>

namespace nomogram {
namespace {

using testing::ChartRun;
using testing::runChartWith;

// The circular charts read no field and keep to xLeft and xRight among the working variables.
TEST(CircularCharts, SamePictureWhateverTheFieldsHold) {
    const char* const oddTexts[] = {"",  "abc",         "1.5",         "10 ",
                                    "0", "-2147483648", "99999999999", "$FFFFFFFF"};
    WorkingVariables earlier;
    earlier.yBase = 7;
    earlier.xLeft = -1;
    earlier.xCenter = 3;
    earlier.xRight = 0;
    earlier.mLeft = 11;
    earlier.iLeft = 5;
    earlier.vRight = 2.5F;
    earlier.diagPos = 9.0F;
    // Only the left and right ends of the circle, 390 and 960, may differ; both start from other
    // values, so a missing write shows.
    WorkingVariables after = earlier;
    after.xLeft = 390;
    after.xRight = 960;

    for (const char* name : {"testType3", "hdial3"}) {
        const ChartEntry& chart = testing::chartNamed(name);
        // The reference run gets no earlier variables, so an equal trace also shows that the
        // picture doesn't depend on them.
        const std::string picture = runChartWith(chart).trace;
        for (const char* text : oddTexts) {
            const ChartRun run = runChartWith(chart,
                                              {{Field::mRvalue, text},
                                               {Field::bValue, text},
                                               {Field::yDisp, text},
                                               {Field::vAngle, text}},
                                              earlier);
            EXPECT_FALSE(run.failure) << text;
            EXPECT_EQ(run.trace, picture) << '"' << text << '"';
            EXPECT_EQ(run.vars, after) << '"' << text << '"';
        }
    }
}

} // namespace
} // namespace nomogram
