#include "charts/chart_registry.h"
#include "click/marked_run.h"
#include "reading/chart_sweep.h"
#include "reading/scale_geometry.h"
#include "support/reading_measures.h"
#include "support/straight_edge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace nomogram {
namespace {

constexpr double kPi = std::numbers::pi;

SweepOutcome sweepWith(const char* chart, const SweepSettings& settings,
                       const testing::FieldValues& fields = {}) {
    FieldTexts texts;
    testing::setFields(texts, fields);
    return sweepChart(*findChart(chart), texts, settings);
}

std::string failureOf(const SweepOutcome& outcome) {
    const auto* failure = std::get_if<ReadingFailure>(&outcome);
    return failure ? failure->message : "(no failure)";
}

std::vector<long double> sweptValues(const ChartSweep& sweep) {
    std::vector<long double> values;
    for (const SweepRow& row : sweep.rows) {
        values.push_back(row.swept);
    }
    return values;
}

std::vector<long double> range(long double from, long double to, long double step = 1) {
    std::vector<long double> values;
    for (long double v = from; v <= to; v += step) {
        values.push_back(v);
    }
    return values;
}

std::vector<long double> joined(std::vector<long double> a, const std::vector<long double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The values well inside the center scale: more than half a step from either end.
ValueRange centerInside(const char* chart) {
    std::vector<long double> values =
        testing::valuesOf(testing::marksOf(findChart(chart)->handler), ScaleRole::Center);
    std::ranges::sort(values);
    const std::size_t n = values.size();
    return {values[0] + (values[1] - values[0]) / 2,
            values[n - 1] - (values[n - 1] - values[n - 2]) / 2};
}

// Each family once, the relation computed here and not by the program: the exact value of every
// row right to 1e-9 relative, every reading within half a graduation step of it, and a row off
// the center scale only where the exact value lies off it too (or at its end, within half a
// step, where the pixels of the edge's two ends can put the crossing just past the last tick).
TEST(ChartSweep, EachFamilyAgainstItsRelation) {
    const auto degrees = [](double radians) { return radians * 180 / kPi; };
    const auto sine = [](double deg) { return std::sin(deg * kPi / 180); };
    const auto tangent = [](double deg) { return std::tan(deg * kPi / 180); };
    const struct {
        const char* chart;
        SweepSettings settings;
        std::vector<long double> swept;
        // Of the swept value; nothing where the relation has no answer.
        std::function<std::optional<double>(double)> exact;
        std::size_t read; // how many rows read a value on the center scale
    } cases[] = {
        {"hdial",
         {ScaleRole::Left, 40},
         range(1, 5),
         [&](double t) { return degrees(std::atan(sine(40) * tangent(15 * t))); },
         5},
        {"hdial",
         {ScaleRole::Right, 3},
         joined(range(1, 10), range(20, 50, 10)),
         [&](double phi) { return degrees(std::atan(sine(phi) * tangent(45))); },
         14},
        {"sunRiseSet",
         {ScaleRole::Right, 20},
         joined(range(1, 10), range(20, 60, 10)),
         [&](double phi) { return std::acos(tangent(phi) * tangent(20)) * 12 / kPi; },
         5},
        {"testType2",
         {ScaleRole::Left, 10},
         range(0, 10),
         [](double r) { return r == 0 ? std::nullopt : std::optional(10 / r); },
         9},
        {"testType3", {ScaleRole::Left, 2}, range(0, 20), [](double r) { return 2 * r; }, 11},
        {"testType4",
         {ScaleRole::Left, 10},
         joined(range(0, 10), {15, 20}),
         [](double r) { return 10 * r / (10 + r); },
         13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.chart) + " holding " + std::to_string(double(c.settings.value)));
        const SweepOutcome outcome = sweepWith(c.chart, c.settings);
        const auto* sweep = std::get_if<ChartSweep>(&outcome);
        ASSERT_NE(sweep, nullptr) << failureOf(outcome);
        EXPECT_EQ(sweep->held.role, c.settings.held);
        EXPECT_EQ(sweep->held.value, c.settings.value);
        EXPECT_EQ(sweep->swept.role, sweptRole(c.settings.held));
        ASSERT_EQ(sweptValues(*sweep), c.swept);

        const ValueRange inside = centerInside(c.chart);
        std::size_t read = 0;
        for (const SweepRow& row : sweep->rows) {
            SCOPED_TRACE("swept " + std::to_string(double(row.swept)));
            const auto* reading = std::get_if<ChartReading>(&row.reading);
            ASSERT_NE(reading, nullptr);
            const std::optional<double> expected = c.exact(static_cast<double>(row.swept));
            ASSERT_EQ(reading->center.value.has_value(), expected.has_value());
            if (expected) {
                EXPECT_NEAR(static_cast<double>(*reading->center.value), *expected,
                            1e-9 * std::max(1.0, std::fabs(*expected)));
            }
            if (reading->graphical) {
                ++read;
                const ScaleCrossing& at = *reading->graphical;
                ASSERT_TRUE(expected);
                EXPECT_LE(std::fabs(static_cast<double>(at.value) - *expected),
                          static_cast<double>(testing::stepOf(at)) / 2);
            } else if (expected) {
                EXPECT_FALSE(inside.contains(*expected))
                    << *expected << " lies well inside the center scale";
            }
        }
        EXPECT_EQ(read, c.read);
    }
}

TEST(ChartSweep, EveryGraduationOrTheLabelledOnes) {
    const auto every = sweepWith("hdial", {ScaleRole::Left, 40, SweptGraduations::Every});
    ASSERT_TRUE(std::holds_alternative<ChartSweep>(every)) << failureOf(every);
    EXPECT_EQ(sweptValues(std::get<ChartSweep>(every)), range(0.25L, 5.25L, 0.25L));
    EXPECT_EQ(std::get<ChartSweep>(every).graduations, SweptGraduations::Every);

    // The circular chart labels the whole hours but the sixth.
    const auto hdial3 = sweepWith("hdial3", {ScaleRole::Left, 50});
    ASSERT_TRUE(std::holds_alternative<ChartSweep>(hdial3)) << failureOf(hdial3);
    EXPECT_EQ(sweptValues(std::get<ChartSweep>(hdial3)), range(0, 5));
    const auto mPdial2 = sweepWith("mPdial2", {ScaleRole::Right, 3});
    ASSERT_TRUE(std::holds_alternative<ChartSweep>(mPdial2)) << failureOf(mPdial2);
    EXPECT_EQ(sweptValues(std::get<ChartSweep>(mPdial2)), joined(range(0, 10), {15, 24}));
}

// The edge runs from the held point to each graduation's own point, and the row is the reading
// of that edge.
TEST(ChartSweep, EachRowIsTheEdgeFromTheHeldPointToTheGraduation) {
    const auto outcome = sweepWith("hdial3", {ScaleRole::Right, 2, SweptGraduations::Every});
    ASSERT_TRUE(std::holds_alternative<ChartSweep>(outcome)) << failureOf(outcome);
    const ChartSweep& sweep = std::get<ChartSweep>(outcome);
    EXPECT_EQ(sweep.formula, "tan α = sin φ × tan(15° × H)");
    EXPECT_EQ(sweep.held.caption, "HOUR from noon: 0 to 6");
    EXPECT_EQ(sweep.swept.caption, "Latitude: 0 to 90");
    EXPECT_EQ(sweep.center.caption, "Hour line angle: 0 to 90");
    EXPECT_EQ(sweep.center.unit, Unit::Degrees);
    const ChartMarks marks = testing::marksOf(findChart("hdial3")->handler);
    const std::vector<Graduation>& latitudes = testing::graduationsOf(marks, ScaleRole::Left);
    ASSERT_EQ(sweep.rows.size(), latitudes.size());
    for (std::size_t i = 0; i < latitudes.size(); ++i) {
        const auto& reading = std::get<ChartReading>(sweep.rows[i].reading);
        EXPECT_EQ(reading.left.at, latitudes[i].at);
        EXPECT_EQ(reading.right.at, sweep.held.at);
        EXPECT_EQ(reading.right.value, 2);
    }
}

TEST(ChartSweep, FailuresOfTheWholeTableAndOfOneRow) {
    EXPECT_EQ(failureOf(sweepWith("hdial", {ScaleRole::Left, 60})),
              "Latitude: 60° lies outside the range its scale draws, 1° to 50°");
    EXPECT_EQ(failureOf(sweepWith("hdial", {ScaleRole::Right, 0.2L})),
              "Hour from local noon: 0.2 h lies outside the range its scale draws, 0.25 h to "
              "5.25 h");
    EXPECT_EQ(failureOf(sweepWith("testType1", {ScaleRole::Left, 3}, {{Field::bValue, "0"}})),
              "Division by zero");
    EXPECT_EQ(failureOf(sweepWith("hdial", {ScaleRole::Center, 30})),
              "a sweep holds a value on the left or the right scale");

    // All three rays of the angled chart start at one point: the edge from L 0 to R 0 is no edge,
    // a row that says so, and the others still read.
    const auto outcome = sweepWith("testType4", {ScaleRole::Left, 0});
    ASSERT_TRUE(std::holds_alternative<ChartSweep>(outcome)) << failureOf(outcome);
    const ChartSweep& sweep = std::get<ChartSweep>(outcome);
    ASSERT_EQ(sweep.rows.size(), 13U);
    EXPECT_EQ(std::get<ReadingFailure>(sweep.rows[0].reading).message,
              "0 and 0 lie at one point, (600, 418), which fixes no straight edge");
    for (std::size_t i = 1; i < sweep.rows.size(); ++i) {
        const auto& reading = std::get<ChartReading>(sweep.rows[i].reading);
        EXPECT_EQ(reading.center.value, 0);
    }
}

} // namespace
} // namespace nomogram
