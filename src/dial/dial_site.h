#pragma once

#include "numerics/extended.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nomogram {

// The dials a template can be made for.
enum class DialKind { Horizontal, Vertical, Declining, Polar, Meridian, Analemmatic };

// The wall a meridian dial stands on faces east or west.
enum class Facing { East, West };

// Where a dial stands, in degrees: the latitude north positive; for a declining dial the wall's
// declination from facing the equator, positive toward the west.
struct DialSite {
    DialKind kind = DialKind::Horizontal;
    Extended latitude = 0;
    Extended declination = 0;
    Facing facing = Facing::East;
};

struct DialKindEntry {
    DialKind kind;
    // What `nomogram dial` takes.
    std::string_view name;
    // Written on the template, e.g. "Horizontal dial".
    std::string_view title;
    // What --size means for it, for the help.
    std::string_view sizeMeaning;
};

// In the order the help lists them.
std::span<const DialKindEntry> dialKinds();
const DialKindEntry& dialKind(DialKind kind);
// The kind a name names, in any ASCII case; nothing for none.
std::optional<DialKind> dialKindNamed(std::string_view name);

// Why no dial of its kind can be drawn at the site (a latitude out of range, a style that would
// lie flat or stand straight out, a wall that faces the pole); nothing when it can.
std::optional<std::string> siteProblem(const DialSite& site);

} // namespace nomogram
