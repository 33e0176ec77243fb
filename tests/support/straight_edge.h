#pragma once

#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "click/marked_run.h"
#include "drawing/geometry.h"
#include "reading/chart_marks.h"
#include "reading/chart_reading.h"
#include "support/chart_run.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nomogram::testing {

using FieldValues = std::vector<std::pair<Field, std::string>>;

// Sets the fields given; the others keep their initial texts.
inline void setFields(FieldTexts& texts, const FieldValues& fields) {
    for (const auto& [field, text] : fields) {
        texts.setFieldText(field, text);
    }
}

// What one run of a chart marks for reading it with a straight edge.
inline ChartMarks marksOf(const ChartEntry& chart, const FieldValues& fields = {}) {
    FieldTexts texts;
    setFields(texts, fields);
    return runMarked(chart, texts).marks;
}

inline ChartMarks marksOf(ChartHandler handler, const FieldValues& fields = {}) {
    return marksOf(chartOf(handler), fields);
}

// The marked scales' roles and captions, in the order the chart marked them.
inline std::vector<std::pair<ScaleRole, std::string>> scaleCaptions(const ChartMarks& marks) {
    std::vector<std::pair<ScaleRole, std::string>> captions;
    for (const MarkedScale& scale : marks.scales) {
        captions.emplace_back(scale.role, scale.caption);
    }
    return captions;
}

inline std::size_t graduationCount(const ChartMarks& marks) {
    std::size_t count = 0;
    for (const MarkedScale& scale : marks.scales) {
        count += scale.graduations.size();
    }
    return count;
}

// The graduations of a role; a test that asks for a scale the chart did not mark fails.
inline const std::vector<Graduation>& graduationsOf(const ChartMarks& marks, ScaleRole role) {
    const MarkedScale* scale = marks.scale(role);
    if (scale == nullptr) {
        throw std::logic_error("no scale marked for the role");
    }
    return scale->graduations;
}

inline std::vector<long double> valuesOf(const ChartMarks& marks, ScaleRole role) {
    std::vector<long double> values;
    for (const Graduation& g : graduationsOf(marks, role)) {
        values.push_back(g.value);
    }
    return values;
}

// The graduation of a value, compared to within a thousandth.
inline std::optional<Graduation> graduationAt(const ChartMarks& marks, ScaleRole role,
                                              long double value) {
    const MarkedScale* scale = marks.scale(role);
    if (scale == nullptr) {
        return std::nullopt;
    }
    for (const Graduation& g : scale->graduations) {
        if (std::fabs(g.value - value) < 1e-3L) {
            return g;
        }
    }
    return std::nullopt;
}

// How far, in pixels, the center graduation of `center` lies from the straight edge laid from
// the left graduation of `left` to the right graduation of `right`.
inline std::optional<double> missBy(const ChartMarks& marks, long double left, long double right,
                                    long double center) {
    const auto from = graduationAt(marks, ScaleRole::Left, left);
    const auto to = graduationAt(marks, ScaleRole::Right, right);
    const auto at = graduationAt(marks, ScaleRole::Center, center);
    if (!from || !to || !at) {
        return std::nullopt;
    }
    return distanceFrom(Line{from->at, to->at}, at->at);
}

// A straight edge laid through the points of `left` and `right` on the chart of a button name,
// read by the program itself.
inline ReadingOutcome readWith(std::string_view chart, long double left, long double right,
                               const FieldValues& fields = {}) {
    const ChartEntry* entry = findChart(chart);
    if (entry == nullptr) {
        throw std::logic_error("no chart of that name");
    }
    FieldTexts texts;
    setFields(texts, fields);
    return readChart(*entry, texts, left, right);
}

} // namespace nomogram::testing
