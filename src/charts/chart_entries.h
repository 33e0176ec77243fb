/*
 * Lets a file name a chart's entry directly instead of looking it up by control name. The extern
 * matters because a const object at namespace scope is otherwise local to its own file.
 */
#pragma once

#include "charts/chart_registry.h"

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

} // namespace nomogram
