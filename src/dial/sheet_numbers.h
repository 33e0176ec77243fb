#pragma once

#include "numerics/extended.h"

#include <string>

namespace nomogram {

// A coordinate of a template's file, in its unit (mm in the SVG, points in the PDF), with three
// decimals and a point whatever the locale: a micrometre is finer than any cutter.
std::string coordinateText(Extended value);

} // namespace nomogram
