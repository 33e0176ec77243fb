#include "frontend/hour_line_edge.h"

#include "click/marked_run.h"
#include "dial/dial_angles.h"
#include "dial/plate_geometry.h"
#include "reading/value_text.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

namespace nomogram {
namespace {

Extended hourLineDistance(Spot at, Spot a, Spot b) {
    const Extended dx = b.x - a.x;
    const Extended dy = b.y - a.y;
    const Extended squared = dx * dx + dy * dy;
    Extended t = 0;
    if (squared > 0) {
        t = std::clamp(((at.x - a.x) * dx + (at.y - a.y) * dy) / squared, Extended(0), Extended(1));
    }
    const Extended ex = a.x + dx * t - at.x;
    const Extended ey = a.y + dy * t - at.y;
    return extendedSqrt(ex * ex + ey * ey);
}

// How far a point lies from the stroke or ring named for the line of `minutes`; nothing when the
// template has no such line.
std::optional<Extended> distanceToHourLine(const DialTemplate& dial, int minutes, Spot at) {
    const std::string name = hourName(minutes);
    std::optional<Extended> nearest;
    const auto take = [&nearest](Extended distance) {
        nearest = nearest ? std::min(*nearest, distance) : distance;
    };
    for (const Stroke& stroke : dial.drawing.strokes) {
        if (stroke.name != name) {
            continue;
        }
        for (std::size_t i = 0; i + 1 < stroke.points.size(); ++i) {
            take(hourLineDistance(at, stroke.points[i], stroke.points[i + 1]));
        }
    }
    for (const Ring& ring : dial.drawing.rings) {
        if (ring.name == name) {
            take(hourLineDistance(at, ring.centre, ring.centre));
        }
    }
    return nearest;
}

// The lines a template can have: every ten minutes, the finest step, strictly within half a day.
std::vector<int> everyLineMinutes() {
    return lineMinutes(kLineSteps.back());
}

// A chart and the two values of the edge that explains a line on it.
struct EdgeOnChart {
    std::string_view chart;
    Extended left;
    Extended right;
    // What the edge reads there, after "reads ".
    std::string reads;
};

std::vector<EdgeOnChart> chartsOfLine(const DialSite& site, int minutes) {
    const Extended latitude = extendedFabs(site.latitude);
    const Extended fromNoon = Extended(minutes < 0 ? -minutes : minutes) / 60;
    switch (site.kind) {
    case DialKind::Horizontal: {
        const std::string reads = "the line's angle from the noon line";
        return {{"hdial", latitude, fromNoon, reads}, {"hdial3", latitude, fromNoon, reads}};
    }
    case DialKind::Vertical: {
        const std::string reads = "the line's angle from the noon line";
        // hdial3's "V:" values: a vertical dial is the horizontal one of the colatitude.
        return {{"vdial", latitude, fromNoon, reads}, {"hdial3", 90 - latitude, fromNoon, reads}};
    }
    case DialKind::Declining: {
        // The template draws a declining dial's lines as the horizontal dial of latitude SH,
        // turned by SD, its hours moved by DL: hdial through SH and the hours from the substyle
        // reads the line's angle from the substyle. Where hdial's scales do not reach them, the
        // declining-wall charts give the wall's own values.
        const Extended fromSubstyle = Extended(minutes) / 60 - longitudeDifference(site) / 15;
        const Extended substyleHours = extendedFabs(fromSubstyle);
        const Extended height = styleHeight(site);
        const std::string reads = "the line's angle from the substyle";
        const Extended wall = extendedFabs(site.declination);
        return {{"hdial", height, substyleHours, reads},
                {"hdial3", height, substyleHours, reads},
                {"vdecDL", latitude, wall,
                 "DL, the difference in longitude by which the wall's hours are moved"},
                {"vdecSD", latitude, wall, "SD, the substyle's angle from the noon line"},
                {"vdecSH", latitude, wall, "SH, the style's height over the wall"}};
    }
    case DialKind::Analemmatic:
        return {{"anaXY", latitude, fromNoon,
                 "Y, the hour point's distance from the east-west line in half-widths"}};
    case DialKind::Polar:
    case DialKind::Meridian: {
        // A meridian dial's substyle is the six o'clock line.
        const int fromSubstyle = site.kind == DialKind::Polar  ? minutes
                                 : site.facing == Facing::East ? minutes + 360
                                                               : 360 - minutes;
        const Extended hours = Extended(fromSubstyle < 0 ? -fromSubstyle : fromSubstyle) / 60;
        return {{"mPdial", hours, kSolsticeDeclination,
                 "where the summer solstice's shadow crosses the line, in style heights; the "
                 "line's distance from the substyle in style heights stands beside the hour"}};
    }
    }
    return {};
}

// Whether the edge through the values lies on the chart's scales, its middle crossing the center
// scale: read on the chart as it is drawn with the fields' initial texts, which the address holds.
bool edgeOnScales(const ChartEntry& chart, const EdgeValues& values) {
    // Marked once a chart: the marks of the initial texts never change, and a run costs the page
    // tens of milliseconds.
    static std::map<const ChartEntry*, MarkedRun> runs;
    auto found = runs.find(&chart);
    if (found == runs.end()) {
        found = runs.emplace(&chart, runMarked(chart, FieldTexts())).first;
    }
    const MarkedRun& run = found->second;
    if (run.failure) {
        return false;
    }
    const IsoplethValues numbers = isoplethValues(values);
    const ReadingOutcome outcome =
        readMarks(run.marks, chart.relation, run.vars, numbers.left, numbers.right);
    const auto* reading = std::get_if<ChartReading>(&outcome);
    return reading != nullptr && reading->graphical.has_value();
}

std::string timeOf(int minutes) {
    std::string time = hourName(minutes).substr(std::string_view("hour-").size());
    time[2] = ':';
    return time;
}

} // namespace

std::vector<TemplateHourLine> templateHourLines(const DialTemplate& dial) {
    std::vector<TemplateHourLine> lines;
    for (const int minutes : everyLineMinutes()) {
        const std::string name = hourName(minutes);
        const bool drawn =
            std::any_of(dial.drawing.strokes.begin(), dial.drawing.strokes.end(),
                        [&name](const Stroke& stroke) { return stroke.name == name; }) ||
            std::any_of(dial.drawing.rings.begin(), dial.drawing.rings.end(),
                        [&name](const Ring& ring) { return ring.name == name; });
        if (drawn) {
            lines.push_back({minutes, timeOf(minutes)});
        }
    }
    return lines;
}

std::optional<int> hourLineAt(const DialTemplate& dial, Spot at, Extended reach) {
    std::optional<int> chosen;
    Extended best = reach;
    for (const TemplateHourLine& line : templateHourLines(dial)) {
        const std::optional<Extended> distance = distanceToHourLine(dial, line.minutes, at);
        if (distance && *distance <= best) {
            best = *distance;
            chosen = line.minutes;
        }
    }
    return chosen;
}

HourLineEdge hourLineEdge(const DialDesign& design, int minutes) {
    for (const EdgeOnChart& candidate : chartsOfLine(design.site, minutes)) {
        const ChartEntry& chart = *findChart(candidate.chart);
        const EdgeValues values{edgeValueText(candidate.left), edgeValueText(candidate.right)};
        if (!edgeOnScales(chart, values)) {
            continue;
        }
        const std::optional<Extended> answer =
            chart.relation.answer(candidate.left, candidate.right);
        const std::string value =
            answer ? ": " + valueText(*answer, chart.relation.center.unit) : std::string();
        return {Address{&chart, FieldTexts(), values},
                std::string(chart.controlName) + ", the straight edge through " + values.left +
                    " and " + values.right + ", reads " + candidate.reads + value + "."};
    }
    return {std::nullopt, "No chart's scales reach the values of the " + timeOf(minutes) +
                              " line, so no straight edge is laid for it."};
}

} // namespace nomogram
