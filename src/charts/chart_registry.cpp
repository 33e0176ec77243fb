/*
 * Gathers the chart entries into one array and looks them up by control name. findChart searches
 * what allCharts returns, so a new chart needs both a declaration here and a place in the array,
 * whose length follows from its initialisers.
 */
#include "charts/chart_registry.h"

#include "text/ascii_case.h"

#include <algorithm>
#include <array>

namespace nomogram {

// Each chart's entry, defined in the chart's own file.
extern const ChartEntry kHdialChart;
extern const ChartEntry kVdialChart;
extern const ChartEntry kMPdialChart;
extern const ChartEntry kSunRiseSetChart;
extern const ChartEntry kVdecSDChart;
extern const ChartEntry kVdecSHChart;
extern const ChartEntry kVdecDLChart;
extern const ChartEntry kMPdial2Chart;
extern const ChartEntry kTestType1Chart;
extern const ChartEntry kTestType2Chart;
extern const ChartEntry kTestType4Chart;
extern const ChartEntry kTestType3Chart;
extern const ChartEntry kHdial3Chart;
extern const ChartEntry kAnaXYChart;
extern const ChartEntry kAnaGnomonChart;

// The array is static, so the span, and the pointers findChart takes from it, stay valid after the
// call. They point at copies: an entry found by name has another address than the constant it came
// from, so compare entries by name.
std::span<const ChartEntry> allCharts() {
    // Copied on first use, when every entry, a constant, is in place.
    static const std::array charts{
        kHdialChart,     kVdialChart,     kMPdialChart,  kSunRiseSetChart, kVdecSDChart,
        kVdecSHChart,    kVdecDLChart,    kMPdial2Chart, kTestType1Chart,  kTestType2Chart,
        kTestType4Chart, kTestType3Chart, kHdial3Chart,  kAnaXYChart,      kAnaGnomonChart,
    };
    return charts;
}

const ChartEntry* findChart(std::string_view controlName) {
    const std::span<const ChartEntry> charts = allCharts();
    // The first match wins, so two control names must differ by more than case.
    const auto found = std::find_if(charts.begin(), charts.end(), [&](const ChartEntry& entry) {
        return sameIgnoringCase(entry.controlName, controlName);
    });
    return found == charts.end() ? nullptr : &*found;
}

} // namespace nomogram
