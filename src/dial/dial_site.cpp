/*
 * Holds the table of dial kinds and decides whether a dial can be drawn at a site. siteProblem
 * first checks the ranges that hold for all kinds, then the limits of the site's own kind, and
 * returns the message for the first one broken. The limits come from kLeastStyleAngle, and for
 * vertical and declining dials also from the style height worked out in the angles code.
 */
#include "dial/dial_site.h"

#include "dial/dial_angles.h"
#include "output/format_table.h"
#include "text/format_fixed.h"

#include <array>

namespace nomogram {
namespace {

// Rows stand in the order of DialKind, because dialKind uses the enumerator as the index; a new
// kind needs its row at the same place.
constexpr std::array<DialKindEntry, 6> kKinds{{
    {DialKind::Horizontal, "horizontal", "Horizontal dial",
     "the hour lines' length from the dial's centre"},
    {DialKind::Vertical, "vertical", "Vertical dial",
     "the hour lines' length from the dial's centre"},
    {DialKind::Declining, "declining", "Vertical declining dial",
     "the hour lines' length from the dial's centre"},
    {DialKind::Polar, "polar", "Polar dial", "the style's height above the plate"},
    {DialKind::Meridian, "meridian", "Meridian dial", "the style's height above the plate"},
    {DialKind::Analemmatic, "analemmatic", "Analemmatic dial", "the ellipse's half-width"},
}};

std::string degreesInMessage(Extended value) {
    return formatFixed(value, 2) + "°";
}

} // namespace

std::span<const DialKindEntry> dialKinds() {
    return kKinds;
}

const DialKindEntry& dialKind(DialKind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

std::optional<DialKind> dialKindNamed(std::string_view name) {
    const DialKindEntry* entry = entryNamed(dialKinds(), name);
    return entry == nullptr ? std::nullopt : std::optional(entry->kind);
}

std::optional<std::string> siteProblem(const DialSite& site) {
    const Extended latitude = extendedFabs(site.latitude);
    // Written as a negated `<=` so that a NaN, which compares false with everything, is refused as
    // well.
    if (!(latitude <= 90)) {
        return "the latitude lies between -90 and 90 degrees, not " + formatFixed(site.latitude, 2);
    }
    // Checked whatever the kind, so a declination out of range is refused even on a dial that has
    // no use for one.
    if (!(extendedFabs(site.declination) <= 180)) {
        return "the wall's declination lies between -180 and 180 degrees, not " +
               formatFixed(site.declination, 2);
    }
    switch (site.kind) {
    case DialKind::Horizontal:
        if (latitude < kLeastStyleAngle) {
            return "a horizontal dial needs a latitude of at least 1° north or south: at the "
                   "equator its style lies flat on the plate and every hour line falls on the noon "
                   "line (a polar dial works there)";
        }
        break;
    case DialKind::Vertical:
    case DialKind::Declining:
        // With a least angle of 1°, the limit is 89°: a latitude of 89 passes and 89.5 is refused,
        // south as well as north.
        if (latitude > 90 - kLeastStyleAngle) {
            return "a vertical dial needs a latitude of at most 89° north or south: at a pole its "
                   "style stands straight out of the wall and every hour line falls on the noon "
                   "line (a horizontal dial works there)";
        }
        // Must come before the next test, which a declination of 120 would also fail; it would
        // then be told to use a meridian dial instead of being told that the wall faces the pole.
        if (extendedFabs(site.declination) > 90) {
            return "a wall declining more than 90° faces the pole, where the style would point up "
                   "the wall: give a declination between -90 and 90 degrees";
        }
        if (extendedFabs(site.declination) > 90 - kLeastStyleAngle) {
            return "a wall declining 90° faces east or west and its hour lines are parallel: draw "
                   "it as a meridian dial (nomogram dial meridian --facing east or west)";
        }
        // Latitude and declination can each pass alone and still leave too low a style. At
        // latitude 88.9 and declination 60, sin SH is about 0.0192 × 0.5 = 0.0096, a height of
        // 0.55°, so the wall is refused.
        if (const Extended height = styleHeight(site); height < kLeastStyleAngle) {
            return "on this wall the style would stand " + degreesInMessage(height) +
                   " from the wall, under 1°, and the hour lines would run off the plate";
        }
        break;
    case DialKind::Analemmatic:
        if (latitude < kLeastStyleAngle) {
            return "an analemmatic dial needs a latitude of at least 1° north or south: at the "
                   "equator its ellipse closes to the east-west line";
        }
        break;
    // These kinds have no limit of their own; the range checks above are all they must pass.
    case DialKind::Polar:
    case DialKind::Meridian:
        break;
    }
    return std::nullopt;
}

} // namespace nomogram
