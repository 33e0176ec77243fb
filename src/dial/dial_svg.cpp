/*
 * Writes a template as an SVG document, one group for each ink, so that a cutter or an editor can
 * treat cutting, etching and text apart. dialSvg writes the header and calls layer once an ink;
 * layer picks out that ink's strokes and rings and turns each into an element. Coordinates are
 * written in the drawing's own millimetres, with y downward as SVG has it, so nothing is
 * converted.
 */
#include "dial/dial_svg.h"

#include "dial/ink_colours.h"
#include "dial/sheet_numbers.h"
#include "text/text_escaping.h"

namespace nomogram {
namespace {

// Brings its own leading space, so an unnamed shape adds nothing to its tag.
std::string nameAttribute(const std::string& name) {
    return name.empty() ? std::string() : " data-name=\"" + xmlEscaped(name) + "\"";
}

std::string pathOf(const Stroke& stroke) {
    std::string d;
    for (std::size_t i = 0; i < stroke.points.size(); ++i) {
        d += i == 0 ? "M" : " L";
        d += coordinateText(stroke.points[i].x) + " " + coordinateText(stroke.points[i].y);
    }
    // `Z` draws the line back to the first point, which a closed stroke does not repeat among its
    // points.
    if (stroke.closed) {
        d += " Z";
    }
    return "<path" + nameAttribute(stroke.name) + " d=\"" + d + "\"/>\n";
}

std::string circleOf(const Ring& ring) {
    return "<circle" + nameAttribute(ring.name) + " cx=\"" + coordinateText(ring.centre.x) +
           "\" cy=\"" + coordinateText(ring.centre.y) + "\" r=\"" + coordinateText(ring.radius) +
           "\"/>\n";
}

// SVG aligns the text itself from `text-anchor`, so no width is estimated here, unlike in the PDF.
std::string textOf(const Label& label) {
    const char* anchor = label.anchor == Anchor::Start    ? "start"
                         : label.anchor == Anchor::Middle ? "middle"
                                                          : "end";
    return "<text x=\"" + coordinateText(label.at.x) + "\" y=\"" + coordinateText(label.at.y) +
           "\" font-size=\"" + coordinateText(label.height) + "\" text-anchor=\"" + anchor + "\">" +
           xmlEscaped(label.text) + "</text>\n";
}

// Colour and line width are set on the group and inherited by its shapes. `fill="none"` matters
// for closed outlines and rings, which SVG would otherwise fill with black.
std::string layer(const Drawing& drawing, Ink ink) {
    const InkColour& colour = inkColour(ink);
    std::string group = "<g id=\"" + std::string(colour.name) + "\" fill=\"none\" stroke=\"" +
                        std::string(colour.hex) + "\" stroke-width=\"" +
                        coordinateText(colour.lineWidth) + "\">\n";
    for (const Stroke& stroke : drawing.strokes) {
        if (stroke.ink == ink) {
            group += pathOf(stroke);
        }
    }
    for (const Ring& ring : drawing.rings) {
        if (ring.ink == ink) {
            group += circleOf(ring);
        }
    }
    // A label carries no ink, so labels are written in the text layer alone. The inner group turns
    // the inherited settings round: letters are filled, and a stroke would thicken them.
    if (ink == Ink::Text) {
        group += "<g fill=\"" + std::string(colour.hex) +
                 "\" stroke=\"none\" font-family=\"Helvetica, Arial, sans-serif\">\n";
        for (const Label& label : drawing.labels) {
            group += textOf(label);
        }
        group += "</g>\n";
    }
    return group + "</g>\n";
}

} // namespace

// The size in mm and a viewBox of the same numbers make one unit one millimetre: on a sheet 210
// wide, x = 105 lies 105 mm from the left edge.
std::string dialSvg(const DialTemplate& dial) {
    const std::string width = coordinateText(dial.width);
    const std::string height = coordinateText(dial.height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      width + "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + width + " " +
                      height + "\">\n<title>" + xmlEscaped(dial.title) + "</title>\n<desc>" +
                      xmlEscaped(inkLegend()) + "</desc>\n";
    // Later groups are painted over earlier ones, so text ends up on top.
    for (const Ink ink : {Ink::Cut, Ink::Etch, Ink::Text}) {
        svg += layer(dial.drawing, ink);
    }
    return svg + "</svg>\n";
}

} // namespace nomogram
