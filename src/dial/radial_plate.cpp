#include "dial/dial_angles.h"
#include "dial/dial_plates.h"
#include "dial/plate_geometry.h"

#include "charts/exact_functions.h"
#include "numerics/trigonometry.h"

#include <algorithm>

namespace nomogram {
namespace {

// The style, as long as this much of the hour lines, casts its shadow over the plate's middle.
const Extended kStyleShare = 0.7_ext;

// The hour lines run upward from the centre of a horizontal dial, downward on a wall.
bool upward(const DialSite& site) {
    return site.kind == DialKind::Horizontal;
}

Heading headingOf(const DialSite& site, Extended angle) {
    const Extended radians = exact::radians(angle);
    const Extended along = extendedCos(radians);
    return {extendedSin(radians), upward(site) ? -along : along};
}

struct HourLine {
    int minutes;
    Heading heading;
    Spot end;
};

// The lines of the hours the sun can show, each to the edge of the square of half-side `length`.
std::vector<HourLine> hourLines(const DialSite& site, Extended length, int every) {
    const Box square{-length, -length, length, length};
    std::vector<HourLine> lines;
    for (const int minutes : lineMinutes(every)) {
        const Extended hours = Extended(minutes) / 60;
        const std::optional<Extended> angle = hourLineAngle(site, hours);
        // On a wall the shadow of a style that points down falls below the centre.
        if (!angle || !sunlitHour(site, hours) || (!upward(site) && extendedFabs(*angle) > 90)) {
            continue;
        }
        const Heading heading = headingOf(site, *angle);
        lines.push_back({minutes, heading, rayExit({0, 0}, heading, square)});
    }
    return lines;
}

} // namespace

Extended styleFootDistance(Extended angle, Extended styleLength) {
    return styleLength * extendedCos(exact::radians(angle));
}

Drawing radialPlate(const DialSite& site, Extended length, int every) {
    const std::vector<HourLine> lines = hourLines(site, length, every);
    // The rectangle the lines end on: the square, cut down to the lines on the sides they leave
    // free, with room for the centre's mark.
    const Extended room = length / 10;
    Box inner{-length, -room, length, room};
    for (const HourLine& line : lines) {
        inner.top = std::min(inner.top, line.end.y);
        inner.bottom = std::max(inner.bottom, line.end.y);
    }
    Drawing plate;
    for (const HourLine& line : lines) {
        const Spot end = rayExit({0, 0}, line.heading, inner);
        const Spot start = partWay({0, 0}, end, shortening(line.minutes));
        plate.strokes.push_back({Ink::Etch, {start, end}, false, hourName(line.minutes)});
        if (const std::string label = hourLabel(line.minutes); !label.empty()) {
            plate.labels.push_back(labelBeyond(end, line.heading, kLabelBand / 2, label));
        }
    }
    const Extended substyle = site.kind == DialKind::Declining ? substyleDistance(site) : 0;
    const Heading along = headingOf(site, substyle);
    if (site.kind == DialKind::Declining) {
        plate.strokes.push_back(
            {Ink::Etch, {{0, 0}, rayExit({0, 0}, along, inner)}, false, "substyle"});
    }
    plate.rings.push_back({Ink::Etch, {0, 0}, kMarkRadius, "centre"});
    const Extended foot = styleFootDistance(styleAngle(site), kStyleShare * length);
    const Spot footSpot{along.x * foot, along.y * foot};
    plate.strokes.push_back(
        {Ink::Etch,
         {{footSpot.x - kMarkRadius, footSpot.y}, {footSpot.x + kMarkRadius, footSpot.y}},
         false,
         "style-foot"});
    plate.strokes.push_back(
        {Ink::Etch,
         {{footSpot.x, footSpot.y - kMarkRadius}, {footSpot.x, footSpot.y + kMarkRadius}},
         false,
         "style-foot"});
    plate.box = grown(inner, kLabelBand);
    plate.strokes.push_back(outline(plate.box, Ink::Cut, "plate"));
    return plate;
}

Extended radialStyleLength(Extended length) {
    return kStyleShare * length;
}

} // namespace nomogram
