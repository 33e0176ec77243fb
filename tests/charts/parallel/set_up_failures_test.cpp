/*
 * Runs every parallel chart with one or two field texts that its set-up or first graduation cannot
 * use, and checks where it stops and with which message. One table drives a single loop: a row
 * gives the chart's name, the fields to override, the message, how far the drawing got and the
 * working variables to compare. The name leads to the expected prologue through kTitles and to the
 * handler through findChart; runChartWith then returns the trace, the failure and the variables
 * that the expectations read. Each row has its own run, so rows can be added or removed without
 * touching their neighbours.
 */
#include "support/chart_run.h"
#include "support/straight_edge.h"
#include "support/trace_expectations.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nomogram {
namespace {

using Variable = std::int32_t WorkingVariables::*;
using W = WorkingVariables;

// The parallel charts' titles; every one draws the same captions in the scale colour 255.
const std::map<std::string_view, std::string> kTitles{
    {"testType1", "TEST TYPE 1: NOMOGRAM"},
    {"hdial", "HORIZONTAL DIAL NOMOGRAM"},
    {"vdial", "VERTICAL DIAL NOMOGRAM"},
    {"sunRiseSet", "SUNRISE/SUNSET NOMOGRAM"},
    {"mPdial", "POLAR/MERIDIAN DIAL NOMOGRAM"},
    {"vdecSD", "VERTICAL DECLINER SD"},
    {"vdecSH", "VERTICAL DECLINER SH"},
    {"vdecDL", "VERTICAL DECLINER DL"},
    {"anaXY", "ANALEMMATIC: X:Y and m (minor radius) DIAL NOMOGRAM"},
    {"anaGnomon", "ANALEMMATIC: calendar on N|S line, and m (minor radius) DIAL NOMOGRAM"},
};

// A parallel chart reads bValue and mRvalue and forms its moduli before it draws anything, and
// reads yDisp at its first graduation, after the prologue. A field that is no integer, or moduli
// that divide by zero, end the chart there, with the variables it had written by then.
TEST(ParallelCharts, SetUpFailuresEndTheChartBeforeItsScales) {
    // The message quotes the field's text, so this constant fits only rows whose bad text is abc.
    // Rows with another text spell out their own message.
    const std::string kNotAnInteger = "\"abc\" is an invalid integer";
    // Two divisions of the set-up can end with this text: the one by bValue that gives mLeft, and
    // the one by mRight + mLeft that gives mCenter. In vdecSD a bValue of 0 stops at the first,
    // and -150 passes it but stops at the second.
    const std::string kByZero = "Division by zero";
    // The division rows rest on truncating integer arithmetic. In testType1 mRight is 4 × (mRvalue
    // + 4), so mRvalue -4 makes both moduli 0. With mRight 56, mLeft is 56 × 150 div bValue: -150
    // gives -56, and -149 gives -56.4 truncated to -56, so either way the sum under mCenter is 0.
    // A bValue of -151 would give -55 and a sum of 1, which divides.
    const struct {
        // Looked up both in kTitles and with findChart, so a new row needs its chart in each of
        // them.
        const char* chart;
        // Fields not named here keep their initial texts. The first entry also labels the row in
        // the test output, so the list must not be empty.
        testing::FieldValues fields;
        std::string message;
        // False expects an empty trace, true the whole prologue and nothing after it. A chart that
        // stopped among its captions would match neither.
        bool afterPrologue;
        // Pairs of a member pointer and its value, so that one table can check different variables
        // for each chart. The values show how far the set-up came: vdecSD keeps 150 in mLeft until
        // the division by bValue succeeds, so bValue 0 leaves 150, while -150 leaves 315 × 150 div
        // -150 = -315. An empty list compares nothing.
        std::vector<std::pair<Variable, std::int32_t>> vars;
    } cases[] = {
        {"testType1", {{Field::bValue, "abc"}}, kNotAnInteger, false, {}},
        {"testType1", {{Field::mRvalue, "1.5"}}, "\"1.5\" is an invalid integer", false, {}},
        {"testType1", {{Field::bValue, "0"}}, kByZero, false, {}},
        {"testType1", {{Field::mRvalue, "-4"}}, kByZero, false, {}},
        {"testType1", {{Field::bValue, "-150"}}, kByZero, false, {}},
        {"testType1", {{Field::bValue, "-149"}}, kByZero, false, {}},
        {"testType1", {{Field::yDisp, "abc"}}, kNotAnInteger, true, {{&W::iLeft, 0}}},

        {"hdial", {{Field::bValue, "abc"}}, kNotAnInteger, false, {{&W::iLeft, 0}}},
        {"hdial",
         {{Field::mRvalue, "1.5"}},
         "\"1.5\" is an invalid integer",
         false,
         {{&W::iLeft, 0}}},
        {"hdial", {{Field::bValue, "0"}}, kByZero, false, {{&W::iLeft, 0}}},
        {"hdial", {{Field::mRvalue, "-4"}}, kByZero, false, {{&W::iLeft, 0}}},
        {"hdial", {{Field::bValue, "-150"}}, kByZero, false, {{&W::iLeft, 0}}},
        // At the first latitude, after its value is stored.
        {"hdial", {{Field::yDisp, "abc"}}, kNotAnInteger, true, {{&W::iLeft, 1}}},

        {"vdial", {{Field::bValue, "abc"}}, kNotAnInteger, false, {{&W::iLeft, 0}}},
        {"vdial",
         {{Field::mRvalue, " 10 "}},
         "\" 10 \" is an invalid integer",
         false,
         {{&W::iLeft, 0}}},
        {"vdial", {{Field::bValue, "0"}}, kByZero, false, {{&W::iLeft, 0}}},
        {"vdial", {{Field::mRvalue, "-8"}}, kByZero, false, {{&W::iLeft, 0}}},
        {"vdial", {{Field::bValue, "-150"}}, kByZero, false, {{&W::iLeft, 0}}},
        {"vdial", {{Field::yDisp, ""}}, "\"\" is an invalid integer", true, {{&W::iLeft, 1}}},

        {"sunRiseSet", {{Field::bValue, "abc"}}, kNotAnInteger, false, {{&W::iLeft, 0}}},
        // The factor waits in mLeft while mRvalue is read.
        {"sunRiseSet",
         {{Field::mRvalue, "x"}},
         "\"x\" is an invalid integer",
         false,
         {{&W::iLeft, 0}, {&W::mLeft, 220}, {&W::xRight, 350}}},
        {"sunRiseSet", {{Field::bValue, "0"}}, kByZero, false, {{&W::iLeft, 0}}},
        {"sunRiseSet", {{Field::mRvalue, "-3"}}, kByZero, false, {{&W::iLeft, 0}}},
        {"sunRiseSet", {{Field::bValue, "-150"}}, kByZero, false, {{&W::iLeft, 0}}},
        {"sunRiseSet", {{Field::yDisp, "abc"}}, kNotAnInteger, true, {{&W::iLeft, 1}}},

        {"mPdial",
         {{Field::bValue, "abc"}},
         kNotAnInteger,
         false,
         {{&W::iCenter, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        // The factor waits in mLeft while mRvalue is read.
        {"mPdial",
         {{Field::mRvalue, "abc"}},
         kNotAnInteger,
         false,
         {{&W::iCenter, 0}, {&W::iLeft, 0}, {&W::iRight, 0}, {&W::mLeft, 150}, {&W::xRight, 500}}},
        {"mPdial",
         {{Field::bValue, "-150"}},
         kByZero,
         false,
         {{&W::iCenter, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        {"mPdial",
         {{Field::mRvalue, "-7"}},
         kByZero,
         false,
         {{&W::iCenter, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        {"mPdial",
         {{Field::bValue, "-300"}},
         kByZero,
         false,
         {{&W::iCenter, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        // At the first hour, counted with iCenter.
        {"mPdial",
         {{Field::yDisp, "abc"}},
         kNotAnInteger,
         true,
         {{&W::iCenter, 1}, {&W::iLeft, 0}, {&W::iRight, 0}}},

        {"vdecSD",
         {{Field::bValue, "abc"}},
         kNotAnInteger,
         false,
         {{&W::mLeft, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        // mLeft holds 150 while mRight is formed.
        {"vdecSD",
         {{Field::mRvalue, "1.5"}},
         "\"1.5\" is an invalid integer",
         false,
         {{&W::mLeft, 150}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        {"vdecSD",
         {{Field::bValue, "0"}},
         kByZero,
         false,
         {{&W::mLeft, 150}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        {"vdecSD",
         {{Field::mRvalue, "-11"}},
         kByZero,
         false,
         {{&W::mLeft, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        {"vdecSD",
         {{Field::bValue, "-150"}},
         kByZero,
         false,
         {{&W::mLeft, -315}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        {"vdecSD",
         {{Field::yDisp, "abc"}},
         kNotAnInteger,
         true,
         {{&W::mLeft, 315}, {&W::iLeft, 20}, {&W::iRight, 0}}},

        {"vdecSH",
         {{Field::bValue, "abc"}},
         kNotAnInteger,
         false,
         {{&W::mLeft, 0}, {&W::iLeft, 0}}},
        // mLeft holds 150, not the 1500 formed from it.
        {"vdecSH",
         {{Field::mRvalue, "1.5"}},
         "\"1.5\" is an invalid integer",
         false,
         {{&W::mLeft, 150}, {&W::iLeft, 0}}},
        {"vdecSH", {{Field::bValue, "0"}}, kByZero, false, {{&W::mLeft, 150}, {&W::iLeft, 0}}},
        // mRvalue 0 is no ordinary value here: both moduli are 0.
        {"vdecSH", {{Field::mRvalue, "0"}}, kByZero, false, {{&W::mLeft, 0}, {&W::iLeft, 0}}},
        {"vdecSH", {{Field::bValue, "-150"}}, kByZero, false, {{&W::mLeft, -1500}, {&W::iLeft, 0}}},
        {"vdecSH",
         {{Field::yDisp, "abc"}},
         kNotAnInteger,
         true,
         {{&W::mLeft, 1500}, {&W::iLeft, 20}}},

        {"vdecDL",
         {{Field::bValue, "abc"}},
         kNotAnInteger,
         false,
         {{&W::mLeft, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        {"vdecDL",
         {{Field::mRvalue, " 1 "}},
         "\" 1 \" is an invalid integer",
         false,
         {{&W::mLeft, 150}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        {"vdecDL",
         {{Field::bValue, "0"}},
         kByZero,
         false,
         {{&W::mLeft, 150}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        {"vdecDL",
         {{Field::mRvalue, "-13"}},
         kByZero,
         false,
         {{&W::mLeft, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        {"vdecDL",
         {{Field::bValue, "-150"}},
         kByZero,
         false,
         {{&W::mLeft, -345}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        // mRight 15, and 15 × 150 div -149 is -15.
        {"vdecDL",
         {{Field::mRvalue, "-12"}, {Field::bValue, "-149"}},
         kByZero,
         false,
         {{&W::mLeft, -15}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        {"vdecDL",
         {{Field::yDisp, "abc"}},
         kNotAnInteger,
         true,
         {{&W::mLeft, 345}, {&W::iLeft, 30}, {&W::iRight, 0}}},

        {"anaXY",
         {{Field::bValue, ""}},
         "\"\" is an invalid integer",
         false,
         {{&W::mLeft, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        {"anaXY",
         {{Field::mRvalue, "1.5"}},
         "\"1.5\" is an invalid integer",
         false,
         {{&W::mLeft, 550}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        {"anaXY",
         {{Field::bValue, "0"}},
         kByZero,
         false,
         {{&W::mLeft, 550}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        {"anaXY",
         {{Field::mRvalue, "0"}},
         kByZero,
         false,
         {{&W::mLeft, 0}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        {"anaXY",
         {{Field::bValue, "-150"}},
         kByZero,
         false,
         {{&W::mLeft, -550}, {&W::iLeft, 0}, {&W::iRight, 0}}},
        {"anaXY",
         {{Field::yDisp, "abc"}},
         kNotAnInteger,
         true,
         {{&W::mLeft, 550}, {&W::iLeft, 5}, {&W::iRight, 0}}},

        {"anaGnomon",
         {{Field::bValue, "1e3"}},
         "\"1e3\" is an invalid integer",
         false,
         {{&W::mLeft, 0}, {&W::iLeft, 0}}},
        {"anaGnomon",
         {{Field::mRvalue, "abc"}},
         kNotAnInteger,
         false,
         {{&W::mLeft, 550}, {&W::iLeft, 0}}},
        {"anaGnomon", {{Field::bValue, "0"}}, kByZero, false, {{&W::mLeft, 550}, {&W::iLeft, 0}}},
        {"anaGnomon", {{Field::mRvalue, "4"}}, kByZero, false, {{&W::mLeft, 0}, {&W::iLeft, 0}}},
        {"anaGnomon",
         {{Field::bValue, "-150"}},
         kByZero,
         false,
         {{&W::mLeft, -330}, {&W::iLeft, 0}}},
        {"anaGnomon",
         {{Field::yDisp, "abc"}},
         kNotAnInteger,
         true,
         {{&W::mLeft, 330}, {&W::iLeft, 10}}},
    };
    for (const auto& c : cases) {
        // Only the first field's text is shown, so the vdecDL row with two fields appears as
        // "vdecDL -12". The trace ends with this pass of the loop and does not label later rows.
        SCOPED_TRACE(std::string(c.chart) + " " + c.fields.front().second);
        // at() throws for a chart that has no title, so a missing entry cannot pass as an empty
        // title.
        const std::vector<std::string> prologue =
            testing::prologueLines(testing::kCaptionsA, kTitles.at(c.chart), 255);
        const ChartEntry* chart = findChart(c.chart);
        // An ASSERT, because the handler is read through this pointer next. It leaves the whole
        // test, so the rows after an unknown name do not run.
        ASSERT_NE(chart, nullptr);
        // The chart's failure comes back inside the run instead of ending the loop, which is why
        // the trace and the variables can still be examined.
        const testing::ChartRun run = testing::runChartWith(chart->handler, c.fields);
        // The last argument is the number of lines drawn before the failure.
        testing::expectFailure(run, c.message, prologue, c.afterPrologue ? prologue.size() : 0);
        // Variables that the row does not list are not compared.
        for (const auto& [variable, value] : c.vars) {
            // A mismatch prints the expression and both values but not the member's name; find it
            // by its value in the row.
            EXPECT_EQ(run.vars.*variable, value);
        }
    }
}

} // namespace
} // namespace nomogram
