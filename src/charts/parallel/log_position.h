#pragma once

#include "charts/chart_context.h"

#include <cstdint>

namespace nomogram {

// The position m × log10(f) + yDisp of a logarithmic scale, computed whole in extended precision
// and stored once. yDisp is read anew at each call.
float logPosition(const ChartContext& ctx, std::int32_t modulus, Extended functionValue);

// The same position with the logarithm stored to single precision before it is scaled.
float storedLogPosition(const ChartContext& ctx, std::int32_t modulus, Extended functionValue);

} // namespace nomogram
