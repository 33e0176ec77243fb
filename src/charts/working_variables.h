#pragma once

#include <cstdint>

namespace nomogram {

// The geometry the charts share. It lives as long as the window, starts at zero and keeps its
// values between charts; every chart assigns what it reads before reading it.
struct WorkingVariables {
    // Parallel-scale charts.
    std::int32_t yBase = 0;
    std::int32_t xLeft = 0;
    std::int32_t xCenter = 0;
    std::int32_t xRight = 0;
    std::int32_t mLeft = 0;
    std::int32_t mCenter = 0;
    std::int32_t mRight = 0;
    std::int32_t gapLeft = 0;
    std::int32_t gapRight = 0;
    std::int32_t iLeft = 0;
    std::int32_t iCenter = 0;
    std::int32_t iRight = 0;
    float vLeft = 0.0F;
    float vCenter = 0.0F;
    float vRight = 0.0F;

    // Z and angled charts.
    float modLeft = 0.0F;
    float modRight = 0.0F;
    float modCenter = 0.0F;
    std::int32_t rightBase = 0;
    std::int32_t diagLeftY = 0;
    std::int32_t diagRightY = 0;
    float diagLength = 0.0F;
    float diagPos = 0.0F;

    friend bool operator==(const WorkingVariables&, const WorkingVariables&) = default;
};

} // namespace nomogram
