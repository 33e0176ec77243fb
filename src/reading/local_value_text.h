#pragma once

#include "charts/chart_relation.h"

#include <string>

namespace nomogram {

// A value as a reader is shown it: as valueText writes it, with the decimal separator of the
// chart's labels.
std::string localValueText(Extended v, Unit unit = Unit::Number);

} // namespace nomogram
