#include "charts/exact_functions.h"
#include "drawing/arctangent.h"
#include "drawing/logarithm.h"
#include "drawing/trigonometry.h"

#include <cmath>
#include <limits>

namespace nomogram::exact {

long double radians(long double degrees) {
    return degrees * kPi / 180;
}

long double degrees(long double radians) {
    return radians * 180 / kPi;
}

long double hourRadians(long double hours) {
    return hours * kPi / 12;
}

long double ratio(long double a, long double b) {
    if (b == 0) {
        return a == 0 ? std::numeric_limits<long double>::quiet_NaN()
                      : std::copysign(std::numeric_limits<long double>::infinity(), a);
    }
    return a / b;
}

long double linear(long double v, const WorkingVariables&) {
    return v;
}

long double logOf(long double v, const WorkingVariables&) {
    return extendedLog10(v);
}

long double logSin(long double v, const WorkingVariables&) {
    return extendedLog10(extendedSin(radians(v)));
}

long double logCos(long double v, const WorkingVariables&) {
    return extendedLog10(extendedCos(radians(v)));
}

long double logTan(long double v, const WorkingVariables&) {
    return extendedLog10(extendedTan(radians(v)));
}

long double logTanHours(long double v, const WorkingVariables&) {
    return extendedLog10(extendedTan(hourRadians(v)));
}

long double logCosHours(long double v, const WorkingVariables&) {
    return extendedLog10(extendedCos(hourRadians(v)));
}

long double diagonal(long double c, const WorkingVariables& vars) {
    if (vars.modLeft == 0) {
        return c;
    }
    return ratio(c, static_cast<long double>(vars.modRight) / vars.modLeft + c);
}

long double chordOfValue(long double g, const WorkingVariables&) {
    return extendedAtan(g);
}

long double diameterOfValue(long double c, const WorkingVariables&) {
    return ratio(1, 1 + c);
}

Answer angleOf(long double y, long double x) {
    if (std::fabs(y) < kZero && std::fabs(x) < kZero) {
        return std::nullopt;
    }
    return degrees(extendedAtan2(y, x));
}

Answer hourLineAngle(long double factor, long double hours) {
    return angleOf(factor * extendedSin(hourRadians(hours)), extendedCos(hourRadians(hours)));
}

Answer horizontalDial(long double latitude, long double hours) {
    return hourLineAngle(extendedSin(radians(latitude)), hours);
}

Answer calendarDistance(long double declination, long double hours) {
    const long double c = extendedCos(hourRadians(hours));
    if (std::fabs(c) < kZero) {
        return std::nullopt;
    }
    return extendedTan(radians(declination)) / c;
}

} // namespace nomogram::exact
