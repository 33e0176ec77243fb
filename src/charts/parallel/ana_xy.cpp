#include "charts/chart_handlers.h"

namespace nomogram {

// Not drawn yet: the button does nothing.
void anaXYClick(ChartContext& /*ctx*/) {}

} // namespace nomogram
