// Feeds arbitrary texts to the four fields of every chart through the same path as a click.
#include "canvas/trace_canvas.h"
#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "click/run_chart.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace nomogram;
    if (size == 0) {
        return 0;
    }
    const auto charts = allCharts();
    const ChartEntry& chart = charts[data[0] % charts.size()];
    // The rest is the four field texts, separated by newlines; missing ones keep their defaults.
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    FieldTexts fields;
    for (const Field field : kAllFields) {
        if (rest.empty()) {
            break;
        }
        const std::size_t end = rest.find('\n');
        fields.setFieldText(field, std::string(rest.substr(0, end)));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    TraceCanvas trace;
    WorkingVariables vars;
    const auto failure = runChart(chart, fields, trace, trace, vars);
    if (failure && failure->empty()) {
        std::abort(); // every failure names its cause
    }
    return 0;
}
