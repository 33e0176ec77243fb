#include "reading/scale_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace nomogram {

std::optional<ValueRange> drawnRange(const MarkedScale& scale) {
    if (scale.graduations.empty()) {
        return std::nullopt;
    }
    const auto [low, high] = std::minmax_element(
        scale.graduations.begin(), scale.graduations.end(),
        [](const Graduation& a, const Graduation& b) { return a.value < b.value; });
    return ValueRange{low->value, high->value};
}

Extended ScaleCrossing::step() const {
    return extendedFabs(next - previous);
}

std::vector<ScaleCrossing> crossings(const MarkedScale& scale, const ScaleFunction& f,
                                     const Line& line) {
    std::vector<ScaleCrossing> found;
    const std::vector<Graduation>& g = scale.graduations;
    for (std::size_t i = 1; i < g.size(); ++i) {
        const Graduation& a = g[i - 1];
        const Graduation& b = g[i];
        const std::optional<double> t = crossingFraction(line, a.at, b.at);
        if (!t || !runsStraightBetween(f, a.value, b.value)) {
            continue;
        }
        const Point at = between(a.at, b.at, *t);
        // A line through a graduation crosses both segments that meet there: count it once.
        if (!found.empty() && distance(found.back().at, at) < 1e-9) {
            continue;
        }
        found.push_back(ScaleCrossing{valueBetween(f, a.value, b.value, *t), at, a.value, b.value});
    }
    return found;
}

std::optional<ScaleCrossing> crossingNearest(const MarkedScale& scale, const ScaleFunction& f,
                                             const Line& line) {
    const std::vector<ScaleCrossing> all = crossings(scale, f, line);
    if (all.empty()) {
        return std::nullopt;
    }
    return *std::min_element(all.begin(), all.end(),
                             [&line](const ScaleCrossing& a, const ScaleCrossing& b) {
                                 return distance(line.from, a.at) < distance(line.from, b.at);
                             });
}

std::optional<Point> pointOfValue(const MarkedScale& scale, const ScaleFunction& f, Extended v) {
    const std::optional<ValueRange> range = drawnRange(scale);
    if (!range || !range->contains(v)) {
        return std::nullopt;
    }
    const std::vector<Graduation>& g = scale.graduations;
    if (g.size() == 1) {
        return g.front().at;
    }
    for (std::size_t i = 1; i < g.size(); ++i) {
        const Graduation& a = g[i - 1];
        const Graduation& b = g[i];
        if (std::min(a.value, b.value) <= v && v <= std::max(a.value, b.value)) {
            // Beyond a pole between the two the fraction leaves 0 to 1, as the point leaves the
            // segment: a straight scale's position is affine in F all along its line.
            return between(a.at, b.at, static_cast<double>(fractionOf(f, a.value, b.value, v)));
        }
    }
    // A scale whose values jump past v between two graduations does not draw it.
    return std::nullopt;
}

} // namespace nomogram
