// Times a click of each chart's button in the window until the window has painted the chart: the
// chart drawn on the raster, its recommendations shown and the drawing area repainted, on the
// offscreen platform (the screen's own copy of the window is left out, as the browser's is for
// the page).
#include "charts/chart_registry.h"
#include "text/format_fixed.h"
#include "window/tform1.h"

#include <QApplication>
#include <QStandardPaths>
#include <QString>
#include <QTest>
#include <benchmark/benchmark.h>

#include <string>

namespace nomogram {
namespace {

void windowClick(benchmark::State& state, TForm1* form, const ChartEntry* chart) {
    auto* button = form->findChild<QWidget*>(QString::fromUtf8(
        chart->controlName.data(), static_cast<qsizetype>(chart->controlName.size())));
    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton);
        form->repaint();
    }
}

} // namespace
} // namespace nomogram

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Whatever the window keeps goes to a folder of its own, not the user's.
    QStandardPaths::setTestModeEnabled(true);
    nomogram::readDecimalSeparatorFromLocale();
    QApplication application(argc, argv);
    nomogram::TForm1 form;
    form.show();
    benchmark::Initialize(&argc, argv);
    for (const nomogram::ChartEntry& chart : nomogram::allCharts()) {
        benchmark::RegisterBenchmark(("click/" + std::string(chart.controlName)).c_str(),
                                     nomogram::windowClick, &form, &chart)
            ->UseRealTime();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
