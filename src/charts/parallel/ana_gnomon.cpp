#include "charts/chart_handlers.h"

namespace nomogram {

// Not drawn yet: the button does nothing.
void anaGnomonClick(ChartContext& /*ctx*/) {}

} // namespace nomogram
