/*
 * Runs a chart against a canvas that writes each call down as text, so that tests can compare a
 * picture line by line. A chart is found in the registry by handler or by name, run with chosen
 * field texts and working variables, and what came of it is returned as a ChartRun. The expected
 * lines of the common prologue are built here too, in the same text form as the trace.
 */
#pragma once

#include "canvas/trace_canvas.h"
#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "charts/working_variables.h"
#include "click/run_chart.h"

#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nomogram::testing {

// One click of a chart on a fresh trace, with the fields at their initial texts but those given.
struct ChartRun {
    std::string trace;
    // None when the chart completed; otherwise the message, which is also recorded in the trace.
    std::optional<std::string> failure;
    WorkingVariables vars;

    // Splits the trace anew at each call. A newline at the very end adds no empty line, and an
    // empty trace gives no lines.
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::istringstream stream(trace);
        for (std::string line; std::getline(stream, line);) {
            result.push_back(line);
        }
        return result;
    }

    // Matches whole lines only, not a part of one.
    bool has(const std::string& line) const {
        for (const std::string& candidate : lines()) {
            if (candidate == line) {
                return true;
            }
        }
        return false;
    }
};

// The registry's entry of a chart's handler.
inline const ChartEntry& chartOf(ChartHandler handler) {
    for (const ChartEntry& entry : allCharts()) {
        if (entry.handler == handler) {
            return entry;
        }
    }
    throw std::logic_error("a handler that is not in the registry");
}

// The registry's entry of a button name.
inline const ChartEntry& chartNamed(std::string_view name) {
    const ChartEntry* entry = findChart(name);
    // A mistyped name ends the test with an exception instead of dereferencing null.
    if (entry == nullptr) {
        throw std::logic_error("no chart of that name");
    }
    return *entry;
}

// The variables come by value: the run changes this copy, and the caller finds the outcome in the
// result's vars.
inline ChartRun runChartWith(const ChartEntry& chart,
                             const std::vector<std::pair<Field, std::string>>& fields = {},
                             WorkingVariables vars = {}) {
    FieldTexts texts;
    for (const auto& [field, text] : fields) {
        texts.setFieldText(field, text);
    }
    TraceCanvas trace;
    ChartRun run;
    // The one trace serves as both of the run's outputs, so what goes to either lands in a single
    // text in the order it came.
    run.failure = runChart(chart, texts, trace, trace, vars);
    // Recorded before the text is taken, so the trace of a failed run includes its failure.
    if (run.failure) {
        trace.recordFailure(*run.failure);
    }
    run.trace = trace.text();
    run.vars = vars;
    return run;
}

inline ChartRun runChartWith(ChartHandler handler,
                             const std::vector<std::pair<Field, std::string>>& fields = {},
                             WorkingVariables vars = {}) {
    return runChartWith(chartOf(handler), fields, vars);
}

// The prologue's lines for a title, caption set and scale colour.
inline std::vector<std::string> prologueLines(const std::string& captions, const std::string& title,
                                              int scaleColor) {
    // The order is that of drawing. The frame starts at (350, 18), goes round a square of 650
    // pixels and closes where it began; the scale colour comes last, ready for what follows.
    // Captions are pasted as they are, so they must already carry their quotes, while the title is
    // quoted here.
    return {"Captions " + captions,
            "FillRect 335 3 1015 683",
            "TextOut 350 4 " + quotedText(title),
            "MoveTo 350 18",
            "PenColor 100",
            "PenWidth 1",
            "LineTo 1000 18",
            "LineTo 1000 668",
            "LineTo 350 668",
            "LineTo 350 18",
            "PenWidth 1",
            "PenColor " + std::to_string(scaleColor)};
}

inline const std::string kCaptionsA = R"("10" "-150" "150" "recommend: N/A")";
inline const std::string kCaptionsB = R"("N/A" "N/A" "N/A" "recommend: N/A")";
inline const std::string kCaptionsC = R"("10" "-150" "150" "recommend: 60")";

} // namespace nomogram::testing
