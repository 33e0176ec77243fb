#pragma once

#include "charts/chart_relation.h"
#include "reading/geometry.h"

#include <string>
#include <string_view>

namespace nomogram {

// "°" after degrees, " h" after hours, nothing after a pure number.
std::string_view unitSuffix(Unit unit);

// A value in at most six significant digits with a point for decimals, whatever the locale,
// and the unit's suffix: "32.7336°", "4.8151 h", "0.515".
std::string valueText(long double v, Unit unit = Unit::Number);

// "left", "center" or "right".
std::string_view roleName(ScaleRole role);

// A point of the drawing as "(960, 343)", its coordinates written as valueText writes them.
std::string pointText(Point p);

} // namespace nomogram
