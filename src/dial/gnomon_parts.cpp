/*
 * Outlines the gnomon for cutting, base on y = 0 and body above it: a right triangle or a plain
 * rectangle.
 */
#include "dial/dial_plates.h"
#include "dial/plate_geometry.h"

#include "charts/exact_functions.h"
#include "numerics/trigonometry.h"

namespace nomogram {

Drawing gnomonTriangle(Extended angle, Extended styleLength) {
    const Extended radians = exact::radians(angle);
    const Extended base = styleFootDistance(angle, styleLength);
    const Extended height = styleLength * extendedSin(radians);
    Drawing gnomon;
    // Closing the outline draws the style, from the top back to the angle's corner at the origin.
    gnomon.strokes.push_back({Ink::Cut, {{0, 0}, {base, 0}, {base, -height}}, true, "gnomon"});
    gnomon.box = {0, -height, base, 0};
    return gnomon;
}

Drawing styleFin(Extended length, Extended height) {
    Drawing fin;
    fin.box = {0, -height, length, 0};
    fin.strokes.push_back(outline(fin.box, Ink::Cut, "gnomon"));
    return fin;
}

} // namespace nomogram
