#include "dial/dial_angles.h"
#include "dial/dial_plates.h"
#include "dial/plate_geometry.h"

#include "charts/exact_functions.h"
#include "numerics/trigonometry.h"

#include <algorithm>
#include <cstdlib>

namespace nomogram {
namespace {

// Hour lines farther than five hours from the substyle run off any plate: d = G tan 75° is
// already 3.7 G.
constexpr int kWidestMinutes = 300;

// A polar or meridian dial's lines, as an east-facing meridian dial or a polar dial has them: the
// lines' direction, the direction from the substyle in which d is measured, and the hours the
// substyle stands for.
struct ParallelFrame {
    Heading along;
    Heading across;
    int substyleMinutes;
};

ParallelFrame frameOf(const DialSite& site) {
    if (site.kind == DialKind::Polar) {
        return {{0, 1}, {1, 0}, 0};
    }
    // On the east wall, looking west, the pole is to the right: the style rises toward it at the
    // latitude's angle, and the later hours lie below it.
    const Extended phi = exact::radians(extendedFabs(site.latitude));
    return {{extendedCos(phi), -extendedSin(phi)}, {extendedSin(phi), extendedCos(phi)}, -360};
}

// A west-facing meridian dial is the east-facing one mirrored, the hours taken the other way
// round noon.
int eastMinutes(const DialSite& site, int minutes) {
    return site.kind == DialKind::Meridian && site.facing == Facing::West ? -minutes : minutes;
}

struct ParallelLine {
    int minutes;
    Extended offset;
};

std::vector<ParallelLine> parallelLines(const DialSite& site, Extended height, int every) {
    const ParallelFrame frame = frameOf(site);
    std::vector<ParallelLine> lines;
    for (const int minutes : lineMinutes(every)) {
        const int fromSubstyle = eastMinutes(site, minutes) - frame.substyleMinutes;
        if (std::abs(fromSubstyle) > kWidestMinutes || !sunlitHour(site, Extended(minutes) / 60)) {
            continue;
        }
        // d = G × tan t, t the hours from the substyle.
        const Extended offset =
            height * extendedTan(exact::hourRadians(Extended(fromSubstyle) / 60));
        lines.push_back({minutes, offset});
    }
    return lines;
}

struct Extent {
    Extended least;
    Extended most;
};

Extent offsetExtent(const std::vector<ParallelLine>& lines) {
    Extent extent{0, 0};
    for (const ParallelLine& line : lines) {
        extent.least = std::min(extent.least, line.offset);
        extent.most = std::max(extent.most, line.offset);
    }
    return extent;
}

Extended halfLength(const Extent& extent, Extended height) {
    return (extent.most - extent.least) * 0.3_ext + height;
}

} // namespace

Extended parallelStyleLength(const DialSite& site, Extended height) {
    return 2 * halfLength(offsetExtent(parallelLines(site, height, 60)), height);
}

Drawing parallelPlate(const DialSite& site, Extended height, int every) {
    const ParallelFrame frame = frameOf(site);
    const std::vector<ParallelLine> lines = parallelLines(site, height, every);
    const Extent extent = offsetExtent(lines);
    const Extended half = halfLength(offsetExtent(parallelLines(site, height, 60)), height);
    // The rectangle round the band of lines, `half` each way along them from the line through the
    // centre across them.
    Box inner{0, 0, 0, 0};
    for (const Extended offset : {extent.least, extent.most}) {
        for (const Extended along : {-half, half}) {
            const Box corner{frame.across.x * offset + frame.along.x * along,
                             frame.across.y * offset + frame.along.y * along,
                             frame.across.x * offset + frame.along.x * along,
                             frame.across.y * offset + frame.along.y * along};
            inner = joined(inner, corner);
        }
    }
    Drawing plate;
    for (const ParallelLine& line : lines) {
        const Spot through{frame.across.x * line.offset, frame.across.y * line.offset};
        const auto segment = lineInBox(through, frame.along, inner);
        if (!segment) {
            continue;
        }
        // Labelled at the upper end, where the minute lines run from.
        const bool fromIsTop = segment->from.y < segment->to.y;
        const Spot top = fromIsTop ? segment->from : segment->to;
        const Spot bottom = fromIsTop ? segment->to : segment->from;
        const Spot end = partWay(top, bottom, 1 - shortening(line.minutes));
        plate.strokes.push_back({Ink::Etch, {top, end}, false, hourName(line.minutes)});
        if (const std::string label = hourLabel(line.minutes); !label.empty()) {
            plate.labels.push_back(
                labelBeyond(top, {top.x - bottom.x, top.y - bottom.y}, kLabelBand / 2, label));
        }
    }
    plate.rings.push_back({Ink::Etch, {0, 0}, kMarkRadius, "centre"});
    plate.box = grown(inner, kLabelBand);
    plate.strokes.push_back(outline(plate.box, Ink::Cut, "plate"));
    if (site.kind == DialKind::Meridian && site.facing == Facing::West) {
        plate.mirror(0);
    }
    return plate;
}

} // namespace nomogram
