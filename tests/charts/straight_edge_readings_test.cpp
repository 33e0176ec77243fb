#include "charts/chart_registry.h"
#include "support/straight_edge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <variant>

namespace nomogram {
namespace {

constexpr long double kRad = std::numbers::pi_v<long double> / 180;

long double sinD(long double degrees) {
    return std::sin(degrees * kRad);
}
long double cosD(long double degrees) {
    return std::cos(degrees * kRad);
}
long double tanD(long double degrees) {
    return std::tan(degrees * kRad);
}
long double atanD(long double value) {
    return std::atan(value) / kRad;
}
long double asinD(long double value) {
    return std::asin(value) / kRad;
}

// How near a reading must come: within a set amount, or within a fraction of the step between the
// graduations it falls between.
struct Within {
    long double amount;
    bool ofStep;
};
constexpr Within within(long double amount) {
    return {amount, false};
}
// Ticks stand on whole pixels and the center modulus is truncated: a quarter of a step.
constexpr Within kQuarterStep{0.25L, true};

// A straight edge laid from a left value to a right value reads on the center scale what the
// chart's purpose works out, each relation written here from its own formula; every chart in the
// registry has some.
TEST(StraightEdge, ReadsEachChartsAnswerOnItsCenterScale) {
    const struct {
        std::string_view chart;
        long double left, right, expected;
        Within near;
    } cases[] = {
        // C = L + R
        {"testType1", 3, 4, 7, within(0.05L)},
        // tan H = sin 40° × tan 30° gives H = 20.36°.
        {"hdial", 40, 2, 20.36L, within(0.4L)},
        // tan H = cos 30° × tan 60° = 1.5 gives H = 56.31°.
        {"vdial", 30, 4, 56.31L, within(0.4L)},
        // cos(15° × H) = tan 40° × tan 20° gives H = 4.81 hours.
        {"sunRiseSet", 40, 20, 4.81L, within(0.05L)},
        // u = tan 20° / cos 45° = 0.515; mLeft truncated to 127 brings the reading to about 0.51.
        {"mPdial", 3, 20, 0.51L, within(0.01L)},
        // tan SD = sin(wall declination) / tan(latitude)
        {"vdecSD", 40, 30, atanD(sinD(30) / tanD(40)), kQuarterStep},
        {"vdecSD", 20, 10, atanD(sinD(10) / tanD(20)), kQuarterStep},
        {"vdecSD", 55, 65, atanD(sinD(65) / tanD(55)), kQuarterStep},
        {"vdecSD", 30, 3, atanD(sinD(3) / tanD(30)), kQuarterStep},
        // sin SH = cos(latitude) × cos(wall declination)
        {"vdecSH", 40, 30, asinD(cosD(40) * cosD(30)), kQuarterStep},
        {"vdecSH", 55, 25, asinD(cosD(55) * cosD(25)), kQuarterStep},
        {"vdecSH", 30, 60, asinD(cosD(30) * cosD(60)), kQuarterStep},
        {"vdecSH", 60, 45, asinD(cosD(60) * cosD(45)), kQuarterStep},
        // tan DL = tan(wall declination) / sin(latitude)
        {"vdecDL", 40, 30, atanD(tanD(30) / sinD(40)), kQuarterStep},
        {"vdecDL", 30, 10, atanD(tanD(10) / sinD(30)), kQuarterStep},
        {"vdecDL", 80, 5, atanD(tanD(5) / sinD(80)), kQuarterStep},
        {"vdecDL", 50, 40, atanD(tanD(40) / sinD(50)), kQuarterStep},
        // Y = sin(latitude) × cos(15° × H)
        {"anaXY", 50, 3, sinD(50) * cosD(15 * 3), kQuarterStep},
        {"anaXY", 30, 1, sinD(30) * cosD(15 * 1), kQuarterStep},
        {"anaXY", 70, 4.5L, sinD(70) * cosD(15 * 4.5L), kQuarterStep},
        {"anaXY", 10, 0.25L, sinD(10) * cosD(15 * 0.25L), kQuarterStep},
        // Z = cos(latitude) × tan(declination)
        {"anaGnomon", 40, 20, cosD(40) * tanD(20), kQuarterStep},
        {"anaGnomon", 60, 5, cosD(60) * tanD(5), kQuarterStep},
        {"anaGnomon", 20, 23, cosD(20) * tanD(23), kQuarterStep},
        {"anaGnomon", 70, 10, cosD(70) * tanD(10), kQuarterStep},
        // C = L / R
        {"testType2", 10, 10, 1, within(0.05L)},
        {"testType2", 10, 5, 2, within(0.05L)},
        {"testType2", 15, 3, 5, within(0.05L)},
        {"testType2", 18, 4, 4.5L, within(0.05L)},
        // tan 20° / cos 45° = 0.515.
        {"mPdial2", 20, 3, 0.515L, within(0.01L)},
        // C = L × R
        {"testType3", 2, 1, 2, within(0.01L)},
        // tan H = sin 50° × tan 30° gives H = 23.86°.
        {"hdial3", 50, 2, 23.86L, within(0.02L)},
        // 1/C = 1/L + 1/R
        {"testType4", 10, 10, 5, within(0.1L)},
        {"testType4", 20, 5, 4, within(0.1L)},
        {"testType4", 6, 12, 4, within(0.1L)},
        {"testType4", 15, 10, 6, within(0.1L)},
    };
    for (const auto& c : cases) {
        EXPECT_NE(findChart(c.chart), nullptr) << "a case of no chart: " << c.chart;
    }
    for (const ChartEntry& chart : allCharts()) {
        int checked = 0;
        for (const auto& c : cases) {
            if (c.chart != chart.controlName) {
                continue;
            }
            ++checked;
            SCOPED_TRACE(std::string(c.chart) + " " + std::to_string(static_cast<double>(c.left)) +
                         " to " + std::to_string(static_cast<double>(c.right)));
            const ReadingOutcome outcome = testing::readWith(c.chart, c.left, c.right);
            const auto* reading = std::get_if<ChartReading>(&outcome);
            ASSERT_NE(reading, nullptr) << std::get<ReadingFailure>(outcome).message;
            ASSERT_TRUE(reading->graphical) << "the edge misses the center scale";
            const ScaleCrossing& read = *reading->graphical;
            const long double allowed = c.near.ofStep ? read.step() * c.near.amount : c.near.amount;
            EXPECT_LE(std::fabs(read.value - c.expected), allowed)
                << "reads " << static_cast<double>(read.value) << ", not "
                << static_cast<double>(c.expected);
        }
        EXPECT_GT(checked, 0) << "no reading worked out for " << chart.controlName
                              << ": add one to the table";
    }
}

} // namespace
} // namespace nomogram
