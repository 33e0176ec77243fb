#pragma once

#include "dial/dial_template.h"

#include <string>

namespace nomogram {

// The template as an SVG document at true size: the sheet's width and height in mm, one user
// unit a millimetre, no other scaling. The lines are grouped by ink, each group a layer a laser
// cutter's software can take on its own: "cut" red (#ff0000), "etch" blue (#0000ff), and "text"
// black (#000000) with the scale bar. Each named line carries its name as data-name.
std::string dialSvg(const DialTemplate& dial);

} // namespace nomogram
