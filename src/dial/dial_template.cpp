/*
 * Lays a dial out on one sheet in millimetres, y growing downward: title and texts, then the
 * plate, its gnomon where the kind has one, and a footer. makeDialTemplate refuses a bad site,
 * settles the size and then runs contentOf for the sheet that is kept. needOf runs the same
 * contentOf only to measure, so the space reserved agrees with what is drawn. With no size given,
 * fittingSize measures two trial sizes and works back from the paper. Content is built from y = 0
 * and moved below the top margin at the end.
 */
#include "dial/dial_template.h"

#include "dial/dial_angles.h"
#include "dial/dial_plates.h"
#include "dial/plate_geometry.h"
#include "reading/value_text.h"

#include <algorithm>

namespace nomogram {
namespace {

const Extended kMargin = 10;
const Extended kTitleHeight = 6;
const Extended kTextHeight = 3.5_ext;
const Extended kLineSpacing = 5;
const Extended kGap = 6;
// The scale bar and the colours' legend below everything else.
const Extended kFooterHeight = 22;
// The footer's tick loop and its "100 mm" label repeat this number and must change with it.
const Extended kScaleBarLength = 100;

// Latitude 0 counts as northern, so a dial on the equator is not mirrored.
bool southern(const DialSite& site) {
    return site.latitude < 0;
}

// Sorts the kinds between the radial plate with a triangular gnomon and the rest; plateOf and
// gnomonOf both ask it, so plate and gnomon stay of one sort. A kind that is neither listed here
// nor analemmatic is drawn by the parallel functions.
bool radial(DialKind kind) {
    return kind == DialKind::Horizontal || kind == DialKind::Vertical ||
           kind == DialKind::Declining;
}

std::string degreesText(Extended value) {
    return valueText(value, Unit::Degrees);
}

std::string millimetresText(Extended value) {
    return valueText(value) + " mm";
}

// Begins in lower case because titleOf uses it in mid-sentence. The sign turns into a letter, -35
// giving 35 and S, and the equator gets none.
std::string latitudeText(Extended latitude) {
    const std::string hemisphere = latitude > 0 ? " N" : latitude < 0 ? " S" : "";
    return "latitude " + degreesText(extendedFabs(latitude)) + hemisphere;
}

std::string siteLine(const DialSite& site) {
    std::string line = latitudeText(site.latitude);
    line[0] = 'L';
    if (site.kind == DialKind::Declining) {
        const std::string toward = site.declination > 0   ? " west"
                                   : site.declination < 0 ? " east"
                                                          : "";
        line += ", wall declining " + degreesText(extendedFabs(site.declination)) + toward;
    }
    if (site.kind == DialKind::Meridian) {
        line += site.facing == Facing::East ? ", wall facing east" : ", wall facing west";
    }
    return line;
}

// What the maker needs to set the style up, in a line or two.
std::vector<std::string> styleLines(const DialSite& site, Extended size) {
    const std::string latitude = degreesText(extendedFabs(site.latitude));
    switch (site.kind) {
    case DialKind::Horizontal:
    case DialKind::Vertical:
        return {"Style angle " + degreesText(styleAngle(site)) +
                ": the gnomon's base on the noon line, that corner at the dial's centre"};
    case DialKind::Declining: {
        // The text gives the distance without its sign, so the side has to carry it: a positive
        // distance is right on a northern dial and left on a southern one, matching the mirroring
        // in plateOf.
        const Extended substyle = substyleDistance(site);
        // Mirrored on a southern dial.
        const bool right = (substyle > 0) != southern(site);
        return {"Style height SH " + degreesText(styleAngle(site)) + ", substyle distance SD " +
                    degreesText(extendedFabs(substyle)) + (right ? " right" : " left") +
                    " of the noon line",
                "The gnomon's base on the substyle, the corner of SH at the dial's centre"};
    }
    case DialKind::Polar:
        return {"Style height " + millimetresText(size) +
                    ": the fin stands on the noon line, its top edge the style",
                "Tilt the plate " + latitude +
                    " to the horizontal, parallel to the earth's axis, noon line north-south"};
    case DialKind::Meridian:
        return {"Style height " + millimetresText(size) +
                    ": the fin stands on the 6 o'clock line, its top edge the style",
                "The lines lie " + latitude + " to the horizontal, rising toward the pole"};
    case DialKind::Analemmatic:
        return {"Ellipse half-width " + millimetresText(size) +
                ", the pole upward: an upright gnomon stands on the date scale at the day's "
                "date"};
    }
    return {};
}

Drawing plateOf(const DialDesign& design, Extended size) {
    const DialSite& site = design.site;
    Drawing plate = radial(site.kind) ? radialPlate(site, size, design.every)
                    : site.kind == DialKind::Analemmatic
                        ? analemmaticPlate(site, size, design.every)
                        : parallelPlate(site, size, design.every);
    // Mirrors before the place is written, so that the label below is centred on the mirrored
    // plate's box.
    if (southern(site)) {
        plate.mirror(0);
    }
    if (!design.place.empty()) {
        // In the band on the centre's side, where no hour is labelled.
        const bool top = site.kind == DialKind::Vertical || site.kind == DialKind::Declining;
        // The baseline is 6.3 mm below the top edge or 2.7 mm above the bottom one, either way
        // inside the 9 mm label band.
        plate.labels.push_back(
            {{(plate.box.left + plate.box.right) / 2,
              top ? plate.box.top + kLabelBand * 0.7_ext : plate.box.bottom - kLabelBand * 0.3_ext},
             kTextHeight,
             Anchor::Middle,
             design.place});
    }
    return plate;
}

std::optional<Drawing> gnomonOf(const DialSite& site, Extended size) {
    if (radial(site.kind)) {
        return gnomonTriangle(styleAngle(site), radialStyleLength(size));
    }
    if (site.kind == DialKind::Analemmatic) {
        return std::nullopt;
    }
    return styleFin(parallelStyleLength(site, size), size);
}

// Everything above the footer, and the width of its widest part (the texts may run across the
// sheet).
struct Content {
    Drawing drawing;
    // Texts are left out, so a long line neither shrinks a fitted dial nor widens the sheet.
    Extended partsWidth = 0;
};

// Puts a part with its top at `top`, centred on `middle`, and gives the y below it.
Extended place(Content& content, Drawing part, Extended middle, Extended top) {
    // The part's box may lie anywhere, even off its own origin, so the shift is worked out from
    // the box's middle and top.
    part.shift(middle - (part.box.left + part.box.right) / 2, top - part.box.top);
    content.partsWidth = std::max(content.partsWidth, part.box.right - part.box.left);
    content.drawing.add(part);
    return part.box.bottom;
}

// A line of text at the left margin, its baseline `height` below `top`; the y below it.
Extended write(Drawing& sheet, Extended top, Extended height, std::string text) {
    Label label{{kMargin, top + height}, height, Anchor::Start, std::move(text)};
    sheet.box = joined(sheet.box, labelBox(label));
    sheet.labels.push_back(std::move(label));
    // Moves on by 5 mm for a 3.5 mm text and 7.5 mm for the 6 mm title, keeping the same 1.5 mm
    // gap after both.
    return top + height + (kLineSpacing - kTextHeight);
}

// Everything above the footer, from y = 0, centred on `middle`.
Content contentOf(const DialDesign& design, Extended size, Extended middle) {
    const DialSite& site = design.site;
    Content content;
    Drawing& sheet = content.drawing;
    sheet.box = {kMargin, 0, kMargin, 0};
    Extended y = write(sheet, 0, kTitleHeight, std::string(dialKind(site.kind).title));
    y = write(sheet, y, kTextHeight, siteLine(site));
    for (const std::string& line : styleLines(site, size)) {
        y = write(sheet, y, kTextHeight, line);
    }
    y = write(sheet, y, kTextHeight,
              "Local solar time, lines every " + std::to_string(design.every) +
                  " min, sunrise to sunset at the summer solstice" +
                  (southern(site) ? "; a southern dial, mirrored" : ""));
    y = place(content, plateOf(design, size), middle, y + kGap);
    if (std::optional<Drawing> gnomon = gnomonOf(site, size)) {
        y = place(content, std::move(*gnomon), middle, y + kGap);
        // The y returned is dropped: the sheet's box already covers this line, and needOf reads
        // the box.
        write(sheet, y + 1, kTextHeight, "Gnomon: its long edge is the style");
    }
    return content;
}

Drawing footer(Extended top) {
    Drawing footer;
    const Extended y = top + 8;
    footer.strokes.push_back(
        {Ink::Text, {{kMargin, y}, {kMargin + kScaleBarLength, y}}, false, "scale-bar"});
    for (int mm = 0; mm <= 100; mm += 10) {
        const Extended x = kMargin + mm;
        const Extended tick = mm % 50 == 0 ? 3 : Extended(1.5_ext);
        footer.strokes.push_back({Ink::Text, {{x, y - tick}, {x, y}}, false, "scale-tick"});
    }
    footer.labels.push_back({{kMargin, y - 4}, kTextHeight, Anchor::Middle, "0"});
    footer.labels.push_back(
        {{kMargin + kScaleBarLength, y - 4}, kTextHeight, Anchor::Middle, "100 mm"});
    footer.labels.push_back({{kMargin, y + 6},
                             kTextHeight,
                             Anchor::Start,
                             "Cut red, etch blue, text black. Print at 100 % (no fitting to the "
                             "page): the bar is then 100 mm long."});
    footer.box = {kMargin, top, kMargin + kScaleBarLength, top + kFooterHeight};
    return footer;
}

struct Need {
    Extended width;
    Extended height;
};

Need needOf(const DialDesign& design, Extended size) {
    const Content content = contentOf(design, size, 0);
    return {content.partsWidth + 2 * kMargin,
            content.drawing.box.bottom + kFooterHeight + 2 * kMargin};
}

// The largest whole millimetre that fits: every part grows in step with the size, so the sheet
// needed is an affine function of it, found from two sizes.
Extended fittingSize(const DialDesign& design, const PaperEntry& paper) {
    const Extended small = 50;
    const Extended large = 100;
    const Need a = needOf(design, small);
    const Need b = needOf(design, large);
    // Extends the line through the two measured sizes to the room there is. If 50 needs 120 mm and
    // 100 needs 200, each millimetre of size costs 1.6, so 210 mm of paper allows 50 + 90 / 1.6 =
    // 106.25.
    const auto fit = [&](Extended needSmall, Extended needLarge, Extended room) {
        const Extended perMillimetre = (needLarge - needSmall) / (large - small);
        return small + (room - needSmall) / perMillimetre;
    };
    // The tighter of width and height decides; rounding down keeps the result within both.
    return extendedFloor(
        std::min(fit(a.width, b.width, paper.width), fit(a.height, b.height, paper.height)));
}

std::string titleOf(const DialDesign& design) {
    std::string title =
        std::string(dialKind(design.site.kind).title) + ", " + latitudeText(design.site.latitude);
    if (!design.place.empty()) {
        title = design.place + ": " + title;
    }
    return title;
}

} // namespace

std::variant<DialTemplate, std::string> makeDialTemplate(const DialDesign& design) {
    if (auto problem = siteProblem(design.site)) {
        return *std::move(problem);
    }
    const PaperEntry& paper = paperEntry(design.paper);
    const Extended size = design.size ? *design.size : fittingSize(design, paper);
    // Written as a negation so that a size that fails to compare at all is refused too. A fitted
    // size can also fall below the least, hence the two messages.
    if (!(size >= kLeastDialSize)) {
        return design.size ? "the size is at least " + valueText(kLeastDialSize) + " mm, not " +
                                 valueText(size)
                           : std::string("the dial does not fit on the paper");
    }
    const Need need = needOf(design, size);
    // The sheet is never smaller than the paper; a size asked for that needs more enlarges it,
    // while `paper` still names the one chosen.
    DialTemplate dial{std::max(paper.width, need.width),
                      std::max(paper.height, need.height),
                      design.paper,
                      {},
                      titleOf(design)};
    // Drawn only now, because the middle depends on the final width.
    dial.drawing = contentOf(design, size, dial.width / 2).drawing;
    dial.drawing.shift(0, kMargin);
    // Stands on the bottom margin. On a sheet of just the height needed, its top is 10 mm below
    // the unshifted content's bottom, exactly where the shifted content ends.
    dial.drawing.add(footer(dial.height - kMargin - kFooterHeight));
    // Set last, so that the box is the whole sheet rather than the extent of its parts.
    dial.drawing.box = {0, 0, dial.width, dial.height};
    return dial;
}

} // namespace nomogram
