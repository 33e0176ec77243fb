#pragma once

#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "charts/run_chart.h"
#include "charts/working_variables.h"
#include "drawing/canvas.h"
#include "drawing/recommendations.h"

#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace nomogram::testing {

// Draws nothing; keeps where each scale's graduations lie and what they read.
class GraduationRecorder final : public Canvas, public RecommendationDisplay {
  public:
    struct Graduation {
        long double value;
        double x;
        double y;
    };

    void fillRect(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void moveTo(std::int32_t, std::int32_t) override {}
    void lineTo(std::int32_t, std::int32_t) override {}
    void textOut(std::int32_t, std::int32_t, const std::string&) override {}
    void setPenColor(Color) override {}
    void setPenWidth(std::int32_t) override {}
    void arc(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
             std::int32_t) override {}
    void showRecommendations(const Recommendations&) override {}

    void markGraduation(ScaleRole role, long double value, double x, double y) override {
        scales[role].push_back(Graduation{value, x, y});
    }

    std::optional<Graduation> find(ScaleRole role, long double value) const {
        const auto scale = scales.find(role);
        if (scale != scales.end()) {
            for (const Graduation& graduation : scale->second) {
                if (std::fabs(graduation.value - value) < 1e-6L) {
                    return graduation;
                }
            }
        }
        return std::nullopt;
    }

    std::map<ScaleRole, std::vector<Graduation>> scales;
};

// Lays a straight edge from the graduation `left` of the left scale to `right` of the right
// scale of a chart drawn with the initial fields, and reads the center scale where the edge
// crosses it, between the two graduations it passes. Nothing when a graduation is missing or
// the edge misses the center scale.
inline std::optional<long double> readCenter(ChartHandler handler, long double left,
                                             long double right) {
    FieldTexts fields;
    GraduationRecorder recorder;
    WorkingVariables vars;
    ChartContext ctx{fields, recorder, recorder, vars};
    if (runChart(handler, ctx)) {
        return std::nullopt;
    }
    const auto from = recorder.find(ScaleRole::Left, left);
    const auto to = recorder.find(ScaleRole::Right, right);
    const auto& center = recorder.scales[ScaleRole::Center];
    if (!from || !to || center.empty()) {
        return std::nullopt;
    }
    const double x = center.front().x;
    const double y = from->y + (to->y - from->y) * (x - from->x) / (to->x - from->x);
    for (std::size_t i = 0; i + 1 < center.size(); ++i) {
        const auto& a = center[i];
        const auto& b = center[i + 1];
        if (a.y != b.y && (y - a.y) * (y - b.y) <= 0) {
            return a.value +
                   (b.value - a.value) * static_cast<long double>((y - a.y) / (b.y - a.y));
        }
    }
    return std::nullopt;
}

} // namespace nomogram::testing
