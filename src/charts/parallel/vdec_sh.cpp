#include "charts/chart_handlers.h"

namespace nomogram {

// Not drawn yet: the button does nothing.
void vdecSHClick(ChartContext& /*ctx*/) {}

} // namespace nomogram
