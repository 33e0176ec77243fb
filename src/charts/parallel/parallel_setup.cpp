/*
 * Derives a chart's line positions and moduli from two input fields and a row of constants,
 * keeping mLeft to mRight as gapLeft is to gapRight, up to integer division.
 */
#include "charts/parallel/parallel_setup.h"

#include "drawing/arithmetic.h"

namespace nomogram {

void parallelSetup(ChartContext& ctx, const ParallelSetupRow& row) {
    WorkingVariables& v = ctx.vars;
    v.xLeft = 50;
    v.xCenter = 200;
    const std::int32_t bValue = ctx.read(Field::bValue);
    v.xRight = wrapAdd(wrapAdd(v.xCenter, row.extraRight), bValue);
    std::int32_t factor = row.mRightFactor;
    if (row.factorHeldInMLeft) {
        // Held only for now; mLeft gets its final value from the gaps below.
        v.mLeft = row.mRightFactor;
        factor = wrapMul(v.mLeft, row.heldFactorTimes);
    }
    const std::int32_t mRvalue = ctx.read(Field::mRvalue);
    v.mRight = intDiv(wrapMul(wrapAdd(mRvalue, row.mRvalueOffset), factor), 10);
    v.gapLeft = wrapSub(v.xCenter, v.xLeft);
    v.gapRight = wrapSub(v.xRight, v.xCenter);
    v.yBase = row.yBase;
    // Needs mRight and both gaps. With mRight 180 and gaps of 150 each, mLeft is 180 and mCenter
    // 180 × 180 / 360 = 90.
    v.mLeft = intDiv(wrapMul(v.mRight, v.gapLeft), v.gapRight);
    v.mCenter = intDiv(wrapMul(v.mLeft, v.mRight), wrapAdd(v.mLeft, v.mRight));
}

} // namespace nomogram
