#pragma once

#include "dial/dial_template.h"

#include <ostream>
#include <string>
#include <vector>

namespace nomogram {

// A template asked for, and hour lines it must and must not hold: the day's span at the summer
// solstice, and the hours the sun never shines on a wall.
struct SiteCase {
    DialDesign design;
    std::vector<std::string> hoursShown;
    std::vector<std::string> hoursNotShown;
};

inline std::ostream& operator<<(std::ostream& out, const SiteCase& c) {
    return out << static_cast<int>(c.design.site.kind) << " at "
               << static_cast<double>(c.design.site.latitude) << ", "
               << static_cast<double>(c.design.site.declination) << ", every " << c.design.every;
}

inline SiteCase siteCase(DialSite site, double size, int every = 60,
                         std::vector<std::string> shown = {},
                         std::vector<std::string> notShown = {}) {
    DialDesign design;
    design.site = site;
    design.size = size;
    design.every = every;
    return {design, std::move(shown), std::move(notShown)};
}

inline std::vector<SiteCase> radialSites() {
    return {
        // Sunrise at 4:33 at 40° in June: the 5 o'clock line, not the 4 o'clock one.
        siteCase({DialKind::Horizontal, 40}, 80, 60, {"hour-05-00", "hour-19-00"},
                 {"hour-04-00", "hour-20-00"}),
        // Sunrise at 3:43 at 52.5°.
        siteCase({DialKind::Horizontal, 52.5_ext}, 70, 15, {"hour-03-45"}, {"hour-03-30"}),
        siteCase({DialKind::Horizontal, -33.9_ext}, 80, 30, {"hour-05-30"}, {"hour-04-30"}),
        siteCase({DialKind::Horizontal, 10}, 60),
        // Past the polar circle the sun does not set in June: every hour.
        siteCase({DialKind::Horizontal, 80}, 50, 60, {"hour-01-00", "hour-23-00"}),
        // A wall facing the equator sees the sun from 6 to 18 at most.
        siteCase({DialKind::Vertical, 40}, 80, 60, {"hour-06-00", "hour-18-00"},
                 {"hour-05-00", "hour-19-00"}),
        siteCase({DialKind::Vertical, -33.9_ext}, 80, 20),
        siteCase({DialKind::Vertical, 60}, 60),
        siteCase({DialKind::Declining, 40, 30}, 80, 60, {"hour-19-00"}, {"hour-06-00"}),
        siteCase({DialKind::Declining, 40, -45}, 80, 30, {"hour-05-00"}, {"hour-19-00"}),
        siteCase({DialKind::Declining, 52, 15}, 70, 10),
        siteCase({DialKind::Declining, -35, 20}, 80),
        siteCase({DialKind::Declining, 10, 60}, 60),
        siteCase({DialKind::Declining, 40, 0}, 80),
    };
}

inline std::vector<SiteCase> parallelSites() {
    return {
        siteCase({DialKind::Polar, 40}, 20, 60, {"hour-07-00", "hour-17-00"}, {"hour-06-00"}),
        siteCase({DialKind::Polar, -20}, 15, 30),
        siteCase({DialKind::Meridian, 40, 0, Facing::East}, 25, 60, {"hour-05-00", "hour-11-00"},
                 {"hour-12-00", "hour-04-00"}),
        siteCase({DialKind::Meridian, 40, 0, Facing::West}, 25, 15, {"hour-19-00"}, {"hour-12-00"}),
        siteCase({DialKind::Meridian, -30, 0, Facing::East}, 20),
    };
}

inline std::vector<SiteCase> analemmaticSites() {
    return {
        siteCase({DialKind::Analemmatic, 40}, 80, 60, {"hour-05-00", "hour-19-00"}, {"hour-04-00"}),
        siteCase({DialKind::Analemmatic, -35}, 70, 30),
        siteCase({DialKind::Analemmatic, 65}, 60, 60, {"hour-02-00"}),
        siteCase({DialKind::Analemmatic, 15}, 80),
    };
}

} // namespace nomogram
