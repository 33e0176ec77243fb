#pragma once

#include "charts/chart_context.h"

namespace nomogram {

// One of the three lines of an angled chart, from the zero point O at (xLeft, yDisp), leaning up
// at `angle` radians counter-clockwise from the horizontal to the right. The right line's ticks
// cross it and its labels stand below it; the others' ticks and labels are on their left.
struct Ray {
    ScaleRole role;
    float WorkingVariables::*modulus;
    Extended angle;
    bool ticksAcross;
};

// Graduations 0 to 20, counted with iRight and vRight, labelled to 10, at 15 and at 20; the axis
// from O, and the scale's own caption, as its chart's entry names it, 30 pixels above the far
// end.
void drawRay(ChartContext& ctx, const Ray& ray);

} // namespace nomogram
