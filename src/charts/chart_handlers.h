#pragma once

#include "charts/chart_registry.h"

#include <stdexcept>
#include <string_view>

namespace nomogram {

// The charts' handlers by their former names, looked up in the registry, for the tests that still
// call a handler by name; the handlers themselves are private to their charts' files.
inline ChartHandler registeredHandler(std::string_view controlName) {
    const ChartEntry* chart = findChart(controlName);
    if (chart == nullptr) {
        throw std::logic_error("no chart of that name");
    }
    return chart->handler;
}

inline const ChartHandler testType1Click = registeredHandler("testType1");
inline const ChartHandler hdialClick = registeredHandler("hdial");
inline const ChartHandler vdialClick = registeredHandler("vdial");
inline const ChartHandler sunRiseSetClick = registeredHandler("sunRiseSet");
inline const ChartHandler mPdialClick = registeredHandler("mPdial");
inline const ChartHandler vdecSDClick = registeredHandler("vdecSD");
inline const ChartHandler vdecSHClick = registeredHandler("vdecSH");
inline const ChartHandler vdecDLClick = registeredHandler("vdecDL");
inline const ChartHandler anaXYClick = registeredHandler("anaXY");
inline const ChartHandler anaGnomonClick = registeredHandler("anaGnomon");
inline const ChartHandler testType2Click = registeredHandler("testType2");
inline const ChartHandler mPdial2Click = registeredHandler("mPdial2");
inline const ChartHandler testType3Click = registeredHandler("testType3");
inline const ChartHandler hdial3Click = registeredHandler("hdial3");
inline const ChartHandler testType4Click = registeredHandler("testType4");

} // namespace nomogram
