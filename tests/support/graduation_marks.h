#pragma once

#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "charts/run_chart.h"
#include "charts/working_variables.h"
#include "drawing/canvas.h"
#include "drawing/recommendations.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nomogram::testing {

// The scales and graduations a chart marks for reading it with a straight edge.
struct GraduationMarks {
    struct Mark {
        ScaleRole role;
        long double value;
        double x;
        double y;
    };

    // The graduation of a value, compared to within a thousandth.
    std::optional<Mark> find(ScaleRole role, long double value) const {
        const auto found = std::ranges::find_if(marks, [&](const Mark& mark) {
            return mark.role == role && std::fabs(mark.value - value) < 1e-3L;
        });
        return found == marks.end() ? std::nullopt : std::optional<Mark>(*found);
    }

    // How far, in pixels, the center graduation of `center` lies from the straight edge laid
    // from the left graduation of `left` to the right graduation of `right`.
    std::optional<double> missBy(long double left, long double right, long double center) const {
        const auto from = find(ScaleRole::Left, left);
        const auto to = find(ScaleRole::Right, right);
        const auto at = find(ScaleRole::Center, center);
        if (!from || !to || !at) {
            return std::nullopt;
        }
        const double dx = to->x - from->x;
        const double dy = to->y - from->y;
        return std::fabs(dx * (at->y - from->y) - dy * (at->x - from->x)) / std::hypot(dx, dy);
    }

    // What a straight edge from the left graduation of `left` to the right graduation of
    // `right` reads on the center scale, interpolated between the two center graduations it
    // passes between; nothing when it misses the center scale.
    std::optional<long double> readCenter(long double left, long double right) const {
        const auto from = find(ScaleRole::Left, left);
        const auto to = find(ScaleRole::Right, right);
        if (!from || !to) {
            return std::nullopt;
        }
        const auto side = [&](const Mark& mark) {
            return (to->x - from->x) * (mark.y - from->y) - (to->y - from->y) * (mark.x - from->x);
        };
        std::optional<Mark> previous;
        for (const Mark& mark : marks) {
            if (mark.role != ScaleRole::Center) {
                continue;
            }
            if (previous && side(*previous) * side(mark) <= 0 && side(*previous) != side(mark)) {
                const double share = side(*previous) / (side(*previous) - side(mark));
                return previous->value + (mark.value - previous->value) * share;
            }
            previous = mark;
        }
        return std::nullopt;
    }

    std::vector<std::pair<ScaleRole, std::string>> scales;
    std::vector<Mark> marks;
};

// A canvas that draws nothing and keeps the marks.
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
        recorded.scales.emplace_back(role, std::string(caption));
    }
    void markGraduation(ScaleRole role, long double value, double x, double y) override {
        recorded.marks.push_back(GraduationMarks::Mark{role, value, x, y});
    }

    GraduationMarks recorded;
};

// One click of a chart that keeps its marks, the fields at their initial texts but those given.
inline GraduationMarks markedRun(ChartHandler handler,
                                 const std::vector<std::pair<Field, std::string>>& fields = {}) {
    FieldTexts texts;
    for (const auto& [field, text] : fields) {
        texts.setFieldText(field, text);
    }
    MarkRecorder recorder;
    WorkingVariables vars;
    ChartContext ctx{texts, recorder, recorder, vars};
    runChart(handler, ctx);
    return recorder.recorded;
}

// Whether the lines hold `expected` as consecutive lines.
inline bool hasSequence(const std::vector<std::string>& lines,
                        const std::vector<std::string>& expected) {
    return !std::ranges::search(lines, expected).empty();
}

} // namespace nomogram::testing
