/*
 * Turns a template into the bytes of a PDF. The drawing is written once, as a content stream in
 * points, and the pages share it; each page puts a small stream of its own before it that shifts
 * the sheet so its part falls in the page's window. PdfObjects hands out a number for each object
 * added, which other objects refer to, and file() lays them out with their byte offsets. The
 * catalog and the page tree are numbered first and filled in after the pages exist.
 */
#include "dial/dial_pdf.h"

#include "dial/helvetica_widths.h"
#include "dial/ink_colours.h"
#include "dial/sheet_numbers.h"
#include "dial/sheet_pages.h"

#include <vector>

namespace nomogram {
namespace {

// Points in a millimetre.
const Extended kPoints = Extended(72) / 25.4_ext;
// A quarter circle's Bézier control points lie this fraction of the radius along the tangents.
const Extended kQuarterCircle = 0.5522847498_ext;

// Draws in points, y upward from the sheet's bottom.
class PageContent {
  public:
    // Takes the whole sheet's height, not the page's: the offsets dialPdf computes for its pages
    // count on y being measured from the sheet's bottom.
    explicit PageContent(Extended sheetHeight) : height_(sheetHeight) {}

    // Writes the two operands with a space after them, for the caller to append the operator. On a
    // sheet 297 mm high, the spot (25.4, 271.6) is 25.4 mm from the left and from the bottom, so
    // both come to 72 points.
    void point(Spot spot) {
        text_ += coordinateText(spot.x * kPoints) + " " +
                 coordinateText((height_ - spot.y) * kPoints) + " ";
    }

    void stroke(const Stroke& stroke) {
        for (std::size_t i = 0; i < stroke.points.size(); ++i) {
            point(stroke.points[i]);
            text_ += i == 0 ? "m\n" : "l\n";
        }
        // The operator `s` draws the line back to the first point before stroking; `S` leaves the
        // path open.
        text_ += stroke.closed ? "s\n" : "S\n";
    }

    // A PDF path has no circle operator, so the ring is four Bézier curves. For a radius of 10 the
    // control points lie about 5.52 along the tangents.
    void ring(const Ring& ring) {
        const Extended r = ring.radius;
        const Extended k = r * kQuarterCircle;
        const Spot c = ring.centre;
        point({c.x + r, c.y});
        text_ += "m\n";
        // Four quarters, counter-clockwise on the sheet.
        const Spot quarters[4][3] = {
            {{c.x + r, c.y - k}, {c.x + k, c.y - r}, {c.x, c.y - r}},
            {{c.x - k, c.y - r}, {c.x - r, c.y - k}, {c.x - r, c.y}},
            {{c.x - r, c.y + k}, {c.x - k, c.y + r}, {c.x, c.y + r}},
            {{c.x + k, c.y + r}, {c.x + r, c.y + k}, {c.x + r, c.y}},
        };
        // Each `c` takes two control points and an end point and starts where the last curve
        // ended, so the rows must stay in order round the circle.
        for (const auto& quarter : quarters) {
            for (const Spot& spot : quarter) {
                point(spot);
            }
            text_ += "c\n";
        }
        text_ += "s\n";
    }

    // PDF text starts at its left end and knows no anchor, so the start is moved back by the
    // estimated width: a middle-anchored label 20 mm wide begins 10 mm left of its spot.
    void label(const Label& label) {
        const Extended width = helveticaWidth(label.text) * label.height;
        const Extended shift = label.anchor == Anchor::Start    ? Extended(0)
                               : label.anchor == Anchor::Middle ? width / 2
                                                                : width;
        text_ += "BT /F1 " + coordinateText(label.height * kPoints) + " Tf ";
        // `BT` resets the text position, so `Td` takes the sheet's coordinates here and not a step
        // from the label before.
        point({label.at.x - shift, label.at.y});
        text_ += "Td (" + pdfString(label.text) + ") Tj ET\n";
    }

    void raw(std::string_view text) { text_ += text; }
    const std::string& text() const { return text_; }

    // Writes the inside of a PDF literal string. A bare parenthesis or backslash could end the
    // string early or change what follows, so each gets a backslash. Used for the labels as well
    // as the title and subject.
    static std::string pdfString(std::string_view text) {
        std::string escaped;
        for (const char c : winAnsiText(text)) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '(' || c == ')' || c == '\\') {
                escaped += '\\';
                escaped += c;
            } else if (byte >= 0x80) {
                // Three octal digits, two bits and then three and three: the byte 0xB0 becomes
                // \260. Writing all three keeps a figure that follows from being read as part of
                // the code.
                escaped += '\\';
                escaped += static_cast<char>('0' + (byte >> 6));
                escaped += static_cast<char>('0' + ((byte >> 3) & 7));
                escaped += static_cast<char>('0' + (byte & 7));
            } else {
                escaped += c;
            }
        }
        return escaped;
    }

  private:
    Extended height_;
    std::string text_;
};

