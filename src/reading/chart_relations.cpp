#include "reading/chart_relations.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace nomogram {
namespace {

using Answer = std::optional<long double>;

// The exact answers use pi itself, not the rounded values the drawings take.
constexpr long double kPi = std::numbers::pi_v<long double>;

long double radians(long double degrees) {
    return degrees * kPi / 180;
}

long double degrees(long double radians) {
    return radians * 180 / kPi;
}

// Hours from noon to radians, 15° an hour.
long double hourRadians(long double hours) {
    return hours * kPi / 12;
}

// Below this a cosine is taken as zero: the hour is six hours from noon.
constexpr long double kZero = 1e-12L;

// a / b, where b = 0 gives an infinite (or, for 0 / 0, undefined) ratio without dividing by
// zero: a scale function between two graduations may pass through a pole, and the reading then
// falls back on the values themselves.
long double ratio(long double a, long double b) {
    if (b == 0) {
        return a == 0 ? std::numeric_limits<long double>::quiet_NaN()
                      : std::copysign(std::numeric_limits<long double>::infinity(), a);
    }
    return a / b;
}

// ---- Scale functions, of degrees or, where the name says Hours, of hours from noon. F only
// needs to be an affine function of the drawn position, so a scale graduated by −log10 f takes
// log10 f.

long double linear(long double v, const WorkingVariables&) {
    return v;
}
long double logOf(long double v, const WorkingVariables&) {
    return std::log10(v);
}
long double logSin(long double v, const WorkingVariables&) {
    return std::log10(std::sin(radians(v)));
}
long double logCos(long double v, const WorkingVariables&) {
    return std::log10(std::cos(radians(v)));
}
long double logTan(long double v, const WorkingVariables&) {
    return std::log10(std::tan(radians(v)));
}
long double logCot(long double v, const WorkingVariables&) {
    return std::log10(ratio(1, std::tan(radians(v))));
}
long double logCosec(long double v, const WorkingVariables&) {
    return std::log10(ratio(1, std::sin(radians(v))));
}
long double logTanHours(long double v, const WorkingVariables&) {
    return std::log10(std::tan(hourRadians(v)));
}
long double logCosHours(long double v, const WorkingVariables&) {
    return std::log10(std::cos(hourRadians(v)));
}
long double logSecHours(long double v, const WorkingVariables&) {
    return std::log10(ratio(1, std::cos(hourRadians(v))));
}
long double tanDegrees(long double v, const WorkingVariables&) {
    return std::tan(radians(v));
}
long double cosHours(long double v, const WorkingVariables&) {
    return std::cos(hourRadians(v));
}

// A Z chart's diagonal divides its length in the ratio C : modRight / modLeft.
long double diagonal(long double c, const WorkingVariables& vars) {
    if (vars.modLeft == 0) {
        return c;
    }
    return ratio(c, static_cast<long double>(vars.modRight) / vars.modLeft + c);
}

// A circle scale places g(v) where the chord from the diameter's left end leans at arctan g; the
// point runs round the circle evenly with that angle.
long double chordOfValue(long double v, const WorkingVariables&) {
    return std::atan(v);
}
long double chordOfSine(long double v, const WorkingVariables&) {
    return std::atan(std::sin(radians(v)));
}
// g = tan(15° × H): the chord's angle is the hour angle itself, which runs on evenly past 90°
// where its tangent changes sign at six hours.
long double chordOfHour(long double v, const WorkingVariables&) {
    return v;
}

// The diameter places c at d / (1 + c) from its left end.
long double diameterOfValue(long double v, const WorkingVariables&) {
    return ratio(1, 1 + v);
}
long double diameterOfTangent(long double v, const WorkingVariables&) {
    return ratio(1, 1 + std::tan(radians(v)));
}

// ---- Answers.

Answer sum(long double l, long double r) {
    return l + r;
}

Answer product(long double l, long double r) {
    return l * r;
}

Answer quotient(long double l, long double r) {
    if (r == 0) {
        return std::nullopt;
    }
    return l / r;
}

// 1/C = 1/L + 1/R, with C = 0 where L or R is 0.
Answer harmonic(long double l, long double r) {
    if (l + r == 0) {
        return std::nullopt;
    }
    return l * r / (l + r);
}

// The angle H of an hour line with tan H = factor × tan(15° × hours), taken on past 90° at six
// hours.
long double hourLineAngle(long double factor, long double hours) {
    return degrees(std::atan2(factor * std::sin(hourRadians(hours)), std::cos(hourRadians(hours))));
}

// tan H = sin φ × tan(15° × t).
Answer horizontalDial(long double latitude, long double hours) {
    return hourLineAngle(std::sin(radians(latitude)), hours);
}

// tan H = cos φ × tan(15° × t).
Answer verticalDial(long double latitude, long double hours) {
    return hourLineAngle(std::cos(radians(latitude)), hours);
}

// cos(15° × H) = tan φ × tan δ; no answer where the product passes 1 (the sun does not set).
Answer sunriseHour(long double latitude, long double declination) {
    const long double c = std::tan(radians(latitude)) * std::tan(radians(declination));
    if (!(std::fabs(c) <= 1)) {
        return std::nullopt;
    }
    return std::acos(c) * 12 / kPi;
}

// u = tan δ / cos(15° × H); no answer at six hours.
Answer calendarDistance(long double declination, long double hours) {
    const long double c = std::cos(hourRadians(hours));
    if (std::fabs(c) < kZero) {
        return std::nullopt;
    }
    return std::tan(radians(declination)) / c;
}

Answer calendarDistanceHourFirst(long double hours, long double declination) {
    return calendarDistance(declination, hours);
}

// tan SD = sin D / tan φ, D the wall's declination.
Answer declinerSD(long double latitude, long double wall) {
    return degrees(std::atan2(std::sin(radians(wall)) * std::cos(radians(latitude)),
                              std::sin(radians(latitude))));
}

// sin SH = cos φ × cos D.
Answer declinerSH(long double latitude, long double wall) {
    const long double s = std::cos(radians(latitude)) * std::cos(radians(wall));
    return degrees(std::asin(std::clamp(s, -1.0L, 1.0L)));
}

// tan DL = tan D / sin φ.
Answer declinerDL(long double latitude, long double wall) {
    return degrees(
        std::atan2(std::sin(radians(wall)), std::cos(radians(wall)) * std::sin(radians(latitude))));
}

// Y = sin φ × cos(15° × H), the hour point's distance from the east-west line.
Answer analemmaticY(long double latitude, long double hours) {
    return std::sin(radians(latitude)) * std::cos(hourRadians(hours));
}

// Z = cos φ × tan δ, the gnomon's place on the north-south line.
Answer analemmaticZ(long double latitude, long double declination) {
    return std::cos(radians(latitude)) * std::tan(radians(declination));
}

constexpr ScaleRule kLinear{linear, Unit::Number};

// Per chart: the relation, its answer, then the left, center and right scales' functions and
// units.

const std::array kRelations{
    ChartRelation{"testType1", "C = L + R", sum, kLinear, kLinear, kLinear},
    ChartRelation{"hdial",
                  "tan H = sin φ × tan(15° × t)",
                  horizontalDial,
                  {logSin, Unit::Degrees},
                  {logTan, Unit::Degrees},
                  {logTanHours, Unit::Hours}},
    ChartRelation{"vdial",
                  "tan H = cos φ × tan(15° × t)",
                  verticalDial,
                  {logCos, Unit::Degrees},
                  {logTan, Unit::Degrees},
                  {logTanHours, Unit::Hours}},
    ChartRelation{"sunRiseSet",
                  "cos(15° × H) = tan φ × tan δ",
                  sunriseHour,
                  {logTan, Unit::Degrees},
                  {logCosHours, Unit::Hours},
                  {logTan, Unit::Degrees}},
    ChartRelation{"mPdial",
                  "u = tan δ / cos(15° × H)",
                  calendarDistanceHourFirst,
                  {logSecHours, Unit::Hours},
                  {logOf, Unit::Number},
                  {logTan, Unit::Degrees}},
    ChartRelation{"vdecSD",
                  "tan SD = sin D / tan φ",
                  declinerSD,
                  {logCot, Unit::Degrees},
                  {logTan, Unit::Degrees},
                  {logSin, Unit::Degrees}},
    ChartRelation{"vdecSH",
                  "sin SH = cos φ × cos D",
                  declinerSH,
                  {logCos, Unit::Degrees},
                  {logSin, Unit::Degrees},
                  {logCos, Unit::Degrees}},
    ChartRelation{"vdecDL",
                  "tan DL = tan D / sin φ",
                  declinerDL,
                  {logCosec, Unit::Degrees},
                  {logTan, Unit::Degrees},
                  {logTan, Unit::Degrees}},
    ChartRelation{"anaXY",
                  "Y = sin φ × cos(15° × H)",
                  analemmaticY,
                  {logSin, Unit::Degrees},
                  {logOf, Unit::Number},
                  {logCosHours, Unit::Hours}},
    ChartRelation{"anaGnomon",
                  "Z = cos φ × tan δ",
                  analemmaticZ,
                  {logCos, Unit::Degrees},
                  {logOf, Unit::Number},
                  {logTan, Unit::Degrees}},
    ChartRelation{"testType2", "C = L / R", quotient, kLinear, {diagonal, Unit::Number}, kLinear},
    ChartRelation{"mPdial2",
                  "u = tan δ / cos(15° × H)",
                  calendarDistance,
                  {tanDegrees, Unit::Degrees},
                  {diagonal, Unit::Number},
                  {cosHours, Unit::Hours}},
    ChartRelation{"testType3",
                  "C = L × R",
                  product,
                  {chordOfValue, Unit::Number},
                  {diameterOfValue, Unit::Number},
                  {chordOfValue, Unit::Number}},
    ChartRelation{"hdial3",
                  "tan α = sin φ × tan(15° × H)",
                  horizontalDial,
                  {chordOfSine, Unit::Degrees},
                  {diameterOfTangent, Unit::Degrees},
                  {chordOfHour, Unit::Hours}},
    ChartRelation{"testType4", "1/C = 1/L + 1/R", harmonic, kLinear, kLinear, kLinear},
};

} // namespace

std::string_view unitSuffix(Unit unit) {
    switch (unit) {
    case Unit::Degrees:
        return "°";
    case Unit::Hours:
        return " h";
    case Unit::Number:
        break;
    }
    return "";
}

const ScaleRule& ChartRelation::rule(ScaleRole role) const {
    switch (role) {
    case ScaleRole::Left:
        return left;
    case ScaleRole::Right:
        return right;
    case ScaleRole::Center:
        break;
    }
    return center;
}

ScaleFunction ChartRelation::function(ScaleRole role, const WorkingVariables& vars) const {
    const auto f = rule(role).function;
    return [f, vars](long double v) { return f(v, vars); };
}

std::span<const ChartRelation> allRelations() {
    return kRelations;
}

const ChartRelation* findRelation(std::string_view controlName) {
    const auto found = std::ranges::find(kRelations, controlName, &ChartRelation::controlName);
    return found == kRelations.end() ? nullptr : &*found;
}

} // namespace nomogram
