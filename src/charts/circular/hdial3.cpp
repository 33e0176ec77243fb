#include "charts/chart_handlers.h"

namespace nomogram {

// Not drawn yet: the button does nothing.
void hdial3Click(ChartContext& /*ctx*/) {}

} // namespace nomogram
