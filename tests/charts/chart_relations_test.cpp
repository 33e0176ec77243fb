#include "charts/chart_registry.h"
#include "charts/chart_relation.h"
#include "reading/scale_geometry.h"
#include "support/chart_run.h"
#include "support/straight_edge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace nomogram {
namespace {

// Each chart once, found by its name in any case; its marks carry its rules' captions.
TEST(ChartRegistry, FindsEveryChartByItsNameOnce) {
    std::set<std::string> named;
    for (const ChartEntry& chart : allCharts()) {
        EXPECT_TRUE(named.insert(std::string(chart.controlName)).second) << chart.controlName;
        EXPECT_EQ(findChart(chart.controlName), &chart);
        std::string upper(chart.controlName);
        for (char& c : upper) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        EXPECT_EQ(findChart(upper), &chart);
        const ChartMarks marks = testing::marksOf(chart);
        for (const MarkedScale& scale : marks.scales) {
            EXPECT_EQ(scale.caption, chart.relation.rule(scale.role).caption) << chart.controlName;
        }
    }
    EXPECT_EQ(findChart("sundial"), nullptr);
}

// The answers each chart's own description works out; every chart in the registry has some.
TEST(ChartRelations, AnswerAsTheChartsPurposeStates) {
    const struct {
        std::string_view chart;
        long double left, right, answer, within;
    } cases[] = {
        {"testType1", 3, 4, 7, 1e-12L},
        // tan H = sin 40° × tan 45°
        {"hdial", 40, 3, 32.73L, 0.005L},
        // tan H = cos 30° × tan 60°
        {"vdial", 30, 4, 56.31L, 0.005L},
        // cos(15° × H) = tan 40° × tan 20°
        {"sunRiseSet", 40, 20, 4.815L, 0.005L},
        // u = tan 20° / cos 45°, the hour on the left
        {"mPdial", 3, 20, 0.5147L, 0.0005L},
        {"vdecSD", 40, 30, 30.79L, 0.005L},
        {"vdecSH", 40, 30, 41.56L, 0.005L},
        {"vdecDL", 40, 30, 41.93L, 0.005L},
        {"anaXY", 50, 3, 0.5417L, 0.0005L},
        {"anaGnomon", 40, 20, 0.2788L, 0.0005L},
        {"testType2", 10, 10, 1, 1e-12L},
        {"testType2", 18, 4, 4.5L, 1e-12L},
        // the declination on the left
        {"mPdial2", 20, 3, 0.5147L, 0.0005L},
        {"testType3", 2, 1, 2, 1e-12L},
        {"testType3", 4, 2, 8, 1e-12L},
        {"hdial3", 50, 2, 23.86L, 0.005L},
        {"testType4", 10, 10, 5, 1e-12L},
        {"testType4", 6, 12, 4, 1e-12L},
        {"testType4", 0, 12, 0, 1e-12L},
        // Six hours from noon: the hour line of a horizontal dial stands square to noon's.
        {"hdial3", 50, 6, 90, 1e-9L},
    };
    for (const auto& c : cases) {
        EXPECT_NE(findChart(c.chart), nullptr) << "a case of no chart: " << c.chart;
    }
    for (const ChartEntry& chart : allCharts()) {
        SCOPED_TRACE(chart.controlName);
        int checked = 0;
        for (const auto& c : cases) {
            if (c.chart != chart.controlName) {
                continue;
            }
            ++checked;
            const auto answer = chart.relation.answer(c.left, c.right);
            ASSERT_TRUE(answer);
            EXPECT_NEAR(static_cast<double>(*answer), static_cast<double>(c.answer),
                        static_cast<double>(c.within))
                << static_cast<double>(c.left) << ", " << static_cast<double>(c.right);
        }
        EXPECT_GT(checked, 0) << "no worked answer for the chart: add one to the table";
    }
}

TEST(ChartRelations, SomeValuesHaveNoAnswer) {
    const struct {
        const char* chart;
        long double left, right;
        const char* why;
    } cases[] = {
        {"testType2", 10, 0, "a quotient by zero"}, {"mPdial2", 20, 6, "six hours from noon"},
        {"mPdial", 6, 20, "six hours from noon"},   {"sunRiseSet", 80, 24, "a sun that never sets"},
        {"testType4", 0, 0, "1/0 + 1/0"},
    };
    for (const auto& c : cases) {
        const ChartEntry* chart = findChart(c.chart);
        ASSERT_NE(chart, nullptr) << c.chart;
        EXPECT_FALSE(chart->relation.answer(c.left, c.right)) << c.chart << ": " << c.why;
    }
}

// The circle a chart drew, read from the box of its first arc.
struct Circle {
    Point centre;
    double radius;
};

std::optional<Circle> circleDrawn(const ChartEntry& chart, const testing::FieldValues& fields) {
    for (const std::string& line : testing::runChartWith(chart, fields).lines()) {
        if (line.starts_with("Arc ")) {
            std::istringstream in(line.substr(4));
            double left = 0;
            double top = 0;
            double right = 0;
            double bottom = 0;
            in >> left >> top >> right >> bottom;
            return Circle{{(left + right) / 2, (top + bottom) / 2}, (right - left) / 2};
        }
    }
    return std::nullopt;
}

// Whether every graduation of a scale lies on the circle, to the pixel its ticks are rounded to.
bool liesOn(const std::vector<Graduation>& graduations, const std::optional<Circle>& circle) {
    return circle && std::ranges::all_of(graduations, [&circle](const Graduation& g) {
               return std::fabs(distance(g.at, circle->centre) - circle->radius) < 1.5;
           });
}

// The position along a circle half, unrolled to a straight line: the angle about the circle's
// centre times its radius.
Point unrolled(Point p, const Circle& circle) {
    return Point{
        circle.radius * std::atan2(std::fabs(p.y - circle.centre.y), p.x - circle.centre.x), 0};
}

// Each graduation, taken out of its scale, is put back by the scale's function between its two
// neighbours within a pixel and a half of where the chart drew it: the function is the one the
// chart places its values by. Every chart in the registry is checked with its initial fields; a
// scale on a circle the chart drew is measured along it.
TEST(ChartRelations, ScaleFunctionsPlaceValuesWhereTheChartsDrawThem) {
    struct Case {
        std::string chart;
        testing::FieldValues fields;
    };
    std::vector<Case> cases;
    for (const ChartEntry& chart : allCharts()) {
        cases.push_back({std::string(chart.controlName), {}});
    }
    // The diagonal of a Z chart takes the ratio of the moduli into its function.
    cases.push_back({"testType2", {{Field::mRvalue, "30"}}});
    cases.push_back({"mPdial2", {{Field::mRvalue, "-2"}}});
    cases.push_back({"hdial", {{Field::mRvalue, "-20"}, {Field::yDisp, "0"}}});
    cases.push_back({"testType4", {{Field::vAngle, "45"}}});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.chart);
        const ChartEntry& chart = testing::chartNamed(c.chart);
        FieldTexts texts;
        testing::setFields(texts, c.fields);
        const MarkedRun run = runMarked(chart, texts);
        ASSERT_FALSE(run.failure);
        ASSERT_EQ(run.marks.scales.size(), 3U);
        const std::optional<Circle> circle = circleDrawn(chart, c.fields);
        for (const MarkedScale& scale : run.marks.scales) {
            const ScaleFunction f = chart.relation.function(scale.role, run.vars);
            std::vector<Graduation> g = scale.graduations;
            if (liesOn(g, circle)) {
                for (Graduation& each : g) {
                    each.at = unrolled(each.at, *circle);
                }
            }
            for (std::size_t i = 1; i + 1 < g.size(); ++i) {
                const MarkedScale without{scale.role, "", {g[i - 1], g[i + 1]}};
                const auto at = pointOfValue(without, f, g[i].value);
                ASSERT_TRUE(at);
                EXPECT_LT(distance(*at, g[i].at), 1.5)
                    << scale.caption << " " << static_cast<double>(g[i].value);
            }
        }
    }
}

} // namespace
} // namespace nomogram
