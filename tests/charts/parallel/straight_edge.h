#pragma once

#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "charts/run_chart.h"
#include "charts/working_variables.h"
#include "drawing/canvas.h"
#include "drawing/recommendations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nomogram::testing {

// A graduation as a reader finds it: the value it stands for and where its tick meets the line.
struct Graduation {
    long double value;
    double x;
    double y;
};

// Draws nothing; keeps the graduations each scale reports.
class GraduationRecorder final : public Canvas, public RecommendationDisplay {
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
    void markGraduation(ScaleRole role, long double value, double x, double y) override {
        scales[role].push_back(Graduation{value, x, y});
    }

    std::map<ScaleRole, std::vector<Graduation>> scales;
};

inline std::map<ScaleRole, std::vector<Graduation>>
graduationsOf(ChartHandler handler, const std::vector<std::pair<Field, std::string>>& fields = {}) {
    FieldTexts texts;
    for (const auto& [field, text] : fields) {
        texts.setFieldText(field, text);
    }
    GraduationRecorder recorder;
    WorkingVariables vars;
    ChartContext ctx{texts, recorder, recorder, vars};
    runChart(handler, ctx);
    return recorder.scales;
}

inline std::optional<Graduation> find(const std::vector<Graduation>& scale, long double value) {
    for (const Graduation& g : scale) {
        if (std::fabs(g.value - value) < 1e-6L) {
            return g;
        }
    }
    return std::nullopt;
}

// What a reader makes of the center scale: a value interpolated between the two graduations on
// either side of the straight edge, and the step between those graduations.
struct Reading {
    long double value;
    long double step;
};

// Lays a straight edge from the left graduation `left` to the right graduation `right` and reads
// the center scale where it crosses; nothing when it crosses beyond the scale's ends.
inline std::optional<Reading>
centerReading(ChartHandler handler, long double left, long double right,
              const std::vector<std::pair<Field, std::string>>& fields = {}) {
    auto scales = graduationsOf(handler, fields);
    const auto from = find(scales[ScaleRole::Left], left);
    const auto to = find(scales[ScaleRole::Right], right);
    const std::vector<Graduation>& center = scales[ScaleRole::Center];
    if (!from || !to || center.empty() || from->x == to->x) {
        return std::nullopt;
    }
    const double x = center.front().x;
    const double y = from->y + (to->y - from->y) * (x - from->x) / (to->x - from->x);
    for (std::size_t i = 0; i + 1 < center.size(); ++i) {
        const Graduation& a = center[i];
        const Graduation& b = center[i + 1];
        if ((a.y - y) * (b.y - y) <= 0 && a.y != b.y) {
            const long double step = b.value - a.value;
            return Reading{a.value + step * static_cast<long double>((y - a.y) / (b.y - a.y)),
                           std::fabs(step)};
        }
    }
    return std::nullopt;
}

// The center reading alone, with the initial fields.
inline std::optional<long double> readCenter(ChartHandler handler, long double left,
                                             long double right) {
    const auto reading = centerReading(handler, left, right);
    return reading ? std::optional<long double>(reading->value) : std::nullopt;
}

// Whether the straight edge from `left` to `right` reads `expected` on the center scale within a
// quarter of a graduation step: ticks stand on whole pixels and the center modulus is truncated.
inline ::testing::AssertionResult readsNear(ChartHandler handler, long double left,
                                            long double right, long double expected) {
    const auto reading = centerReading(handler, left, right);
    if (!reading) {
        return ::testing::AssertionFailure() << left << " to " << right << " misses the scale";
    }
    if (std::fabs(reading->value - expected) > reading->step / 4) {
        return ::testing::AssertionFailure()
               << left << " to " << right << " reads " << reading->value << ", not " << expected;
    }
    return ::testing::AssertionSuccess();
}

} // namespace nomogram::testing
