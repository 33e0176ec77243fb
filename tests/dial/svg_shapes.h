#pragma once

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace nomogram::testing {

// The shapes of a template's SVG, read back from its text as another program would: each named
// path's points and each named circle, by their data-name.
struct SvgPoint {
    double x;
    double y;
};

struct SvgCircle {
    SvgPoint centre;
    double radius;
};

// Every path of a name (several may share one), its points in order.
inline std::map<std::string, std::vector<std::vector<SvgPoint>>> svgPaths(const std::string& svg) {
    static const std::regex path(R"re(<path data-name="([^"]*)" d="([^"]*)"/>)re");
    std::map<std::string, std::vector<std::vector<SvgPoint>>> paths;
    for (std::sregex_iterator it(svg.begin(), svg.end(), path), end; it != end; ++it) {
        std::istringstream d((*it)[2].str());
        std::vector<SvgPoint> points;
        std::string command;
        SvgPoint point{};
        while (d >> command && command != "Z") {
            std::istringstream first(command.substr(1));
            first >> point.x;
            d >> point.y;
            points.push_back(point);
        }
        paths[(*it)[1].str()].push_back(points);
    }
    return paths;
}

inline std::map<std::string, SvgCircle> svgCircles(const std::string& svg) {
    static const std::regex circle(
        R"re(<circle data-name="([^"]*)" cx="([^"]*)" cy="([^"]*)" r="([^"]*)"/>)re");
    std::map<std::string, SvgCircle> circles;
    for (std::sregex_iterator it(svg.begin(), svg.end(), circle), end; it != end; ++it) {
        circles[(*it)[1].str()] = {{std::stod((*it)[2].str()), std::stod((*it)[3].str())},
                                   std::stod((*it)[4].str())};
    }
    return circles;
}

// The hours from local noon of a line named "hour-15-30".
inline double hoursOfName(const std::string& name) {
    return (std::stoi(name.substr(5, 2)) * 60 + std::stoi(name.substr(8, 2)) - 720) / 60.0;
}

} // namespace nomogram::testing
