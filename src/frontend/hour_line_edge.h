#pragma once

#include "dial/dial_template.h"
#include "frontend/address.h"

#include <optional>
#include <string>
#include <vector>

namespace nomogram {

// An hour line of a template (an hour point on an analemmatic dial), by the time it stands for.
struct TemplateHourLine {
    // From local noon, negative before it.
    int minutes;
    // "15:00", local solar time, as the line's label and its name in the template ("hour-15-00").
    std::string time;
};

// The template's hour lines, in the order of the day.
std::vector<TemplateHourLine> templateHourLines(const DialTemplate& dial);

// The minutes of the hour line nearest a point of the sheet (mm from its top left corner), when
// one passes within `reach` mm of it: what a click on the preview chose.
std::optional<int> hourLineAt(const DialTemplate& dial, Spot at, Extended reach);

// How near a click on the preview must come to a line to choose it, in mm of the sheet.
inline const Extended kHourLineReach = 4;

// Where the charts explain an hour line: the chart whose scales take the dial's values for that
// line, with the straight edge laid through them, and a sentence saying what the edge reads; or,
// where no chart's scales reach those values, no address and a sentence saying so.
struct HourLineEdge {
    std::optional<Address> address;
    std::string note;
};

// The edge of the line `minutes` from noon of the design's dial. A horizontal dial's line is read
// on hdial, else hdial3 (latitude to the hour, reading the line's angle); a vertical dial's on
// vdial, else on hdial3 at 90° − φ; a declining dial's on the first of vdecDL, vdecSD and vdecSH
// that takes its latitude and wall, the same for every line; an analemmatic dial's hour point on
// anaXY; a polar or meridian dial's line on mPdial, through its hours from the substyle (the
// line's distance written beside them) and the summer solstice. Southern dials are read at the
// same latitude north, mornings at the same hours as afternoons, as the charts take them.
HourLineEdge hourLineEdge(const DialDesign& design, int minutes);

} // namespace nomogram