std::string drawingContent(const DialTemplate& dial) {
    PageContent content(dial.height);
    // One pass for each ink sets colour and width once for all its lines. Later marks paint over
    // earlier ones, so etched lines lie over cut ones.
    for (const Ink ink : {Ink::Cut, Ink::Etch, Ink::Text}) {
        const InkColour& colour = inkColour(ink);
        // `1 J 1 j` gives round line ends and round corners.
        content.raw(std::string(colour.pdfRgb) + " RG " +
                    coordinateText(colour.lineWidth * kPoints) + " w 1 J 1 j\n");
        for (const Stroke& stroke : dial.drawing.strokes) {
            if (stroke.ink == ink) {
                content.stroke(stroke);
            }
        }
        for (const Ring& ring : dial.drawing.rings) {
            if (ring.ink == ink) {
                content.ring(ring);
            }
        }
    }
    // Text is filled, and `RG` above sets only the stroking colour, so the fill colour needs its
    // own `rg` before the labels.
    content.raw(std::string(inkColour(Ink::Text).pdfRgb) + " rg\n");
    for (const Label& label : dial.drawing.labels) {
        content.label(label);
    }
    return content.text();
}

// The objects of a PDF, numbered from 1 in the order they are added.
class PdfObjects {
  public:
    // The size after the push is the new object's number, so the first is 1; number 0 belongs to
    // the head of the cross-reference table.
    int add(std::string body) {
        bodies_.push_back(std::move(body));
        return static_cast<int>(bodies_.size());
    }
    // Replaces the body of an object already added; references to its number stay good.
    void set(int number, std::string body) {
        bodies_[static_cast<std::size_t>(number - 1)] = std::move(body);
    }

    std::string file(int catalog, int info) const {
        // The four bytes above 0x7F, in a comment line, tell transfer programs that the file is
        // binary.
        std::string pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
        std::vector<std::size_t> offsets;
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            // Taken before the object is appended, so it is the byte position where its "obj" line
            // begins; the first is 15, just after the header.
            offsets.push_back(pdf.size());
            pdf += std::to_string(i + 1) + " 0 obj\n" + bodies_[i] + "\nendobj\n";
        }
        const std::size_t table = pdf.size();
        pdf += "xref\n0 " + std::to_string(bodies_.size() + 1) + "\n0000000000 65535 f \n";
        for (const std::size_t offset : offsets) {
            const std::string digits = std::to_string(offset);
            // A cross-reference entry is exactly 20 bytes, the space before the newline included,
            // since readers find entry n by multiplying. Offset 15 is padded to 0000000015.
            pdf += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
        }
        pdf += "trailer\n<< /Size " + std::to_string(bodies_.size() + 1) + " /Root " +
               std::to_string(catalog) + " 0 R /Info " + std::to_string(info) +
               " 0 R >>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
        return pdf;
    }

  private:
    std::vector<std::string> bodies_;
};

// The length counts the content's bytes alone, without the line break before `endstream`.
std::string stream(const std::string& content) {
    return "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content +
           "\nendstream";
}

std::string reference(int number) {
    return std::to_string(number) + " 0 R";
}

} // namespace

std::string dialPdf(const DialTemplate& dial) {
    const PaperEntry& paper = paperEntry(dial.paper);
    PdfObjects objects;
    // Reserved empty, because the pages name their parent before the list of pages is complete.
    const int catalog = objects.add({});
    const int pages = objects.add({});
    const int font = objects.add(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    const int drawing = objects.add(stream(drawingContent(dial)));
    const auto [rows, columns] = sheetPages(dial);
    std::string kids;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The page shows its part of the sheet: moved left by the columns before it and down
            // by the rows below it.
            const Extended dx = -paper.width * column * kPoints;
            // For a sheet 500 mm high on paper 297 mm high, row 0 moves it by 297 − 500 = −203 mm,
            // which brings the sheet's top to the page's top. Row 1 moves it up 94 mm, leaving
            // that much blank below its bottom edge.
            const Extended dy = (paper.height * (row + 1) - dial.height) * kPoints;
            const int offset = objects.add(
                stream("1 0 0 1 " + coordinateText(dx) + " " + coordinateText(dy) + " cm\n"));
            // The streams in `/Contents` run as one, so the offset must come first for its `cm` to
            // move the drawing.
            const int page = objects.add(
                "<< /Type /Page /Parent " + reference(pages) + " /MediaBox [0 0 " +
                std::string(paper.pdfWidth) + " " + std::string(paper.pdfHeight) +
                "] /Resources << /Font << /F1 " + reference(font) + " >> >> /Contents [" +
                reference(offset) + " " + reference(drawing) + "] >>");
            kids += (kids.empty() ? "" : " ") + reference(page);
        }
    }
    objects.set(pages, "<< /Type /Pages /Kids [" + kids + "] /Count " +
                           std::to_string(rows * columns) + " >>");
    objects.set(catalog, "<< /Type /Catalog /Pages " + reference(pages) + " >>");
    const int info =
        objects.add("<< /Title (" + PageContent::pdfString(dial.title) + ") /Subject (" +
                    PageContent::pdfString(inkLegend()) + ") /Producer (nomogram) >>");
    return objects.file(catalog, info);
}

} // namespace nomogram
