#pragma once

#include "charts/chart_context.h"

#include <cstdint>

namespace nomogram {

// The Z construction: the left scale grows downward from its zero, the right scale upward from
// rightBase, and the diagonal from the left zero to the right zero carries C = fL(L) / fR(R).
// A position is a vertical offset, drawn on row yBase + 18 + roundToPixel(p); f is the value of
// the scale function, already stored by the chart. Both read yDisp anew.

// f × modLeft + yDisp.
float leftPosition(const ChartContext& ctx, float f);
// rightBase − (f × modRight + yDisp).
float rightPosition(const ChartContext& ctx, float f);

// The diagonal's extent from its left end to its right end, taken exactly in 64 bits so that
// neither difference wraps.
std::int64_t diagonalWidth(const WorkingVariables& vars);
std::int64_t diagonalHeight(const WorkingVariables& vars);

// Assigns diagLength, the length of the diagonal from (xLeft, diagLeftY) to (xRight, diagRightY).
void measureDiagonal(WorkingVariables& vars);

// The point of C on the diagonal: x counted from the frame's left edge, y a position.
struct DiagonalPoint {
    float x;
    float y;
};

// Assigns diagPos, the distance of C from the diagonal's left end, and gives its point, which
// divides the diagonal in the ratio C : (modRight / modLeft).
DiagonalPoint diagonalPoint(WorkingVariables& vars, float c);

} // namespace nomogram
