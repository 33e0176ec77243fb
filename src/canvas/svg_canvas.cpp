/*
 * Records the canvas operations as SVG markup. Lines and arcs collect as path data in stroke_, and
 * endStroke turns them into one path element in elements_ with the current colour and width. SVG
 * paints in document order, so the pending stroke is ended before a white rectangle or text is
 * added, and before the pen's colour or width changes. Coordinates are written relative to the
 * drawing area's corner. svgDocument wraps the finished elements into a complete file.
 */
#include "canvas/svg_canvas.h"

#include "canvas/arc_geometry.h"
#include "canvas/area_clipping.h"
#include "canvas/chart_glyphs.h"
#include "canvas/paper_scale.h"
#include "canvas/raster_canvas.h"
#include "drawing/arithmetic.h"
#include "drawing/prologue.h"
#include "numerics/trigonometry.h"
#include "text/float_text.h"
#include "text/text_escaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace nomogram {
namespace {

// A coordinate or length with at most three decimals, without trailing zeros.
void appendNumber(std::string& out, double value) {
    // A value too long for any drawing (beyond 64 characters) is written as 0.
    const std::string text = fixedText(value, 3);
    if (text.size() > 64) {
        out += '0';
        return;
    }
    // The decimal point stops the stripping, so 12.500 becomes 12.5 and 10.000 becomes 10. with
    // its zero kept; the point itself goes next.
    std::string_view kept = std::string_view(text).substr(0, text.find_last_not_of('0') + 1);
    if (kept.ends_with('.')) {
        kept.remove_suffix(1);
    }
    // A tiny negative value rounds to -0.000 and is stripped to -0.
    out += kept == "-0" ? "0" : kept;
}

void appendPoint(std::string& out, Point point) {
    appendNumber(out, point.x - kAreaLeft);
    out += ' ';
    appendNumber(out, point.y - kAreaTop);
}

void appendColor(std::string& out, Color color) {
    constexpr char kDigits[] = "0123456789abcdef";
    const std::uint32_t rgb = rgbOf(color);
    out += '#';
    // Starts below the opaque top byte and takes six hex digits from red down to blue: colour
    // 0x000000FF is 0xFFFF0000 here and gives #ff0000.
    for (unsigned shift = 24; shift > 0; shift -= 4) {
        out += kDigits[(rgb >> (shift - 4)) & 0xFU];
    }
}

// The pieces of an arc, at most a quarter turn each: every piece is then a small arc in SVG's
// terms, and on an ellipse flattened to a line each piece still runs straight to its end.
std::string arcPath(const EllipseArc& arc) {
    // Half a pixel moves the centre from a pixel's corner to its middle, where the pen's stroke
    // belongs.
    const Point middle = {arc.cx + 0.5, arc.cy + 0.5};
    const auto pointAt = [&](double t) {
        const auto [sine, cosine] = extendedSinCos(t);
        return Point{middle.x + arc.rx * cosine, middle.y - arc.ry * sine};
    };
    // A half turn gives 2 pieces. Splitting also matters for a full turn, since SVG drops an arc
    // whose start and end coincide.
    const int pieces = std::max(1, static_cast<int>(std::ceil(arc.span / (std::numbers::pi / 2))));
    std::string path = "M";
    appendPoint(path, pointAt(arc.from));
    for (int i = 1; i <= pieces; ++i) {
        // Counter-clockwise on the screen is SVG's negative direction: a sweep flag of 0.
        path += 'A';
        appendNumber(path, arc.rx);
        path += ' ';
        appendNumber(path, arc.ry);
        path += " 0 0 0 ";
        appendPoint(path, pointAt(arc.from + arc.span * i / pieces));
    }
    return path;
}

} // namespace

// Writes straight to elements_, so callers must end the pending stroke first or it would be
// painted over the rectangle.
void SvgCanvas::whiteRect(double left, double top, double width, double height) {
    elements_ += "<rect x=\"";
    appendNumber(elements_, left - kAreaLeft);
    elements_ += "\" y=\"";
    appendNumber(elements_, top - kAreaTop);
    elements_ += "\" width=\"";
    appendNumber(elements_, width);
    elements_ += "\" height=\"";
    appendNumber(elements_, height);
    elements_ += "\" fill=\"#fff\"/>\n";
}

// Reads the pen's colour and width at this moment, so it must run before either is changed. With
// nothing pending it adds no element.
void SvgCanvas::endStroke() {
    if (stroke_.empty()) {
        return;
    }
    elements_ += "<path fill=\"none\" stroke=\"";
    appendColor(elements_, penColor_);
    // SVG's default stroke width is 1, so the attribute can be left out then.
    if (penWidth_ != 1) {
        elements_ += "\" stroke-width=\"";
        appendNumber(elements_, penWidth_);
    }
    elements_ += "\" d=\"";
    elements_ += stroke_;
    elements_ += "\"/>\n";
    stroke_.clear();
}

