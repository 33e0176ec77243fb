#include "charts/chart_registry.h"

#include "charts/chart_handlers.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace nomogram {
namespace {

constexpr std::array kCharts{
    ChartEntry{"hdial", hdialClick},         ChartEntry{"vdial", vdialClick},
    ChartEntry{"mPdial", mPdialClick},       ChartEntry{"sunRiseSet", sunRiseSetClick},
    ChartEntry{"vdecSD", vdecSDClick},       ChartEntry{"vdecSH", vdecSHClick},
    ChartEntry{"vdecDL", vdecDLClick},       ChartEntry{"mPdial2", mPdial2Click},
    ChartEntry{"testType1", testType1Click}, ChartEntry{"testType2", testType2Click},
    ChartEntry{"testType4", testType4Click}, ChartEntry{"testType3", testType3Click},
    ChartEntry{"hdial3", hdial3Click},       ChartEntry{"anaXY", anaXYClick},
    ChartEntry{"anaGnomon", anaGnomonClick},
};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::span<const ChartEntry> allCharts() {
    return kCharts;
}

const ChartEntry* findChart(std::string_view controlName) {
    const auto found = std::ranges::find_if(kCharts, [&](const ChartEntry& entry) {
        return sameIgnoringCase(entry.controlName, controlName);
    });
    return found == kCharts.end() ? nullptr : &*found;
}

} // namespace nomogram
