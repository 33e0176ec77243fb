#include "dial/dial_angles.h"
#include "dial/dial_plates.h"
#include "dial/plate_geometry.h"

#include "charts/exact_functions.h"
#include "numerics/trigonometry.h"

#include <algorithm>
#include <array>

namespace nomogram {
namespace {

// Enough sides that the polygon strays from the ellipse by under 0.02 mm at 100 mm.
constexpr int kEllipseSides = 180;
const Extended kDateTick = 3;

constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The curve the hour points lie on: half-width M, half-height M sin φ.
Stroke ellipse(Extended halfWidth, Extended halfHeight) {
    Stroke stroke{Ink::Etch, {}, true, "ellipse"};
    for (int side = 0; side < kEllipseSides; ++side) {
        const Extended angle = exact::hourRadians(Extended(24 * side) / kEllipseSides);
        stroke.points.push_back({halfWidth * extendedSin(angle), -halfHeight * extendedCos(angle)});
    }
    return stroke;
}

} // namespace

Drawing analemmaticPlate(const DialSite& site, Extended halfWidth, int every) {
    Drawing plate;
    plate.strokes.push_back(ellipse(halfWidth, site.latitude));
    const Extended halfHeight =
        halfWidth * extendedSin(exact::radians(extendedFabs(site.latitude)));
    Box inner{-halfWidth, -halfHeight, halfWidth, halfHeight};
    for (const int minutes : lineMinutes(every)) {
        const Extended hours = Extended(minutes) / 60;
        if (!sunlitHour(site, hours)) {
            continue;
        }
        const EllipsePoint point = analemmaticHourPoint(site.latitude, hours);
        const Spot spot{halfWidth * point.x, -halfWidth * point.y};
        plate.rings.push_back({Ink::Etch, spot, minutes % 60 == 0 ? kMarkRadius : kMarkRadius / 2,
                               hourName(minutes)});
        if (const std::string label = hourLabel(minutes); !label.empty()) {
            plate.labels.push_back(labelBeyond(spot, {spot.x, spot.y}, kLabelBand / 2, label));
        }
    }
    // The date scale on the noon line: z = M × cos φ × tan δ toward the pole; the first half of
    // the year on the left, the second on the right, where the two would overlap.
    const auto placeOf = [&](Extended declination) {
        return -halfWidth * analemmaticDatePlace(site.latitude, declination);
    };
    const Extended north = std::min(-halfHeight, placeOf(kSolsticeDeclination));
    const Extended south = std::max(halfHeight, placeOf(-kSolsticeDeclination));
    plate.strokes.push_back({Ink::Etch, {{0, north}, {0, south}}, false, "noon-line"});
    inner.top = std::min(inner.top, north);
    inner.bottom = std::max(inner.bottom, south);
    for (int month = 0; month < 12; ++month) {
        const Extended y = placeOf(monthStartDeclination(month));
        const Extended side = month < 6 ? Extended(-1) : Extended(1);
        plate.strokes.push_back({Ink::Etch,
                                 {{0, y}, {side * kDateTick, y}},
                                 false,
                                 std::string("date-") + kMonths[static_cast<std::size_t>(month)]});
        plate.labels.push_back({{side * (kDateTick + 1), y + kLabelHeight / 3},
                                kLabelHeight * 0.8_ext,
                                month < 6 ? Anchor::End : Anchor::Start,
                                kMonths[static_cast<std::size_t>(month)]});
    }
    plate.rings.push_back({Ink::Etch, {0, 0}, kMarkRadius / 2, "centre"});
    plate.box = grown(inner, kLabelBand);
    plate.strokes.push_back(outline(plate.box, Ink::Cut, "plate"));
    return plate;
}

} // namespace nomogram
