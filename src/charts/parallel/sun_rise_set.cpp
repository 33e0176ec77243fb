#include "charts/chart_handlers.h"

namespace nomogram {

// Not drawn yet: the button does nothing.
void sunRiseSetClick(ChartContext& /*ctx*/) {}

} // namespace nomogram
