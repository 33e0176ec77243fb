// Times every chart with the default fields: its operations recorded as a trace, the same chart
// drawn onto the raster, its SVG output, and the whole `nomogram render` process.
#include "app/chart_export.h"
#include "canvas/raster_canvas.h"
#include "canvas/trace_canvas.h"
#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "click/run_chart.h"
#include "drawing/format_fixed.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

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
    QImage image(1035, 698, QImage::Format_RGB32);
    image.fill(Qt::white);
    RasterCanvas canvas(image);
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

// One whole process, from start to exit. (Its peak memory is measured by scripts/benchmark.sh:
// a child spawned from this large process would be charged with this process's own size.)
void renderProcess(benchmark::State& state, std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start nomogram");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("nomogram render failed");
            return;
        }
    }
}

void registerBenchmarks() {
    for (const ChartEntry& chart : allCharts()) {
        const std::string name(chart.controlName);
        benchmark::RegisterBenchmark(("operations/" + name).c_str(), chartOperations, &chart);
        benchmark::RegisterBenchmark(("raster/" + name).c_str(), chartRaster, &chart);
        benchmark::RegisterBenchmark(("svg/" + name).c_str(), chartSvg, &chart);
    }
    for (const char* format : {"ops", "png", "svg"}) {
        benchmark::RegisterBenchmark(
            (std::string("process/render_hdial_") + format).c_str(), renderProcess,
            std::vector<std::string>{NOMOGRAM_BINARY, "render", "hdial", "--format", format, "-o",
                                     "/dev/null"})
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    }
}

} // namespace
} // namespace nomogram

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    nomogram::readDecimalSeparatorFromLocale();
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    nomogram::registerBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
