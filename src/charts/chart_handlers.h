#pragma once

#include "charts/chart_context.h"

namespace nomogram {

// One click handler per chart button. A handler that fails throws ChartFailure at the failing
// step, leaving what it drew.
void testType1Click(ChartContext& ctx);
void hdialClick(ChartContext& ctx);
void vdialClick(ChartContext& ctx);
void sunRiseSetClick(ChartContext& ctx);
void mPdialClick(ChartContext& ctx);
void vdecSDClick(ChartContext& ctx);
void vdecSHClick(ChartContext& ctx);
void vdecDLClick(ChartContext& ctx);
void anaXYClick(ChartContext& ctx);
void anaGnomonClick(ChartContext& ctx);
void testType2Click(ChartContext& ctx);
void mPdial2Click(ChartContext& ctx);
void testType3Click(ChartContext& ctx);
void hdial3Click(ChartContext& ctx);
void testType4Click(ChartContext& ctx);

} // namespace nomogram
