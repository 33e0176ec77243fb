#include "charts/chart_handlers.h"

namespace nomogram {

// Not drawn yet: the button does nothing.
void mPdial2Click(ChartContext& /*ctx*/) {}

} // namespace nomogram
