#pragma once

#include "dial/dial_drawing.h"
#include "dial/dial_site.h"

namespace nomogram {

// The plates and gnomons of the dials, each drawn for the site as it stands in the northern
// hemisphere (the template mirrors a southern one), the dial's centre at (0, 0) of the sheet and
// its lines ending on a rectangle with the labels in a band around it; the plate's outline is
// cut.

// Horizontal, vertical and declining dials: hour lines from the centre, `length` mm to the plate's
// edge, the noon line vertical (upward on a horizontal dial, downward on the vertical ones), the
// centre and the style's foot marked, and a declining dial's substyle.
Drawing radialPlate(const DialSite& site, Extended length, int every);

// Polar and meridian dials: parallel hour lines at d = G × tan t from the substyle, G the
// style's height (`height`): a polar dial's noon line is vertical; a meridian dial's lines are
// drawn as they lie on the wall, rising toward the pole at the latitude's angle.
Drawing parallelPlate(const DialSite& site, Extended height, int every);
// The length of a polar or meridian dial's style, which its fin is cut to.
Extended parallelStyleLength(const DialSite& site, Extended height);

// Analemmatic dials: the ellipse of half-width `halfWidth`, the hour points on it, the noon line
// with the date scale for the movable gnomon (the month starts), the pole upward.
Drawing analemmaticPlate(const DialSite& site, Extended halfWidth, int every);

// The gnomon of a horizontal, vertical or declining dial as a right triangle to cut: its base on
// the substyle from the dial's centre, the angle `angle` (degrees) at the centre, the style
// (hypotenuse) `styleLength` mm long. The base's end is the style's foot.
Drawing gnomonTriangle(Extended angle, Extended styleLength);
// How far the style's foot lies from the centre.
Extended styleFootDistance(Extended angle, Extended styleLength);
// The style's length on a radial plate whose hour lines are `length` long.
Extended radialStyleLength(Extended length);

// The fin of a polar or meridian dial: `length` along the substyle, its top edge the style at
// `height` above the plate.
Drawing styleFin(Extended length, Extended height);

} // namespace nomogram
