// Each kind of dial at several sites, its SVG read back and held to the textbook formulas,
// computed here on their own in double: the hour lines' angles to 0.01°, distances to 0.05 mm.
#include "dial/dial_svg.h"
#include "dial/dial_template.h"
#include "dial_test_sites.h"
#include "svg_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace nomogram {
namespace {

using testing::hoursOfName;
using testing::SvgPoint;

constexpr double kAngleTolerance = 0.01;
constexpr double kLengthTolerance = 0.05;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

// The difference of two directions of a line, in degrees within ±90.
double lineAngleDifference(double a, double b) {
    return std::remainder(a - b, 180.0);
}

// The hours a case must show are there, and those it must not are not.
template <typename Named> void expectHours(const SiteCase& c, const Named& named) {
    for (const std::string& hour : c.hoursShown) {
        EXPECT_TRUE(named.contains(hour)) << hour;
    }
    for (const std::string& hour : c.hoursNotShown) {
        EXPECT_FALSE(named.contains(hour)) << hour;
    }
}

std::string svgOf(const DialDesign& design) {
    const auto made = makeDialTemplate(design);
    if (const auto* problem = std::get_if<std::string>(&made)) {
        ADD_FAILURE() << *problem;
        return {};
    }
    return dialSvg(std::get<DialTemplate>(made));
}

// The hour-line angle from the noon line, positive toward the afternoon in the north.
double textbookHourAngle(const DialSite& site, double t) {
    const double phi = radians(std::fabs(static_cast<double>(site.latitude)));
    const double d = radians(static_cast<double>(site.declination));
    const double h = radians(15 * t);
    switch (site.kind) {
    case DialKind::Horizontal: // tan X = sin φ tan t
        return degrees(std::atan2(std::sin(phi) * std::sin(h), std::cos(h)));
    case DialKind::Vertical: // tan X = cos φ tan t
        return degrees(std::atan2(std::cos(phi) * std::sin(h), std::cos(h)));
    default: // tan X = cos φ sin t / (cos D cos t + sin D sin φ sin t)
        return degrees(
            std::atan2(std::cos(phi) * std::sin(h),
                       std::cos(d) * std::cos(h) + std::sin(d) * std::sin(phi) * std::sin(h)));
    }
}

// The angle of a line from the noon line, measured on the sheet: up from the centre on a
// horizontal dial, down on a wall, to the right positive; mirrored back on a southern dial.
double measuredAngle(const DialSite& site, const std::vector<SvgPoint>& line) {
    const double dx = line.back().x - line.front().x;
    const double dy = line.back().y - line.front().y;
    const double mirror = site.latitude < 0 ? -1 : 1;
    const double angle =
        site.kind == DialKind::Horizontal ? std::atan2(dx, -dy) : std::atan2(dx, dy);
    return mirror * degrees(angle);
}

class RadialDials : public ::testing::TestWithParam<SiteCase> {};

TEST_P(RadialDials, HourLinesStyleAndSubstyleMatchTheTextbook) {
    const SiteCase& c = GetParam();
    const auto paths = testing::svgPaths(svgOf(c.design));
    int lines = 0;
    for (const auto& [name, strokes] : paths) {
        if (!name.starts_with("hour-")) {
            continue;
        }
        ++lines;
        const double expected = textbookHourAngle(c.design.site, hoursOfName(name));
        EXPECT_NEAR(lineAngleDifference(measuredAngle(c.design.site, strokes.front()), expected), 0,
                    kAngleTolerance)
            << name;
    }
    EXPECT_GT(lines, 6);
    expectHours(c, paths);

    const double phi = radians(std::fabs(static_cast<double>(c.design.site.latitude)));
    const double d = radians(static_cast<double>(c.design.site.declination));
    // The gnomon: a right triangle from the corner at the centre, along its base, up to the tip.
    const auto& gnomon = paths.at("gnomon").front();
    const double style = degrees(std::atan2(gnomon[0].y - gnomon[2].y, gnomon[1].x - gnomon[0].x));
    const double expectedStyle = c.design.site.kind == DialKind::Horizontal ? degrees(phi)
                                 : c.design.site.kind == DialKind::Vertical
                                     ? 90 - degrees(phi)
                                     : degrees(std::asin(std::cos(phi) * std::cos(d)));
    EXPECT_NEAR(style, expectedStyle, kAngleTolerance);
    if (c.design.site.kind == DialKind::Declining) {
        // tan SD = sin D / tan φ
        const double substyle = degrees(std::atan2(std::sin(d), std::tan(phi)));
        EXPECT_NEAR(measuredAngle(c.design.site, paths.at("substyle").front()), substyle,
                    kAngleTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Sites, RadialDials, ::testing::ValuesIn(radialSites()));

TEST(RadialDials, TheThreeOClockLineAtFortyDegreesIsTheChartsExactValue) {
    DialDesign design;
    design.site = {DialKind::Horizontal, 40};
    design.size = 80;
    const auto paths = testing::svgPaths(svgOf(design));
    // `nomogram table hdial --left 40` prints 32.7324 as the exact value at 3 h.
    EXPECT_NEAR(measuredAngle(design.site, paths.at("hour-15-00").front()), 32.7324, 0.01);
}

class ParallelDials : public ::testing::TestWithParam<SiteCase> {};

// Polar: d = G tan t from the noon line. Meridian: d = G tan t from the 6 o'clock line, t the
// hours from six, the lines at the latitude's angle to the horizontal.
TEST_P(ParallelDials, HourLinesLieAtTheStylesHeightTimesTheTangent) {
    const SiteCase& c = GetParam();
    const DialSite& site = c.design.site;
    const auto paths = testing::svgPaths(svgOf(c.design));
    const double height = static_cast<double>(*c.design.size);
    const bool polar = site.kind == DialKind::Polar;
    const bool west = site.facing == Facing::West;
    const auto& substyle = paths.at(polar  ? "hour-12-00"
                                    : west ? "hour-18-00"
                                           : "hour-06-00")
                               .front();
    const double ux = substyle.back().x - substyle.front().x;
    const double uy = substyle.back().y - substyle.front().y;
    const double length = std::hypot(ux, uy);
    const double expectedSlope = polar ? 90 : std::fabs(static_cast<double>(site.latitude));
    int lines = 0;
    for (const auto& [name, strokes] : paths) {
        if (!name.starts_with("hour-")) {
            continue;
        }
        ++lines;
        const std::vector<SvgPoint>& line = strokes.front();
        const double dx = line.back().x - line.front().x;
        const double dy = line.back().y - line.front().y;
        EXPECT_NEAR(degrees(std::atan2(std::fabs(dy), std::fabs(dx))), expectedSlope,
                    kAngleTolerance)
            << name;
        const double t = hoursOfName(name);
        const double fromSubstyle = polar ? t : west ? 6 - t : t + 6;
        const double distance = ((line.front().x - substyle.front().x) * uy -
                                 (line.front().y - substyle.front().y) * ux) /
                                length;
        EXPECT_NEAR(std::fabs(distance), height * std::fabs(std::tan(radians(15 * fromSubstyle))),
                    kLengthTolerance)
            << name;
        if (polar) {
            const double mirror = site.latitude < 0 ? -1 : 1;
            EXPECT_NEAR(mirror * (line.front().x - substyle.front().x),
                        height * std::tan(radians(15 * t)), kLengthTolerance)
                << name;
        }
    }
    EXPECT_GT(lines, 5);
    expectHours(c, paths);
    // The fin is the style's height.
    const auto& fin = paths.at("gnomon").front();
    EXPECT_NEAR(fin[2].y - fin[0].y, height, kLengthTolerance);
}

INSTANTIATE_TEST_SUITE_P(Sites, ParallelDials, ::testing::ValuesIn(parallelSites()));

// The sun's declination at noon on a month's first in 2026, by the almanac's low-precision
// formulas.
double monthStartDeclination(int month) {
    constexpr int kStarts[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const double n = 9497 + kStarts[month];
    const double g = radians(357.528 + 0.9856003 * n);
    const double lambda =
        radians(280.46 + 0.9856474 * n + 1.915 * std::sin(g) + 0.02 * std::sin(2 * g));
    return degrees(std::asin(std::sin(radians(23.439 - 4e-7 * n)) * std::sin(lambda)));
}

class AnalemmaticDials : public ::testing::TestWithParam<SiteCase> {};

// x = M sin t, y = M sin φ cos t; the date scale z = M tan δ cos φ.
TEST_P(AnalemmaticDials, HourPointsAndDatesLieOnTheTextbookPlaces) {
    const SiteCase& c = GetParam();
    const std::string svg = svgOf(c.design);
    const auto circles = testing::svgCircles(svg);
    const auto paths = testing::svgPaths(svg);
    const double m = static_cast<double>(*c.design.size);
    const double phi = radians(std::fabs(static_cast<double>(c.design.site.latitude)));
    const double mirror = c.design.site.latitude < 0 ? -1 : 1;
    const SvgPoint centre = circles.at("centre").centre;
    int points = 0;
    for (const auto& [name, circle] : circles) {
        if (!name.starts_with("hour-")) {
            continue;
        }
        ++points;
        const double t = radians(15 * hoursOfName(name));
        EXPECT_NEAR(mirror * (circle.centre.x - centre.x), m * std::sin(t), kLengthTolerance)
            << name;
        EXPECT_NEAR(centre.y - circle.centre.y, m * std::sin(phi) * std::cos(t), kLengthTolerance)
            << name;
    }
    EXPECT_GT(points, 8);
    constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int month = 0; month < 12; ++month) {
        const auto& tick = paths.at(std::string("date-") + kMonths[month]).front();
        EXPECT_NEAR(centre.y - tick.front().y,
                    m * std::tan(radians(monthStartDeclination(month))) * std::cos(phi),
                    kLengthTolerance)
            << kMonths[month];
    }
    expectHours(c, circles);
}

INSTANTIATE_TEST_SUITE_P(Sites, AnalemmaticDials, ::testing::ValuesIn(analemmaticSites()));

} // namespace
} // namespace nomogram
