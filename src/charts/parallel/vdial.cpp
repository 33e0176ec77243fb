#include "charts/chart_handlers.h"

namespace nomogram {

// Not drawn yet: the button does nothing.
void vdialClick(ChartContext& /*ctx*/) {}

} // namespace nomogram
