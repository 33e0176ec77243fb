#pragma once

#include "charts/chart_context.h"

#include <cstdint>

namespace nomogram {

// A type-1 chart's set-up constants: mRight = (mRvalue + mRvalueOffset) × mRightFactor div 10,
// xRight = xCenter + extraRight + bValue, yBase = Y0.
struct ParallelSetupRow {
    std::int32_t mRvalueOffset;
    std::int32_t mRightFactor;
    std::int32_t yBase;
    std::int32_t extraRight = 0;
    // Some charts keep the factor in mLeft while they form mRight.
    bool factorHeldInMLeft = false;
    // One of them forms mRight with what mLeft holds times this, so mLeft keeps the smaller number.
    std::int32_t heldFactorTimes = 1;
};

// Reads bValue then mRvalue and assigns xLeft, xCenter, xRight, mRight, gapLeft, gapRight, yBase,
// mLeft and mCenter; "Division by zero" when gapRight or mLeft + mRight is 0.
void parallelSetup(ChartContext& ctx, const ParallelSetupRow& row);

} // namespace nomogram
