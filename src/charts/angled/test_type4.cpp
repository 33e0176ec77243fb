#include "charts/chart_handlers.h"

namespace nomogram {

// Not drawn yet: the button does nothing.
void testType4Click(ChartContext& /*ctx*/) {}

} // namespace nomogram
