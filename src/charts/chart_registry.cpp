#include "charts/chart_registry.h"

#include "charts/chart_entries.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace nomogram {
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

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
    const auto found = std::ranges::find_if(charts, [&](const ChartEntry& entry) {
        return sameIgnoringCase(entry.controlName, controlName);
    });
    return found == charts.end() ? nullptr : &*found;
}

} // namespace nomogram
