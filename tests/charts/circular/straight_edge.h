/*
 * Runs a chart handler against a recorder that discards the drawing and keeps the scales and
 * graduations the chart marks, then answers questions about them. marksOf makes the run and
 * returns the collected marks, which can be listed by role, looked up by value or used to read the
 * center scale as a straight edge would. A separate helper searches drawing lines for a
 * consecutive run.
 */
#pragma once

#include "charts/chart_context.h"
#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "drawing/canvas.h"
#include "drawing/recommendations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace nomogram::testing {

struct Graduation {
    ScaleRole role;
    long double value;
    double x;
    double y;
};

// What a chart marks for reading it with a straight edge.
struct Marks {
    std::vector<std::pair<ScaleRole, std::string>> scales;
    std::vector<Graduation> graduations;

    // Values come in the order the chart marked them, repeats included; a role without graduations
    // gives an empty vector.
    std::vector<long double> values(ScaleRole role) const {
        std::vector<long double> result;
        for (const Graduation& g : graduations) {
            if (g.role == role) {
                result.push_back(g.value);
            }
        }
        return result;
    }

    // Matches the value exactly, so pass it at long double precision: 0.1 and 0.1L can differ. The
    // reference points into graduations and lasts only as long as that vector is unchanged.
    const Graduation& at(ScaleRole role, long double value) const {
        const auto found =
            std::find_if(graduations.begin(), graduations.end(),
                         [&](const Graduation& g) { return g.role == role && g.value == value; });
        if (found == graduations.end()) {
            throw std::logic_error("no graduation " + std::to_string(value));
        }
        return *found;
    }

    // The value read on the center scale where the straight edge through a left and a right
    // graduation crosses it, interpolated between the two graduations either side.
    double readCenter(long double left, long double right) const {
        const Graduation& l = at(ScaleRole::Left, left);
        const Graduation& r = at(ScaleRole::Right, right);
        std::vector<Graduation> center;
        std::copy_if(graduations.begin(), graduations.end(), std::back_inserter(center),
                     [](const Graduation& g) { return g.role == ScaleRole::Center; });
        // The center scale is taken to be horizontal, at the height of its first graduation, so
        // there must be at least one.
        const double diameterY = center.front().y;
        // Intersects the edge with that horizontal; the two ends must differ in height. From (675,
        // 628) to (504, 115) with the diameter at 343, x is 675 − 171·285/513 = 580.
        const double crossing = l.x + (r.x - l.x) * (l.y - diameterY) / (l.y - r.y);
        for (std::size_t i = 1; i < center.size(); ++i) {
            const Graduation& a = center[i - 1];
            const Graduation& b = center[i];
            // The product is zero or negative when the crossing lies between the neighbours or on
            // one of them, whichever way x runs. Neighbours sharing an x are passed over, as the
            // interpolation divides by their distance. Graduations must have been marked in scale
            // order.
            if ((a.x - crossing) * (b.x - crossing) <= 0 && a.x != b.x) {
                return static_cast<double>(a.value) +
                       static_cast<double>(b.value - a.value) * (crossing - a.x) / (b.x - a.x);
            }
        }
        throw std::logic_error("the edge misses the center scale at x " + std::to_string(crossing));
    }
};

// Keeps only the marks; draws nothing.
class MarkRecorder final : public Canvas, public RecommendationDisplay {
  public:
    void fillRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void moveTo(std::int32_t, std::int32_t) override {}
    void lineTo(std::int32_t, std::int32_t) override {}
    void textOut(std::int32_t, std::int32_t, const std::string&) override {}
    void setPenColor(Color) override {}
    void setPenWidth(std::int32_t) override {}
    void arc(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
             std::int32_t) override {}
    void showRecommendations(const Recommendations&) override {}

    void markScale(ScaleRole role, std::string_view caption) override {
        // Copied into a string, because a string_view does not keep its characters alive.
        marks.scales.emplace_back(role, std::string(caption));
    }
    void markGraduation(ScaleRole role, long double value, double x, double y) override {
        marks.graduations.push_back(Graduation{role, value, x, y});
    }

    Marks marks;
};

inline Marks marksOf(ChartHandler handler) {
    FieldTexts fields;
    MarkRecorder recorder;
    WorkingVariables vars;
    // The one recorder serves as both canvas and recommendation display. Fields and variables
    // start from their defaults, and an exception from the handler reaches the caller.
    ChartContext ctx{fields, recorder, recorder, vars};
    handler(ctx);
    return recorder.marks;
}

// Whether `lines` holds `expected` as consecutive lines.
inline bool hasSequence(const std::vector<std::string>& lines,
                        const std::vector<std::string>& expected) {
    // An empty expected sequence is found in any non-empty list of lines.
    return std::search(lines.begin(), lines.end(), expected.begin(), expected.end()) != lines.end();
}

} // namespace nomogram::testing
