#include "charts/chart_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace nomogram {
namespace {

// A left and a right value where one of the relation's functions has a pole or a zero (t = ±6 h,
// φ = 0° or 90°, δ and D at 0°, a divisor at 0), and what the relation answers there: its limit
// where it has one, nothing where it is 0 × ∞ or 0 / 0.
struct Pole {
    long double left;
    long double right;
    std::optional<long double> answer;
};

struct ChartPoles {
    std::string_view chart;
    std::vector<Pole> poles;
};

constexpr std::optional<long double> kNone = std::nullopt;

const std::vector<ChartPoles> kPoles = {
    // tan H = sin φ × tan(15° × t)
    {"hdial", {{0, 6, kNone}, {0, -6, kNone}, {40, 6, 90}, {40, -6, -90}, {90, 6, 90}, {0, 3, 0}}},
    // tan H = cos φ × tan(15° × t)
    {"vdial", {{90, 6, kNone}, {90, -6, kNone}, {0, 6, 90}, {40, -6, -90}, {90, 3, 0}}},
    // u = tan δ / cos(15° × H), the hour on the left
    {"mPdial", {{6, 10, kNone}, {-6, 10, kNone}, {6, 0, kNone}, {0, 0, 0}}},
    // cos(15° × H) = tan φ × tan δ
    {"sunRiseSet", {{90, 0, kNone}, {90, 10, kNone}, {90, -10, kNone}, {0, 0, 6}, {0, 23.44L, 6}}},
    // tan SD = sin D / tan φ
    {"vdecSD", {{0, 0, kNone}, {0, 30, 90}, {0, -30, -90}, {90, 30, 0}, {40, 0, 0}}},
    // sin SH = cos φ × cos D
    {"vdecSH", {{90, 0, 0}, {0, 0, 90}, {0, 90, 0}}},
    // tan DL = tan D / sin φ
    {"vdecDL", {{0, 0, kNone}, {0, 30, 90}, {40, 90, 90}, {90, 0, 0}}},
    // u = tan δ / cos(15° × H), the declination on the left
    {"mPdial2", {{10, 6, kNone}, {0, 6, kNone}, {10, -6, kNone}, {0, 0, 0}}},
    // C = L + R
    {"testType1", {{0, 0, 0}}},
    // C = L / R
    {"testType2", {{1, 0, kNone}, {0, 0, kNone}, {0, 1, 0}}},
    // 1/C = 1/L + 1/R
    {"testType4", {{0, 0, kNone}, {1, -1, kNone}, {0, 1, 0}, {1, 0, 0}}},
    // C = L × R
    {"testType3", {{0, 0, 0}}},
    // tan α = sin φ × tan(15° × H)
    {"hdial3", {{0, 6, kNone}, {40, 6, 90}, {90, 6, 90}, {0, 0, 0}}},
    // Y = sin φ × cos(15° × H)
    {"anaXY", {{0, 6, 0}, {90, 6, 0}, {90, 0, 1}}},
    // Z = cos φ × tan δ
    {"anaGnomon", {{90, 23.44L, 0}, {0, 0, 0}}},
};

const ChartPoles* polesOf(std::string_view chart) {
    const auto found =
        std::ranges::find_if(kPoles, [&](const ChartPoles& row) { return row.chart == chart; });
    return found == kPoles.end() ? nullptr : &*found;
}

TEST(RelationPoles, EveryChartHasItsPolesListed) {
    for (const ChartEntry& chart : allCharts()) {
        EXPECT_NE(polesOf(chart.controlName), nullptr) << chart.controlName;
    }
    for (const ChartPoles& row : kPoles) {
        EXPECT_NE(findChart(row.chart), nullptr) << row.chart;
    }
}

// 0 × tan 90° and 0 / 0 have no answer: a relation says so instead of giving a number (hdial3 at
// latitude 0° and six hours gave 180°); where the relation has a limit, it gives that.
TEST(RelationPoles, ARelationAnswersAtItsPolesOnlyWhereItHasALimit) {
    for (const ChartPoles& row : kPoles) {
        const ChartEntry* chart = findChart(row.chart);
        ASSERT_NE(chart, nullptr) << row.chart;
        for (const Pole& pole : row.poles) {
            const std::optional<long double> answer = chart->relation.answer(pole.left, pole.right);
            SCOPED_TRACE(std::string(row.chart) + " at " + std::to_string(pole.left) + ", " +
                         std::to_string(pole.right));
            ASSERT_EQ(answer.has_value(), pole.answer.has_value())
                << (answer ? std::to_string(*answer) : "none");
            if (answer) {
                EXPECT_TRUE(std::isfinite(*answer));
                EXPECT_NEAR(static_cast<double>(*answer), static_cast<double>(*pole.answer), 1e-9);
            }
        }
    }
}

} // namespace
} // namespace nomogram
