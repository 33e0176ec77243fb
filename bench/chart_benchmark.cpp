// Times every chart with the default fields: its operations recorded as a trace, the same chart
// drawn onto the raster, and its PNG and SVG files; and beside them each kind of dial's template,
// made and written as SVG and as PDF. (Whole processes: scripts/benchmark.sh.)
#include "canvas/raster_canvas.h"
#include "canvas/trace_canvas.h"
#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "click/run_chart.h"
#include "dial/dial_format.h"
#include "dial/dial_template.h"
#include "drawing/prologue.h"
#include "output/chart_images.h"
#include "text/format_fixed.h"

#include <benchmark/benchmark.h>

#include <string>

namespace nomogram {
namespace {

void chartOperations(benchmark::State& state, const ChartEntry* chart) {
    const FieldTexts fields;
    for (auto _ : state) {
        TraceCanvas trace;
        WorkingVariables vars;
        benchmark::DoNotOptimize(runChart(*chart, fields, trace, trace, vars));
        benchmark::DoNotOptimize(trace.text().size());
    }
}

void chartRaster(benchmark::State& state, const ChartEntry* chart) {
    const FieldTexts fields;
    NoRecommendationLabels display;
    RgbImage area(kAreaSize, kAreaSize, kOpaqueWhite);
    RasterCanvas canvas(area, kAreaLeft, kAreaTop);
    for (auto _ : state) {
        WorkingVariables vars;
        benchmark::DoNotOptimize(runChart(*chart, fields, display, canvas, vars));
    }
}

void chartSvg(benchmark::State& state, const ChartEntry* chart) {
    const ChartClick click(*chart);
    for (auto _ : state) {
        benchmark::DoNotOptimize(renderSvg(click).bytes.size());
    }
}

void chartPng(benchmark::State& state, const ChartEntry* chart) {
    const ChartClick click(*chart);
    for (auto _ : state) {
        benchmark::DoNotOptimize(renderPng(click).bytes.size());
    }
}

// A template at latitude 40° at the size that fills A4, as `nomogram dial KIND` makes it.
void dialTemplate(benchmark::State& state, const DialKindEntry* kind, DialFormat format) {
    DialDesign design;
    design.site = {kind->kind, 40, 30, Facing::East};
    for (auto _ : state) {
        const auto made = makeDialTemplate(design);
        benchmark::DoNotOptimize(dialFormat(format).write(std::get<DialTemplate>(made)).size());
    }
}

void registerBenchmarks() {
    for (const ChartEntry& chart : allCharts()) {
        const std::string name(chart.controlName);
        benchmark::RegisterBenchmark(("operations/" + name).c_str(), chartOperations, &chart);
        benchmark::RegisterBenchmark(("raster/" + name).c_str(), chartRaster, &chart);
        benchmark::RegisterBenchmark(("png/" + name).c_str(), chartPng, &chart);
        benchmark::RegisterBenchmark(("svg/" + name).c_str(), chartSvg, &chart);
    }
    for (const DialKindEntry& kind : dialKinds()) {
        for (const DialFormatEntry& format : dialFormats()) {
            benchmark::RegisterBenchmark(
                ("dial-" + std::string(format.name) + "/" + std::string(kind.name)).c_str(),
                dialTemplate, &kind, format.format);
        }
    }
}

} // namespace
} // namespace nomogram

int main(int argc, char* argv[]) {
    nomogram::readDecimalSeparatorFromLocale();
    benchmark::Initialize(&argc, argv);
    nomogram::registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