void SvgCanvas::fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                         std::int32_t bottom) {
    const Box area = drawingAreaBox();
    const double x0 = std::max<double>(left, area.left);
    const double y0 = std::max<double>(top, area.top);
    const double x1 = std::min<double>(right, area.right);
    const double y1 = std::min<double>(bottom, area.bottom);
    // Checked before endStroke, so a rectangle that is empty or outside the area does not split
    // the stroke.
    if (x1 > x0 && y1 > y0) {
        endStroke();
        whiteRect(x0, y0, x1 - x0, y1 - y0);
    }
}

void SvgCanvas::moveTo(std::int32_t x, std::int32_t y) {
    penX_ = x;
    penY_ = y;
}

// The pen moves even when the line is clipped away. A zero-length line must not be recorded: with
// the square caps set in svgDocument it would show as a dot.
void SvgCanvas::lineTo(std::int32_t x, std::int32_t y) {
    // A line to its own start point draws nothing, as on screen.
    if (x != penX_ || y != penY_) {
        if (const auto part =
                clipped(pixelCentre(penX_, penY_), pixelCentre(x, y), penArea(penWidth_))) {
            // Each line is a subpath of its own, because clipping may have moved either end away
            // from its neighbour.
            stroke_ += 'M';
            appendPoint(stroke_, part->from);
            stroke_ += 'L';
            appendPoint(stroke_, part->to);
        }
    }
    moveTo(x, y);
}

void SvgCanvas::textOut(std::int32_t x, std::int32_t y, const std::string& text) {
    const TextCell cell = chartTextCell(text);
    const Box box{static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(x) + cell.width, static_cast<double>(y) + cell.height};
    // An empty text adds no element and leaves the pending stroke open.
    if (cell.width > 0 && meet(box, drawingAreaBox())) {
        endStroke();
        whiteRect(box.left, box.top, cell.width, cell.height);
        elements_ += "<text x=\"";
        appendNumber(elements_, box.left - kAreaLeft);
        elements_ += "\" y=\"";
        // SVG places text by its baseline, hence the ascent added to the cell's top.
        appendNumber(elements_, box.top + cell.ascent - kAreaTop);
        // textLength makes a viewer fit the text to the white cell's width even when it
        // substitutes another font.
        elements_ += "\" textLength=\"";
        appendNumber(elements_, cell.width);
        elements_ += "\">";
        elements_ += xmlEscaped(text);
        elements_ += "</text>\n";
    }
    moveTo(wrapAdd(x, cell.width), y);
}

void SvgCanvas::setPenColor(Color color) {
    // Setting the same colour again keeps collecting into the same path.
    if (color != penColor_) {
        endStroke();
        penColor_ = color;
    }
}

void SvgCanvas::setPenWidth(std::int32_t width) {
    const std::int32_t drawn = drawnPenWidth(width);
    // Compares the width after clamping, so going from 100 to 200, both drawn as 64, does not
    // split the stroke.
    if (drawn != penWidth_) {
        endStroke();
        penWidth_ = drawn;
    }
}

void SvgCanvas::arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                    std::int32_t startAngle, std::int32_t angleLength) {
    const std::optional<EllipseArc> found =
        canvasArc(left, top, right, bottom, startAngle, angleLength);
    if (!found) {
        return;
    }
    // This is the box of the whole ellipse, so an arc may be kept though its own part lies
    // outside. Unlike a line, a kept arc is written unclipped. The pen stays where it was.
    const Box box{found->cx + 0.5 - found->rx, found->cy + 0.5 - found->ry,
                  found->cx + 0.5 + found->rx, found->cy + 0.5 + found->ry};
    if (meet(box, penArea(penWidth_))) {
        stroke_ += arcPath(*found);
    }
}

// Ends the pending stroke so that the last lines are included. The reference is to the live
// member, which later drawing extends.
const std::string& SvgCanvas::elements() {
    endStroke();
    return elements_;
}

// Title and description are escaped here, but elements goes in as it is and must already be valid
// markup.
std::string svgDocument(std::string_view title, std::string_view description,
                        std::string_view elements) {
    std::string size;
    appendNumber(size, kAreaSize * kMillimetresPerPixel);
    const std::string units = std::to_string(kAreaSize);
    // The viewBox counts in pixels while width and height are in millimetres, so the drawing keeps
    // its pixel coordinates and prints to scale.
    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                           size + "mm\" height=\"" + size + "mm\" viewBox=\"0 0 " + units + " " +
                           units + "\">\n";
    document += "<title>" + xmlEscaped(title) + "</title>\n";
    document += "<desc>" + xmlEscaped(description) + "</desc>\n";
    // The family is named as the font names itself, so a viewer that has it uses it.
    document +=
        "<g stroke-linecap=\"square\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"" +
        std::to_string(kChartFontPixelSize) + "\" xml:space=\"preserve\">\n<rect width=\"" + units +
        "\" height=\"" + units + "\" fill=\"#fff\"/>\n";
    document += elements;
    document += "</g>\n</svg>\n";
    return document;
}

} // namespace nomogram
