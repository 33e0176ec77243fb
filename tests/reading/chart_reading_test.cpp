#include "charts/chart_registry.h"
#include "click/marked_run.h"
#include "support/reading_measures.h"
#include "support/straight_edge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

namespace nomogram {
namespace {

using testing::readWith;

std::string failureOf(const ReadingOutcome& outcome) {
    const auto* failure = std::get_if<ReadingFailure>(&outcome);
    return failure ? failure->message : "(no failure)";
}

// One straight edge per chart: the exact answer by the chart's relation, the graphical reading
// within half a graduation of it, the three points on one line.
TEST(ChartReading, EveryChartReadsItsAnswerWithinHalfAGraduation) {
    const struct {
        const char* chart;
        long double left, right, exact;
        const char* leftCaption;
        const char* centerCaption;
        const char* rightCaption;
    } cases[] = {
        {"testType1", 3, 4, 7, "L 1:10", "C 1:10", "R 1:10"},
        {"hdial", 40, 3, 32.73L, "Latitude", "Local hour angle", "Hour from local noon"},
        {"vdial", 30, 4, 56.31L, "Latitude", "Local hour angle", "Hour from local noon"},
        {"sunRiseSet", 40, 20, 4.815L, "Latitude", "Hour from noon", "Declination"},
        {"mPdial", 3, 20, 0.5147L, "Hour from noon", "Cal pt dist", "Declination"},
        {"vdecSD", 40, 30, 30.79L, "Latitude:", "SD:", "Wall Declination"},
        {"vdecSH", 40, 30, 41.56L, "Latitude:", "SH:", "Wall Declination"},
        {"vdecDL", 40, 30, 41.93L, "Latitude:", "DL:", "Wall Declination"},
        {"anaXY", 50, 3, 0.5417L, "Latitude", "Y from E:W equinox line", "Hour from local noon"},
        {"anaGnomon", 40, 20, 0.2788L, "Latitude",
         "calendar N or S from equinox line but on N|S line", "Declination"},
        {"testType2", 10, 10, 1, "LEFT 0:20", "LEFT/RIGHT", "RIGHT 0:10"},
        {"mPdial2", 20, 3, 0.5147L, "Declination", "CAL PT DIST", "Hour from noon"},
        {"testType3", 2, 1, 2, "L: bottom: 1 to 10", "C: center: 1 to 20", "R: top: 1 to 20"},
        {"hdial3", 50, 2, 23.86L, "Latitude: 0 to 90", "Hour line angle: 0 to 90",
         "HOUR from noon: 0 to 6"},
        {"testType4", 10, 10, 5, "LEFT 0:20", "CENTER 0:20", "RIGHT 0:20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chart);
        const ReadingOutcome outcome = readWith(c.chart, c.left, c.right);
        const auto* reading = std::get_if<ChartReading>(&outcome);
        ASSERT_NE(reading, nullptr) << failureOf(outcome);

        EXPECT_EQ(reading->left.caption, c.leftCaption);
        EXPECT_EQ(reading->center.caption, c.centerCaption);
        EXPECT_EQ(reading->right.caption, c.rightCaption);
        EXPECT_EQ(reading->left.value, c.left);
        EXPECT_EQ(reading->right.value, c.right);
        ASSERT_TRUE(reading->center.value);
        EXPECT_NEAR(static_cast<double>(*reading->center.value), static_cast<double>(c.exact),
                    0.005);

        ASSERT_TRUE(reading->graphical);
        const ScaleCrossing& read = *reading->graphical;
        EXPECT_LE(std::fabs(read.value - *reading->center.value), testing::stepOf(read) / 2)
            << "reads " << static_cast<double>(read.value);

        ASSERT_TRUE(reading->left.at && reading->right.at && reading->center.at);
        EXPECT_EQ(*reading->center.at, read.at);
        const Line edge{*reading->left.at, *reading->right.at};
        EXPECT_LT(*testing::distanceFrom(edge, read.at), 1e-6);
        // The isopleth runs through both points and 20 pixels past each.
        EXPECT_LT(*testing::distanceFrom(reading->isopleth, edge.from), 1e-6);
        EXPECT_LT(*testing::distanceFrom(reading->isopleth, edge.to), 1e-6);
        EXPECT_NEAR(distance(reading->isopleth.from, edge.from), 20, 1e-9);
        EXPECT_NEAR(distance(reading->isopleth.to, edge.to), 20, 1e-9);
        EXPECT_NEAR(distance(reading->isopleth.from, reading->isopleth.to),
                    distance(edge.from, edge.to) + 40, 1e-9);
    }
}

// The given values lie where the chart drew them: a graduation's own point, and between two
// graduations the place the scale's function gives.
TEST(ChartReading, GivenValuesStandOnTheirGraduations) {
    const ReadingOutcome outcome = readWith("testType2", 10, 10);
    const auto& reading = std::get<ChartReading>(outcome);
    EXPECT_EQ(reading.left.at, (Point{450, 318}));
    EXPECT_EQ(reading.right.at, (Point{800, 138}));
    EXPECT_EQ(reading.center.at, (Point{590, 246}));
    EXPECT_EQ(reading.left.unit, Unit::Number);

    const ReadingOutcome between = readWith("hdial", 40, 3.125L);
    const auto& hours = std::get<ChartReading>(between).right;
    EXPECT_EQ(hours.unit, Unit::Hours);
    ASSERT_TRUE(hours.at);
    EXPECT_EQ(hours.at->x, 700);
    // 3 hours on row 485 and 3.25 hours lower: 3.125 in between, nearer the middle than 3 is.
    EXPECT_GT(hours.at->y, 485);
}

// The fields reshape a chart and the reading follows them.
TEST(ChartReading, ReadsChartsDrawnWithOtherFields) {
    const struct {
        const char* chart;
        testing::FieldValues fields;
        long double left, right;
    } cases[] = {
        {"hdial", {{Field::mRvalue, "20"}, {Field::yDisp, "-300"}}, 40, 3},
        {"hdial", {{Field::mRvalue, "-20"}, {Field::yDisp, "0"}}, 40, 3},
        {"testType2", {{Field::mRvalue, "30"}}, 12, 4},
        {"mPdial2", {{Field::mRvalue, "-2"}, {Field::bValue, "300"}}, 20, 3},
        {"testType4", {{Field::vAngle, "45"}, {Field::bValue, "50"}}, 6, 12},
        // A negative left modulus puts the diagonal's pole at C = 3.75: its graduations from 4 on
        // lie past its right end, and C 5 past its left end.
        {"testType2", {{Field::mRvalue, "-4"}}, 10, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.chart) + " " + c.fields.front().second);
        const ReadingOutcome outcome = readWith(c.chart, c.left, c.right, c.fields);
        const auto* reading = std::get_if<ChartReading>(&outcome);
        ASSERT_NE(reading, nullptr) << failureOf(outcome);
        ASSERT_TRUE(reading->center.value && reading->graphical);
        EXPECT_LE(std::fabs(reading->graphical->value - *reading->center.value),
                  testing::stepOf(*reading->graphical) / 2);
    }
}

TEST(ChartReading, AnEdgeBeyondTheAnswersScaleIsOffScale) {
    const struct {
        const char* chart;
        long double left, right;
        long double exact;
    } cases[] = {
        // 10 + 10 = 20 lies below the center scale's 10.
        {"testType1", 10, 10, 20},
        // 1° and 1°: the sun sets nearly six hours from noon, past the scale's 5.75 hours.
        {"sunRiseSet", 1, 1, 5.9988L},
    };
    for (const auto& c : cases) {
        const ReadingOutcome outcome = readWith(c.chart, c.left, c.right);
        const auto* reading = std::get_if<ChartReading>(&outcome);
        ASSERT_NE(reading, nullptr) << failureOf(outcome);
        EXPECT_FALSE(reading->graphical) << c.chart;
        EXPECT_FALSE(reading->center.at) << c.chart;
        ASSERT_TRUE(reading->center.value) << c.chart;
        EXPECT_NEAR(static_cast<double>(*reading->center.value), static_cast<double>(c.exact),
                    1e-4);
    }
    // A quotient by zero has no exact answer, and its edge runs past the diagonal's end.
    const ReadingOutcome byZero = readWith("testType2", 10, 0);
    const auto& reading = std::get<ChartReading>(byZero);
    EXPECT_FALSE(reading.center.value);
    EXPECT_FALSE(reading.graphical);
}

TEST(ChartReading, FailsOutsideTheDrawnRangeForOnePointOrAFailingChart) {
    const struct {
        const char* chart;
        testing::FieldValues fields;
        long double left, right;
        const char* message;
    } cases[] = {
        {"hdial", {}, 60, 3, "Latitude: 60° lies outside the range its scale draws, 1° to 50°"},
        // The value as given, however close to the range; a caption's own colon is not doubled.
        {"hdial",
         {},
         50.0000001L,
         3,
         "Latitude: 50.0000001° lies outside the range its scale draws, 1° to 50°"},
        {"vdecSD", {}, 95, 20, "Latitude: 95° lies outside the range its scale draws, 20° to 60°"},
        {"hdial",
         {},
         40,
         0.2L,
         "Hour from local noon: 0.2 h lies outside the range its scale draws, 0.25 h to 5.25 h"},
        {"testType2",
         {},
         10,
         10.5L,
         "RIGHT 0:10: 10.5 lies outside the range its scale draws, 0 to 10"},
        {"anaXY",
         {},
         std::nanl(""),
         3,
         "Latitude: nan° lies outside the range its scale draws, 5° to 80°"},
        // The chart's own failure, as it gives it.
        {"hdial", {{Field::bValue, "0"}}, 40, 3, "Division by zero"},
        {"sunRiseSet", {{Field::yDisp, "abc"}}, 40, 20, "\"abc\" is an invalid integer"},
        // L 0 and R 0 both lie at the diameter's right end.
        {"testType3",
         {},
         0,
         0,
         "0 and 0 lie at one point, (960, 343), which fixes no straight edge"},
        // With mRvalue 0 every graduation of the angled chart lies at its zero point.
        {"testType4",
         {{Field::mRvalue, "0"}},
         10,
         10,
         "10 and 10 lie at one point, (600, 418), which fixes no straight edge"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(failureOf(readWith(c.chart, c.left, c.right, c.fields)), c.message) << c.chart;
    }
}

} // namespace
} // namespace nomogram
