/*
 * Computes the exact answers of the charts' relations and the scale functions, all in Extended.
 * Angles given in degrees or hours are turned into radians before a sine, cosine or tangent is
 * taken. Undefined cases are met in two ways: diagonal and diameterOfValue divide through ratio
 * and may return an infinity or NaN, while angleOf and calendarDistance return no answer.
 */
#include "charts/exact_functions.h"
#include "numerics/arctangent.h"
#include "numerics/logarithm.h"
#include "numerics/trigonometry.h"

#include <limits>

namespace nomogram::exact {

Extended radians(Extended degrees) {
    return degrees * kPi / 180;
}

Extended degrees(Extended radians) {
    return radians * 180 / kPi;
}

Extended hourRadians(Extended hours) {
    return hours * kPi / 12;
}

Extended ratio(Extended a, Extended b) {
    // Only the sign of a chooses the infinity: -1 / 0 gives minus infinity, and the sign of a zero
    // b is not looked at.
    if (b == 0) {
        const double infinity = std::numeric_limits<double>::infinity();
        return a == 0 ? Extended(std::numeric_limits<double>::quiet_NaN())
                      : Extended(extendedSignbit(a) ? -infinity : infinity);
    }
    return a / b;
}

Extended linear(Extended v, const WorkingVariables&) {
    return v;
}

Extended logOf(Extended v, const WorkingVariables&) {
    return extendedLog10(v);
}

Extended logSin(Extended v, const WorkingVariables&) {
    return extendedLog10(extendedSin(radians(v)));
}

Extended logCos(Extended v, const WorkingVariables&) {
    return extendedLog10(extendedCos(radians(v)));
}

Extended logTan(Extended v, const WorkingVariables&) {
    return extendedLog10(extendedTan(radians(v)));
}

Extended logTanHours(Extended v, const WorkingVariables&) {
    return extendedLog10(extendedTan(hourRadians(v)));
}

Extended logCosHours(Extended v, const WorkingVariables&) {
    return extendedLog10(extendedCos(hourRadians(v)));
}

Extended diagonal(Extended c, const WorkingVariables& vars) {
    // A zero modLeft cannot divide, so c itself is returned. Otherwise modRight 300, modLeft 100
    // and c = 1 give 1 / (3 + 1) = 0.25.
    if (vars.modLeft == 0) {
        return c;
    }
    return ratio(c, static_cast<Extended>(vars.modRight) / vars.modLeft + c);
}

Extended chordOfValue(Extended g, const WorkingVariables&) {
    return extendedAtan(g);
}

Extended diameterOfValue(Extended c, const WorkingVariables&) {
    return ratio(1, 1 + c);
}

Answer angleOf(Extended y, Extended x) {
    if (extendedFabs(y) < kZero && extendedFabs(x) < kZero) {
        return std::nullopt;
    }
    return degrees(extendedAtan2(y, x));
}

Answer hourLineAngle(Extended factor, Extended hours) {
    // Sine and cosine go in separately, not as one tangent, which keeps the quadrant: factor 0.5
    // at 8 hours gives about 0.433 and -0.5, hence 139°, where a plain arctangent of the quotient
    // would give -41°.
    return angleOf(factor * extendedSin(hourRadians(hours)), extendedCos(hourRadians(hours)));
}

Answer horizontalDial(Extended latitude, Extended hours) {
    return hourLineAngle(extendedSin(radians(latitude)), hours);
}

Answer calendarDistance(Extended declination, Extended hours) {
    const Extended c = extendedCos(hourRadians(hours));
    if (extendedFabs(c) < kZero) {
        return std::nullopt;
    }
    return extendedTan(radians(declination)) / c;
}

} // namespace nomogram::exact
