#include "charts/chart_handlers.h"

namespace nomogram {

// Not drawn yet: the button does nothing.
void vdecSDClick(ChartContext& /*ctx*/) {}

} // namespace nomogram
