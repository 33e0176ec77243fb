#pragma once

#include "reading/chart_relations.h"

#include <string>

namespace nomogram {

// A value in at most six significant digits with a point for decimals, whatever the locale,
// and the unit's suffix: "32.7336°", "4.8151 h", "0.515".
std::string valueText(long double v, Unit unit = Unit::Number);

} // namespace nomogram
