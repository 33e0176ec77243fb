#pragma once

#include "charts/chart_relation.h"
#include "drawing/geometry.h"
#include "numerics/extended.h"

#include <string>
#include <string_view>

namespace nomogram {

// "°" after degrees, " h" after hours, nothing after a pure number.
std::string_view unitSuffix(Unit unit);

// A value in at most six significant digits with a point for decimals, whatever the locale,
// and the unit's suffix: "32.7336°", "4.8151 h", "0.515".
std::string valueText(Extended v, Unit unit = Unit::Number);

// The value with all the digits it takes to be told from every other number (the shortest text
// that reads back as the same value: 50.0000001 stays 50.0000001, not 50) and the unit's suffix,
// for a value the user gave, quoted back.
std::string exactValueText(Extended v, Unit unit = Unit::Number);

// A scale's caption before a text about it: "Latitude: 40°", also for a caption that ends in a
// colon already ("Latitude:", "SD:").
std::string labelled(std::string_view caption, std::string_view text);

// "left", "center" or "right".
std::string_view roleName(ScaleRole role);

// A point of the drawing as "(960, 343)", its coordinates written as valueText writes them.
std::string pointText(Point p);

} // namespace nomogram
