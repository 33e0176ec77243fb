/*
 * Builds dial templates and checks the text of the SVG and PDF written from them: sheet size, page
 * count, true scale, escaping and the PDF's cross-reference table. A test fills in a DialDesign,
 * turns it into a DialTemplate through made, and hands that template to dialSvg, dialPdf or both.
 * The PDF is read back with regular expressions and string searches, so those checks depend on the
 * exact spelling of the output as well as on its geometry. The last test stands apart and covers
 * the choice of paper from locale names.
 */
#include "dial/dial_pdf.h"
#include "dial/dial_svg.h"
#include "dial/dial_template.h"
#include "dial/paper.h"
#include "svg_shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

namespace nomogram {
namespace {

// makeDialTemplate gives either a template or a message; the message is thrown, so a refused
// design ends the test with its reason.
DialTemplate made(DialDesign design) {
    auto outcome = makeDialTemplate(design);
    if (const auto* problem = std::get_if<std::string>(&outcome)) {
        throw std::runtime_error(*problem);
    }
    return std::get<DialTemplate>(std::move(outcome));
}

// Without a size the design's size stays empty and the template picks its own, which the
// paper-fitting test relies on.
DialDesign design(DialKind kind, Paper paper, std::optional<Extended> size = std::nullopt) {
    DialDesign s;
    s.site = {kind, 40, 20, Facing::West};
    s.paper = paper;
    s.size = size;
    return s;
}

// The first path the PDF strokes in the text's black, "x y m\nx y l\nS": the scale bar.
double pdfScaleBarLength(const std::string& pdf) {
    static const std::regex bar(
        R"(0 0 0 RG [^\n]*\n([-.0-9]+) ([-.0-9]+) m\n([-.0-9]+) ([-.0-9]+) l\nS)");
    std::smatch match;
    if (!std::regex_search(pdf, match, bar)) {
        // A missing bar gives 0, far from the 283.46 points expected, so the comparison fails.
        return 0;
    }
    return std::hypot(std::stod(match[3]) - std::stod(match[1]),
                      std::stod(match[4]) - std::stod(match[2]));
}

std::string mediaBox(const std::string& pdf) {
    static const std::regex box(R"(/MediaBox \[([^\]]*)\])");
    std::smatch match;
    // Only the first page's box is read; with none found, the empty string equals no expected box.
    return std::regex_search(pdf, match, box) ? match[1].str() : std::string();
}

// The default size fills the paper, and a print can be checked with a ruler on the 100 mm bar:
// in the SVG's millimetres and the PDF's points alike.
TEST(DialFiles, EveryKindFitsItsPaperAtTrueScaleWithAHundredMillimetreBar) {
    struct PaperCase {
        Paper paper;
        std::string svgSize;
        std::string pdfBox;
    };
    const PaperCase papers[] = {
        {Paper::A4, R"(width="210.000mm" height="297.000mm" viewBox="0 0 210.000 297.000")",
         "0 0 595.28 841.89"},
        {Paper::Letter, R"(width="215.900mm" height="279.400mm" viewBox="0 0 215.900 279.400")",
         "0 0 612 792"},
    };
    for (const PaperCase& paper : papers) {
        for (const DialKindEntry& kind : dialKinds()) {
            SCOPED_TRACE(std::string(kind.name));
            const DialTemplate dial = made(design(kind.kind, paper.paper));
            const std::string svg = dialSvg(dial);
            EXPECT_NE(svg.find(paper.svgSize), std::string::npos);
            // at throws if the SVG has no path of this name, which fails the test.
            const auto bar = testing::svgPaths(svg).at("scale-bar").front();
            EXPECT_NEAR(bar.back().x - bar.front().x, 100, 0.0005);
            EXPECT_EQ(bar.back().y, bar.front().y);
            const std::string pdf = dialPdf(dial);
            EXPECT_EQ(mediaBox(pdf), paper.pdfBox);
            // The space after the number keeps a count such as 10 from matching.
            EXPECT_NE(pdf.find("/Count 1 "), std::string::npos);
            // A point is 1/72 inch and an inch 25.4 mm, so 100 mm comes to about 283.465 points.
            EXPECT_NEAR(pdfScaleBarLength(pdf), 100 * 72 / 25.4, 0.002);
            // Everything drawn lies on the sheet.
            const Box& box = dial.drawing.box;
            EXPECT_EQ(box.right, dial.width);
            for (const Stroke& stroke : dial.drawing.strokes) {
                for (const Spot& spot : stroke.points) {
                    EXPECT_TRUE(spot.x >= 0 && spot.x <= dial.width && spot.y >= 0 &&
                                spot.y <= dial.height)
                        << stroke.name;
                }
            }
        }
    }
}

TEST(DialFiles, ALargerSizeSpreadsThePdfOverPagesAndGrowsTheSvg) {
    const DialTemplate dial = made(design(DialKind::Horizontal, Paper::A4, 150));
    EXPECT_GT(dial.width, 210);
    const std::string pdf = dialPdf(dial);
    EXPECT_NE(pdf.find("/Count 4 "), std::string::npos);
    // The PDF's page stays A4 although the drawing is wider than 210 mm; the SVG grows instead.
    EXPECT_EQ(mediaBox(pdf), "0 0 595.28 841.89");
    const auto bar = testing::svgPaths(dialSvg(dial)).at("scale-bar").front();
    EXPECT_NEAR(bar.back().x - bar.front().x, 100, 0.0005);
}

// The place is a user's text: escaped for XML in the SVG, for a PDF string in the PDF, where
// Helvetica's encoding has no room for other scripts.
TEST(DialFiles, ThePlaceIsEscapedForEachFormat) {
    DialDesign s = design(DialKind::Vertical, Paper::A4);
    s.place = "Smith & Sons <garden> (\"south\" wall) \\ Zürich 東京";
    const DialTemplate dial = made(s);
    const std::string svg = dialSvg(dial);
    // The backslash and the UTF-8 letters stay as they are here; only XML's own characters are
    // replaced.
    EXPECT_NE(svg.find(">Smith &amp; Sons &lt;garden&gt; (&quot;south&quot; wall) \\ Zürich "
                       "東京</text>"),
              std::string::npos);
    const std::string pdf = dialPdf(dial);
    EXPECT_NE(pdf.find("(Smith & Sons <garden> \\(\"south\" wall\\) \\\\ Z\\374rich ?"
                       "?) Tj"),
              std::string::npos);
    EXPECT_NE(pdf.find("/Title (Smith & Sons <garden> \\(\"south\" wall\\) \\\\ Z\\374rich ?"
                       "?: "
                       "Vertical dial, latitude 40\\260 N)"),
              std::string::npos);
}

TEST(DialFiles, ThePdfsCrossReferencesPointAtItsObjects) {
    const std::string pdf = dialPdf(made(design(DialKind::Polar, Paper::Letter)));
    // The 10 skips "startxref" and its newline; stoul then reads the offset up to the next
    // non-digit.
    const std::size_t table = std::stoul(pdf.substr(pdf.rfind("startxref\n") + 10));
    EXPECT_EQ(pdf.substr(table, 5), "xref\n");
    // Matches entries in use, marked n; the free entry for object 0 is marked f, so counting
    // starts at 1.
    static const std::regex entry(R"((\d{10}) 00000 n )");
    int number = 1;
    for (std::sregex_iterator
             it(pdf.begin() + static_cast<std::ptrdiff_t>(table), pdf.end(), entry),
         end;
         it != end; ++it, ++number) {
        // The 6 is the length of " 0 obj": for object 12, eight characters are compared with "12 0
        // obj".
        EXPECT_EQ(pdf.substr(std::stoul((*it)[1].str()), std::to_string(number).size() + 6),
                  std::to_string(number) + " 0 obj");
    }
    // number ends one past the entries found, so this asks for at least six and fails if the loop
    // matched nothing.
    EXPECT_GT(number, 6);
}

TEST(DialPaper, TheLocaleNamesThePaper) {
    struct Case {
        const char* all;
        const char* paper;
        const char* lang;
        Paper expected;
    };
    // The first name that is neither null nor empty decides, in the order all, paper, lang. So
    // "POSIX" gives A4 although lang is en_US, while an empty all is passed over for en_PH, whose
    // encoding and modifier do not matter.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, Paper::A4},
        {nullptr, nullptr, "C.UTF-8", Paper::A4},
        {nullptr, nullptr, "en_US.UTF-8", Paper::Letter},
        {nullptr, "fr_CA.UTF-8", "de_DE.UTF-8", Paper::Letter},
        {nullptr, "en_GB.UTF-8", "en_US.UTF-8", Paper::A4},
        {"es_MX", "de_DE", "de_DE", Paper::Letter},
        {"", "en_PH.UTF-8@euro", "", Paper::Letter},
        {nullptr, "POSIX", "en_US", Paper::A4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paperFromEnvironment(c.all, c.paper, c.lang), c.expected)
            << (c.paper ? c.paper : "") << " " << (c.lang ? c.lang : "");
    }
}

} // namespace
} // namespace nomogram
