#include "dial/dial_angles.h"

#include "charts/chart_registry.h"
#include "charts/exact_functions.h"
#include "numerics/arctangent.h"
#include "numerics/trigonometry.h"

#include <array>
#include <stdexcept>
#include <string>

namespace nomogram {
namespace {

using exact::radians;

// The exact answer of a chart's relation; the callers only ask where it has one.
Extended answer(std::string_view chart, Extended left, Extended right) {
    const ChartEntry* entry = findChart(chart);
    const std::optional<Extended> value = entry->relation.answer(left, right);
    if (!value) {
        throw std::logic_error("no answer of " + std::string(chart));
    }
    return *value;
}

std::optional<Extended> answerIfAny(std::string_view chart, Extended left, Extended right) {
    return findChart(chart)->relation.answer(left, right);
}

Extended northern(Extended latitude) {
    return extendedFabs(latitude);
}

struct Vector {
    Extended east;
    Extended north;
    Extended up;
};

Extended dot(const Vector& a, const Vector& b) {
    return a.east * b.east + a.north * b.north + a.up * b.up;
}

// The outward normal of the dial's face in the northern site's east, north, up.
Vector faceNormal(const DialSite& site) {
    const Extended phi = radians(northern(site.latitude));
    const Extended wall = radians(site.declination);
    switch (site.kind) {
    case DialKind::Horizontal:
    case DialKind::Analemmatic:
        return {0, 0, 1};
    case DialKind::Vertical:
        return {0, -1, 0};
    case DialKind::Declining:
        return {-extendedSin(wall), -extendedCos(wall), 0};
    case DialKind::Polar:
        return {0, -extendedSin(phi), extendedCos(phi)};
    case DialKind::Meridian:
        return {site.facing == Facing::East ? Extended(1) : Extended(-1), 0, 0};
    }
    return {0, 0, 1};
}

// The sun at `hours` from noon is sin δ × toward the pole + cos δ × toward its place on the
// equator, δ its declination: the two directions, once for every declination.
struct SunDirections {
    Vector pole;
    Vector equator;
};

SunDirections sunDirections(Extended latitude, Extended hours) {
    const Extended phi = radians(latitude);
    const Extended t = exact::hourRadians(hours);
    return {
        {0, extendedCos(phi), extendedSin(phi)},
        {-extendedSin(t), -extendedSin(phi) * extendedCos(t), extendedCos(phi) * extendedCos(t)}};
}

// Every quarter degree of the sun's declination over the year, both solstices among them: its
// sine and cosine.
constexpr int kDeclinationSteps = 188;
struct SineAndCosineOf {
    Extended sine;
    Extended cosine;
};

const std::array<SineAndCosineOf, kDeclinationSteps + 1>& declinationSamples() {
    static const auto samples = [] {
        std::array<SineAndCosineOf, kDeclinationSteps + 1> table{};
        for (int step = 0; step <= kDeclinationSteps; ++step) {
            const Extended declination =
                radians(kSolsticeDeclination * (Extended(2 * step) / kDeclinationSteps - 1));
            table[static_cast<std::size_t>(step)] = {extendedSin(declination),
                                                     extendedCos(declination)};
        }
        return table;
    }();
    return samples;
}

} // namespace

Extended styleHeight(const DialSite& site) {
    return answer("vdecSH", northern(site.latitude), site.declination);
}

Extended substyleDistance(const DialSite& site) {
    // A wall facing the equator has its substyle on the noon line, also at the equator, where
    // vdecSD's and vdecDL's relations are 0 / 0.
    if (site.declination == 0) {
        return 0;
    }
    return answer("vdecSD", northern(site.latitude), site.declination);
}

Extended longitudeDifference(const DialSite& site) {
    // See substyleDistance.
    if (site.declination == 0) {
        return 0;
    }
    return answer("vdecDL", northern(site.latitude), site.declination);
}

Extended styleAngle(const DialSite& site) {
    switch (site.kind) {
    case DialKind::Horizontal:
        return northern(site.latitude);
    case DialKind::Vertical:
        return 90 - northern(site.latitude);
    case DialKind::Declining:
        return styleHeight(site);
    default:
        return 0;
    }
}

std::optional<Extended> hourLineAngle(const DialSite& site, Extended hours) {
    const Extended latitude = northern(site.latitude);
    switch (site.kind) {
    case DialKind::Horizontal:
        return answerIfAny("hdial", latitude, hours);
    case DialKind::Vertical:
        return answerIfAny("vdial", latitude, hours);
    case DialKind::Declining: {
        const Extended fromSubstyleHours = hours - longitudeDifference(site) / 15;
        const auto fromSubstyle = answerIfAny("hdial", styleHeight(site), fromSubstyleHours);
        if (!fromSubstyle) {
            return std::nullopt;
        }
        return substyleDistance(site) + *fromSubstyle;
    }
    default:
        return std::nullopt;
    }
}

bool sunlitHour(const DialSite& site, Extended hours) {
    const Vector normal = faceNormal(site);
    const SunDirections sun = sunDirections(northern(site.latitude), hours);
    const Extended poleUp = sun.pole.up;
    const Extended equatorUp = sun.equator.up;
    const Extended poleFacing = dot(sun.pole, normal);
    const Extended equatorFacing = dot(sun.equator, normal);
    for (const SineAndCosineOf& declination : declinationSamples()) {
        const Extended up = declination.sine * poleUp + declination.cosine * equatorUp;
        const Extended facing = declination.sine * poleFacing + declination.cosine * equatorFacing;
        // A sun that grazes the face on the horizon counts: a south wall's 6 o'clock lines.
        if (up > -exact::kZero && facing > -exact::kZero) {
            return true;
        }
    }
    return false;
}

EllipsePoint analemmaticHourPoint(Extended latitude, Extended hours) {
    return {extendedSin(exact::hourRadians(hours)), answer("anaXY", northern(latitude), hours)};
}

Extended analemmaticDatePlace(Extended latitude, Extended declination) {
    return answer("anaGnomon", northern(latitude), declination);
}

Extended monthStartDeclination(int month) {
    constexpr int kMonthStarts[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // Days from 2000-01-01 12:00 UT to noon on 2026-01-01, then to the month's first.
    const Extended days = Extended(9497 + kMonthStarts[month]);
    // The sun's mean longitude and mean anomaly, and its ecliptic longitude and the obliquity
    // (the almanac's low-precision formulas, good to a hundredth of a degree).
    // Taken within a turn first: the sine of a large angle costs a long reduction.
    const auto withinTurn = [](Extended degrees) {
        return degrees - 360 * extendedFloor(degrees / 360);
    };
    const Extended meanLongitude = withinTurn(280.46_ext + 0.9856474_ext * days);
    const Extended anomaly = radians(withinTurn(357.528_ext + 0.9856003_ext * days));
    const Extended longitude = radians(meanLongitude + 1.915_ext * extendedSin(anomaly) +
                                       0.02_ext * extendedSin(2 * anomaly));
    const Extended obliquity = radians(23.439_ext - 0.0000004_ext * days);
    return exact::degrees(extendedAsin(extendedSin(obliquity) * extendedSin(longitude)));
}

} // namespace nomogram
