/*
 * Checks the markup an SvgCanvas writes for the drawing calls made on it, and the document
 * svgDocument wraps round such markup. elementsOf gives each drawing a canvas of its own, so no
 * pen position, colour or width carries over from one to the next, and the results are compared
 * with exact text. The expected coordinates follow one mapping: 335 comes off x and 3 off y, which
 * puts the 680 by 680 area at the origin, and strokes are moved half a unit further.
 */
#include "canvas/chart_glyphs.h"
#include "canvas/svg_canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <regex>
#include <string>

namespace nomogram {
namespace {

std::string elementsOf(const std::function<void(Canvas&)>& draw) {
    SvgCanvas canvas;
    draw(canvas);
    return canvas.elements();
}

long countOf(const std::string& text, const std::string& part) {
    long count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(SvgCanvas, WritesOnlyWhatFallsInTheArea) {
    const std::string svg = elementsOf([](Canvas& canvas) {
        // The two ends are further apart than a 32-bit integer can hold, so cutting the line at
        // the area's edges needs wider arithmetic. Its y is 100 - 3 + 0.5 = 97.5.
        canvas.moveTo(INT32_MIN, 100);
        canvas.lineTo(INT32_MAX, 100);    // across the area: kept, cut a pen's width outside it
        canvas.lineTo(INT32_MAX, 2000);   // outside: left out
        canvas.textOut(20, 20, "left");   // left of the area: left out
        canvas.textOut(500, 4000, "low"); // below it: left out
        canvas.arc(-9000, -9000, -8000, -8000, 0, 5760);
        canvas.fillRect(0, 0, 300, 300);        // left of the area: left out
        // The corner lands on 1000 - 335 = 665 and 600 - 3 = 597, which leaves 15 by 83 before the
        // edge at 680. Fills get no half unit.
        canvas.fillRect(1000, 600, 5000, 5000); // the area's corner only
    });
    EXPECT_EQ(svg, "<path fill=\"none\" stroke=\"#000000\" d=\"M-1 97.5L681 97.5\"/>\n"
                   "<rect x=\"665\" y=\"597\" width=\"15\" height=\"83\" fill=\"#fff\"/>\n");
}

TEST(SvgCanvas, TextSitsOnItsWhiteCellAndMovesThePen) {
    const std::string svg = elementsOf([](Canvas& canvas) {
        // The low byte of a pen colour is its red, so 255 is written as #ff0000.
        canvas.setPenColor(255);
        canvas.textOut(400, 100, "abc");
        canvas.lineTo(600, 100);
    });
    // The width comes from chartTextCell, so the test holds whatever that measures. The pen ends
    // at the cell's top right corner, where the next line starts: x is 400 + width - 335, plus the
    // half unit.
    const std::int32_t width = chartTextCell("abc").width;
    const std::string end = std::to_string(400 + width - 335) + ".5";
    EXPECT_EQ(svg, "<rect x=\"65\" y=\"97\" width=\"" + std::to_string(width) +
                       "\" height=\"11\" fill=\"#fff\"/>\n"
                       "<text x=\"65\" y=\"106\" textLength=\"" +
                       std::to_string(width) +
                       "\">abc</text>\n"
                       "<path fill=\"none\" stroke=\"#ff0000\" d=\"M" +
                       end + " 97.5L265.5 97.5\"/>\n");
}

// One path for each run of strokes in one pen: a new pen, a fill or a text over them ends it.
TEST(SvgCanvas, StrokesInOnePenShareAPathUntilSomethingComesBetween) {
    const std::string svg = elementsOf([](Canvas& canvas) {
        canvas.setPenColor(100);
        canvas.moveTo(350, 18);
        canvas.lineTo(1000, 18);
        canvas.lineTo(1000, 668);
        canvas.lineTo(1000, 668); // no line
        canvas.setPenColor(100);  // the same pen
        canvas.lineTo(350, 668);
        // A new width starts a new path, but the pen stays where the last stroke ended. Width 1 is
        // written without a stroke-width.
        canvas.setPenWidth(3);
        canvas.lineTo(350, 18);
        canvas.setPenWidth(1);
        canvas.setPenColor(0xCC6600);
        canvas.lineTo(400, 18);
    });
    EXPECT_EQ(svg, "<path fill=\"none\" stroke=\"#640000\" "
                   "d=\"M15.5 15.5L665.5 15.5M665.5 15.5L665.5 665.5M665.5 665.5L15.5 665.5\"/>\n"
                   "<path fill=\"none\" stroke=\"#640000\" stroke-width=\"3\" "
                   "d=\"M15.5 665.5L15.5 15.5\"/>\n"
                   "<path fill=\"none\" stroke=\"#0066cc\" d=\"M15.5 15.5L65.5 15.5\"/>\n");
}

// The circle of the circular charts, from three o'clock counter-clockwise in quarter turns.
TEST(SvgCanvas, ArcsAreEllipticalArcsOfAtMostAQuarterTurn) {
    // Angles are in sixteenths of a degree: 2880 is half a turn, 5760 a whole one. The box is 570
    // wide, so the radius is 285, and the arc starts at its right end, 960 - 335 + 0.5 = 625.5.
    // The 1600 below is 100 degrees, one quarter turn and 10 degrees more.
    const std::string half =
        elementsOf([](Canvas& canvas) { canvas.arc(390, 58, 960, 628, 0, 2880); });
    EXPECT_EQ(half, "<path fill=\"none\" stroke=\"#000000\" "
                    "d=\"M625.5 340.5A285 285 0 0 0 340.5 55.5A285 285 0 0 0 55.5 340.5\"/>\n");
    const std::string whole =
        elementsOf([](Canvas& canvas) { canvas.arc(390, 58, 960, 628, 0, 5760); });
    EXPECT_EQ(countOf(whole, "A285 285 0 0 0 "), 4);
    EXPECT_NE(whole.find("A285 285 0 0 0 625.5 340.5\""), std::string::npos) << whole;
    // A fifth of a turn past a quarter makes two pieces.
    EXPECT_EQ(
        countOf(elementsOf([](Canvas& canvas) { canvas.arc(400, 100, 500, 150, 0, 1600); }), "A"),
        2);
}

TEST(SvgCanvas, TextsAreEscaped) {
    // XML text can hold neither the escape character nor a lone byte 0xFF; each becomes U+FFFD,
    // the bytes EF BF BD.
    const std::string svg =
        elementsOf([](Canvas& canvas) { canvas.textOut(400, 100, "a<b & \"c\" 'd'\x1B\xFF"); });
    EXPECT_NE(svg.find(">a&lt;b &amp; &quot;c&quot; &apos;d&apos;\xEF\xBF\xBD\xEF\xBF\xBD</text>"),
              std::string::npos)
        << svg;
}

TEST(SvgDocument, Is170MillimetresSquareWithItsTitleAndDescription) {
    // 680 units over 170 mm make 4 units to the millimetre. Title and description are escaped, so
    // a closing tag in them stays text, while the elements go in unchanged just before the group
    // closes.
    const std::string svg = svgDocument("nomogram: <hdial>", "mRvalue 10</desc><script>", "<x/>\n");
    EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "));
    EXPECT_NE(svg.find(" width=\"170mm\" height=\"170mm\" viewBox=\"0 0 680 680\""),
              std::string::npos);
    EXPECT_NE(svg.find("<title>nomogram: &lt;hdial&gt;</title>"), std::string::npos);
    EXPECT_NE(svg.find("<desc>mRvalue 10&lt;/desc&gt;&lt;script&gt;</desc>"), std::string::npos);
    EXPECT_NE(svg.find("font-family=\"DejaVu Sans, sans-serif\" font-size=\"10\""),
              std::string::npos);
    EXPECT_TRUE(svg.ends_with("<x/>\n</g>\n</svg>\n"));
}

} // namespace
} // namespace nomogram
