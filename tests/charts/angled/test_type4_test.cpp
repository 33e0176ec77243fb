#include "support/chart_run.h"
#include "support/trace_lines.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace nomogram {
namespace {

using testing::ChartRun;
using testing::hasSequence;
using testing::runChartWith;

using Lines = std::vector<std::string>;

TEST(TestType4, FieldsMoveAndTurnTheLines) {
    const struct {
        std::vector<std::pair<Field, std::string>> fields;
        // The far ends (v 20) of the left, center and right lines, with their axes from O.
        Lines axes;
    } cases[] = {
        // bValue and yDisp move O to (450 + bValue, 568 + yDisp).
        {{{Field::bValue, "0"}, {Field::yDisp, "0"}},
         {"MoveTo 450 568", "LineTo 300 308", "MoveTo 450 568", "LineTo 600 308", "MoveTo 450 568",
          "LineTo 750 568"}},
        // vAngle 90: the left line points left, the center line shrinks onto O.
        {{{Field::vAngle, "90"}},
         {"MoveTo 600 418", "LineTo 300 418", "MoveTo 600 418", "LineTo 600 418", "MoveTo 600 418",
          "LineTo 900 418"}},
        // vAngle 0: all three lines on the horizontal, the center one twice as long.
        {{{Field::vAngle, "0"}},
         {"MoveTo 600 418", "LineTo 900 418", "MoveTo 600 418", "LineTo 1200 418", "MoveTo 600 418",
          "LineTo 900 418"}},
        // mRvalue 0: everything at O.
        {{{Field::mRvalue, "0"}},
         {"MoveTo 600 418", "LineTo 600 418", "MoveTo 600 418", "LineTo 600 418", "MoveTo 600 418",
          "LineTo 600 418"}},
    };
    for (const auto& c : cases) {
        const ChartRun run = runChartWith(testing::chartNamed("testType4"), c.fields);
        ASSERT_FALSE(run.failure) << *run.failure;
        Lines axes;
        const auto lines = run.lines();
        for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
            if (lines[i + 2].find("0:20\"") != std::string::npos) {
                axes.push_back(lines[i]);
                axes.push_back(lines[i + 1]);
            }
        }
        EXPECT_EQ(axes, c.axes) << c.axes[1];
    }
    // On the horizontal the left line keeps its ticks pointing left.
    EXPECT_TRUE(
        hasSequence(runChartWith(testing::chartNamed("testType4"), {{Field::vAngle, "0"}}).lines(),
                    {"MoveTo 900 418", "LineTo 890 418", "TextOut 880 410 \"20\""}));
}

} // namespace
} // namespace nomogram
