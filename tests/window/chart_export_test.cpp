#include "canvas/chart_glyphs.h"
#include "canvas/raster_canvas.h"
#include "canvas/trace_canvas.h"
#include "charts/chart_registry.h"
#include "drawing/prologue.h"
#include "output/chart_images.h"
#include "support/pdf_contents.h"
#include "support/rgb_images.h"
#include "support/window_controls.h"
#include "text/format_fixed.h"
#include "window/chart_export.h"
#include "window/drawing_area.h"
#include "window/tform1.h"

#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>

namespace nomogram {
namespace {

using FieldTextsSet = std::vector<std::pair<Field, std::string>>;

ChartClick clickOf(const ChartEntry& chart, const FieldTextsSet& fields) {
    ChartClick click(chart);
    for (const auto& [field, text] : fields) {
        click.setField(field, text);
    }
    return click;
}

// The fields of a plain click, and of clicks that fail in the set-up or part way.
const std::vector<FieldTextsSet> kFieldSets{{}, {{Field::yDisp, "x"}}, {{Field::mRvalue, "abc"}}};

QImage windowArea(const ChartClick& click) {
    TForm1 form;
    form.setFailureReport([](const std::string&) { return true; });
    for (const Field field : kAllFields) {
        form.field(field).setText(QString::fromStdString(click.field(field)));
    }
    QTest::mouseClick(control(form, click.chart->controlName), Qt::LeftButton);
    return testing::qtImage(form.drawingArea().areaImage());
}

TEST(ChartExport, EveryChartsPngIsWhatAFreshWindowShows) {
    for (const ChartEntry& chart : allCharts()) {
        for (const FieldTextsSet& fields : kFieldSets) {
            const ChartClick click = clickOf(chart, fields);
            const Rendered png = renderPng(click);
            const QImage image = QImage::fromData(QByteArray::fromStdString(png.bytes), "PNG");
            ASSERT_EQ(image.size(), QSize(680, 680)) << chart.controlName;
            EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), windowArea(click))
                << chart.controlName << " " << (fields.empty() ? "" : fields.front().second);
        }
    }
}

struct SvgCounts {
    int lines = 0;
    int texts = 0;
    int curves = 0;
    bool operator==(const SvgCounts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SvgCounts& c) {
    return out << c.lines << " lines, " << c.texts << " texts, " << c.curves << " curves";
}

SvgCounts countSvg(const std::string& svg, std::string* error) {
    QXmlStreamReader xml(QByteArray::fromStdString(svg));
    SvgCounts counts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        counts.texts += xml.name() == QLatin1String("text") ? 1 : 0;
        if (xml.name() == QLatin1String("path")) {
            // Each line is a piece "M x y L x y" of its pen's path, each arc "M x y A ...".
            const auto d = xml.attributes().value(QLatin1String("d"));
            const auto lines = static_cast<int>(d.count(QLatin1Char('L')));
            counts.lines += lines;
            counts.curves += static_cast<int>(d.count(QLatin1Char('M'))) - lines;
        }
    }
    *error = xml.hasError() ? xml.errorString().toStdString() : "";
    return counts;
}

// What the trace says should be drawn: lines that go somewhere, texts that say something, arcs.
SvgCounts countTrace(const ChartClick& click) {
    TraceCanvas trace;
    drawClick(click, trace, trace);
    std::istringstream lines(trace.text());
    SvgCounts counts;
    std::pair<int, int> pen{0, 0};
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string op;
        std::pair<int, int> at;
        words >> op;
        if (op == "MoveTo" || op == "LineTo") {
            words >> at.first >> at.second;
            counts.lines += op == "LineTo" && at != pen ? 1 : 0;
            pen = at;
        }
        counts.texts += op == "TextOut" && !line.ends_with(" \"\"") ? 1 : 0;
        counts.curves += op == "Arc" ? 1 : 0;
    }
    return counts;
}

TEST(ChartExport, EveryChartsSvgHoldsItsLinesTextsAndArcs) {
    for (const ChartEntry& chart : allCharts()) {
        for (const FieldTextsSet& fields : kFieldSets) {
            const ChartClick click = clickOf(chart, fields);
            const Rendered svg = renderSvg(click);
            std::string error;
            const SvgCounts counts = countSvg(svg.bytes, &error);
            EXPECT_EQ(error, "") << chart.controlName;
            EXPECT_EQ(svg.failure, renderPng(click).failure) << chart.controlName;
            // The drawings at the initial fields lie inside the area, so everything is drawn.
            EXPECT_EQ(counts, countTrace(click)) << chart.controlName;
        }
    }
}

TEST(ChartExport, TestType1SvgHasItsNumbersOfLinesAndTexts) {
    const Rendered svg = renderSvg(ChartClick(*findChart("testType1")));
    std::string error;
    // The frame's 4 lines, then per scale 11 ticks, an axis, 11 labels and a caption; the title.
    EXPECT_EQ(countSvg(svg.bytes, &error), (SvgCounts{4 + 3 * 12, 1 + 3 * 12, 0}));
    EXPECT_NE(svg.bytes.find(">TEST TYPE 1: NOMOGRAM</text>"), std::string::npos);
    EXPECT_NE(svg.bytes.find("font-family=\"DejaVu Sans, sans-serif\" font-size=\"10\""),
              std::string::npos);
    EXPECT_NE(svg.bytes.find("viewBox=\"0 0 680 680\""), std::string::npos);
}

// The SVG drawn by the graphics library's own SVG renderer looks like the PNG: the ink of each
// lies where the other has ink, but for the text's own shapes (smoothed, and at the font's
// design widths) and the square caps that carry a line's end half a pixel further.
TEST(ChartExport, EveryChartsSvgLooksLikeItsPng) {
    const auto inked = [](QRgb pixel) {
        return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 160;
    };
    // The share of one image's ink with no ink of the other within a pixel.
    const auto strayShare = [&](const QImage& from, const QImage& to) {
        long ink = 0;
        long stray = 0;
        for (int y = 0; y < from.height(); ++y) {
            for (int x = 0; x < from.width(); ++x) {
                if (!inked(from.pixel(x, y))) {
                    continue;
                }
                ++ink;
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy) {
                    for (int dx = -1; dx <= 1 && !near; ++dx) {
                        near = to.valid(x + dx, y + dy) && inked(to.pixel(x + dx, y + dy));
                    }
                }
                stray += near ? 0 : 1;
            }
        }
        return ink == 0 ? 0.0 : static_cast<double>(stray) / static_cast<double>(ink);
    };
    for (const ChartEntry& chart : allCharts()) {
        const ChartClick click(chart);
        const QImage png = QImage::fromData(QByteArray::fromStdString(renderPng(click).bytes))
                               .convertToFormat(QImage::Format_RGB32);
        QSvgRenderer svg(QByteArray::fromStdString(renderSvg(click).bytes));
        ASSERT_TRUE(svg.isValid()) << chart.controlName;
        EXPECT_EQ(svg.viewBox(), QRect(0, 0, 680, 680)) << chart.controlName;
        QImage drawn(png.size(), QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        // At most 3 % on the charts today, most of it in the labels of the densest scales.
        EXPECT_LT(strayShare(png, drawn), 0.05) << chart.controlName;
        EXPECT_LT(strayShare(drawn, png), 0.05) << chart.controlName;
    }
}

TEST(ChartExport, EveryChartsPdfIsAWholeDocument) {
    for (const ChartEntry& chart : allCharts()) {
        const Rendered pdf = renderPdf(ChartClick(chart));
        EXPECT_TRUE(pdf.bytes.starts_with("%PDF-")) << chart.controlName;
        EXPECT_NE(pdf.bytes.rfind("%%EOF"), std::string::npos) << chart.controlName;
        EXPECT_NE(pdf.bytes.find("/MediaBox [0 0 595"), std::string::npos) << chart.controlName;
    }
}

// The scale factors of the transformations ("a 0 0 d e f cm") in the PDF's page contents.
std::vector<double> pdfScales(const std::string& pdf) {
    static const QRegularExpression cm(
        QStringLiteral("([-0-9.]+) 0 0 [-0-9.]+ [-0-9.]+ [-0-9.]+ cm"));
    std::vector<double> scales;
    for (auto match = cm.globalMatch(testing::pdfPageContents(pdf)); match.hasNext();) {
        scales.push_back(match.next().captured(1).toDouble());
    }
    return scales;
}

TEST(ChartExport, ThePdfDrawsAPixelAQuarterMillimetreWide) {
    const std::vector<double> scales = pdfScales(renderPdf(ChartClick(*findChart("hdial3"))).bytes);
    ASSERT_GE(scales.size(), 2U);
    // The first takes the writer's units to points; the chart's own follow.
    const double pointsPerPixel = scales.front() * scales.back();
    EXPECT_NEAR(pointsPerPixel / 72 * 25.4, 0.25, 1e-6);
}

int pdfPages(const std::string& pdf) {
    static const std::regex page(R"(/Type /Page[^s])");
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// The texts drawn on all pages: one "BT" each.
int pdfTexts(const std::string& pdf) {
    static const QRegularExpression begin(QStringLiteral("\\bBT\\b"));
    return static_cast<int>(testing::pdfPageContents(pdf).count(begin));
}

// However many straight edges, the chart stays at its true scale on the first page, and the
// notes that do not fit under it go on to further pages.
TEST(ChartExport, ManyStraightEdgesKeepTheTrueScaleAndCarryTheirNotesOver) {
    const ChartClick click(*findChart("hdial"));
    const StraightEdges one{{{40, 3}}, std::nullopt};
    const StraightEdges many{std::vector<IsoplethValues>(200, IsoplethValues{40, 3}), std::nullopt};
    const std::string pdf = renderPdf(click, many).bytes;
    const std::vector<double> scales = pdfScales(pdf);
    ASSERT_GE(scales.size(), 2U);
    EXPECT_NEAR(scales[0] * scales[1] / 72 * 25.4, 0.25, 1e-6);
    EXPECT_GE(pdfPages(pdf), 3);
    EXPECT_EQ(pdfPages(renderPdf(click, one).bytes), 1);
    EXPECT_EQ(pdfTexts(pdf) - pdfTexts(renderPdf(click, one).bytes), 199);
}

TEST(ChartExport, PaperKeepsAQuarterMillimetrePerPixelWhereTheChartFits) {
    // A4 within 15 mm and 20 mm margins, and Letter within 10 mm: the true scale, 170 mm.
    EXPECT_DOUBLE_EQ(chartScaleOnPage(QSizeF(180, 267)), 0.25);
    EXPECT_DOUBLE_EQ(chartScaleOnPage(QSizeF(170, 257)), 0.25);
    EXPECT_DOUBLE_EQ(chartScaleOnPage(QSizeF(195.9, 259.4)), 0.25);
    // A6: the width decides. A landscape strip: the height, with the note, decides.
    EXPECT_DOUBLE_EQ(chartScaleOnPage(QSizeF(85, 128)), 0.125);
    const double strip = chartScaleOnPage(QSizeF(250, 170));
    EXPECT_LT(strip, 0.25);
    EXPECT_GT(strip, 0.2);
}

// The straight edge lies over the chart in its blue, in each format; nothing else changes.
TEST(ChartExport, AStraightEdgeIsDrawnInEveryFormat) {
    const ChartClick click(*findChart("hdial"));
    const StraightEdges edges{{{40, 3}}, std::nullopt};
    const QRgb blue = rgbOf(kStraightEdgeColor);
    ASSERT_EQ(blue, qRgb(0, 102, 204));

    const auto image = [](const Rendered& png) {
        return QImage::fromData(QByteArray::fromStdString(png.bytes), "PNG")
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage plain = image(renderPng(click));
    const QImage edged = image(renderPng(click, edges));
    ASSERT_EQ(edged.size(), plain.size());
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (edged.pixel(x, y) != plain.pixel(x, y)) {
                EXPECT_EQ(edged.pixel(x, y), blue) << x << ", " << y;
                ++changed;
            }
        }
    }
    // The edge runs from (380, 434) to (720, 488) of the window without its end pixel: one pixel
    // in each of 340 columns.
    EXPECT_EQ(changed, 340);

    EXPECT_EQ(renderSvg(click).bytes.find("#0066cc"), std::string::npos);
    EXPECT_NE(renderSvg(click, edges).bytes.find("stroke=\"#0066cc\""), std::string::npos);

    // The pen's colour as the writer states it: "0 0.400000005 0.800000011 SCN".
    static const QRegularExpression strokeBlue(QStringLiteral(R"(\b0 0\.4\d* 0\.8\d* SCN)"));
    EXPECT_FALSE(testing::pdfPageContents(renderPdf(click).bytes).contains(strokeBlue));
    EXPECT_TRUE(testing::pdfPageContents(renderPdf(click, edges).bytes).contains(strokeBlue));
}

// The fan lies over the chart in the straight edge's blue in each format; on paper its table
// follows the chart, on a further page when long, and the chart stays at true scale.
TEST(ChartExport, AFanIsDrawnInEveryFormatAndItsTableFollowsOnPaper) {
    const ChartClick hdial(*findChart("hdial"));
    const StraightEdges fan{{}, SweepSettings{ScaleRole::Left, 40}};
    const QImage plain = testing::qtImage(RgbImage(kAreaSize, kAreaSize, kOpaqueWhite));
    const auto image = [](const Rendered& png) {
        return QImage::fromData(QByteArray::fromStdString(png.bytes), "PNG")
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage chart = image(renderPng(hdial));
    const QImage fanned = image(renderPng(hdial, fan));
    int blue = 0;
    for (int y = 0; y < chart.height(); ++y) {
        for (int x = 0; x < chart.width(); ++x) {
            if (fanned.pixel(x, y) != chart.pixel(x, y)) {
                EXPECT_EQ(fanned.pixel(x, y), qRgb(0, 102, 204)) << x << ", " << y;
                ++blue;
            }
        }
    }
    // Five edges of about 340 columns each, less where they cross one another.
    EXPECT_GT(blue, 5 * 330);
    EXPECT_LT(blue, 5 * 360);
    EXPECT_NE(plain, chart);
    EXPECT_NE(renderSvg(hdial, fan).bytes.find("stroke=\"#0066cc\""), std::string::npos);

    const auto pages = [](const Rendered& pdf) {
        static const QRegularExpression page(QStringLiteral("/Type /Page\\n"));
        return QString::fromLatin1(QByteArray::fromStdString(pdf.bytes)).count(page);
    };
    EXPECT_EQ(pages(renderPdf(hdial)), 1);
    EXPECT_EQ(pages(renderPdf(hdial, fan)), 1);
    // Ninety-one latitudes make a table longer than the room under the chart.
    const ChartClick hdial3(*findChart("hdial3"));
    const Rendered long_ =
        renderPdf(hdial3, {{}, SweepSettings{ScaleRole::Right, 2, SweptGraduations::Every}});
    EXPECT_EQ(pages(long_), 2);
    // The writer's units to points, then the chart's pixels to those units: as without a fan.
    const std::vector<double> fanScales = pdfScales(long_.bytes);
    const std::vector<double> plainScales = pdfScales(renderPdf(hdial3).bytes);
    ASSERT_GE(fanScales.size(), 2U);
    ASSERT_GE(plainScales.size(), 2U);
    EXPECT_EQ(fanScales[0], plainScales[0]);
    EXPECT_EQ(fanScales[1], plainScales[1]);
}

// The note under the chart: the scale, the fields wrapped inside the chart's width however long
// they are, every character of them kept, and the edges' notes after them.
TEST(ChartExport, TheNoteWrapsTheFieldsInsideTheChartsWidth) {
    ChartClick click(*findChart("hdial"));
    const std::string digits(252, '7');
    click.setField(Field::mRvalue, digits);
    click.setField(Field::vAngle, "a b  c\x1b");
    const StraightEdges edge{{{40, 3}}, std::nullopt};
    NoRecommendationLabels labels;
    TraceCanvas trace;
    const std::vector<std::vector<std::string>> note = pageNote(
        click, drawWithIsopleths(ChartClick(*findChart("hdial")), edge, trace, labels), 0.25);
    ASSERT_GE(note.size(), 4U);
    EXPECT_EQ(note[0], std::vector<std::string>{"Scale: 1 pixel = 0.25 mm; the chart is 170 mm "
                                                "square."});
    std::string fields;
    std::size_t line = 1;
    for (; line < note.size() && !note[line].front().starts_with("Straight edge"); ++line) {
        ASSERT_EQ(note[line].size(), 1U);
        EXPECT_LE(chartTextCell(note[line].front()).width, kAreaSize) << note[line].front();
        EXPECT_FALSE(note[line].front().empty());
        fields += note[line].front();
    }
    // Three lines at least: the digits alone take two and more.
    EXPECT_GE(line, 4U);
    EXPECT_EQ(line, note.size() - 1);
    // Lines break at blanks, or inside a word too long for one.
    const auto without = [](std::string text) {
        std::erase(text, ' ');
        return text;
    };
    EXPECT_EQ(without(fields),
              without("hdial: mRvalue " + digits + ", bValue 150, yDisp -150, vAngle a b  c\\x1B"));
    // The note of a short chart is one line; blanks between words stay as typed.
    ChartClick plain(*findChart("hdial"));
    plain.setField(Field::vAngle, "a  b");
    const auto short_ = pageNote(plain, {}, 0.25);
    ASSERT_EQ(short_.size(), 2U);
    EXPECT_EQ(short_[1].front(), "hdial: mRvalue 10, bValue 150, yDisp -150, vAngle a  b");
}

// The note's numbers take the separator the chart's labels take; the fields stay as typed.
TEST(ChartExport, TheNotesNumbersTakeTheChartsSeparator) {
    const std::string kept = decimalSeparator();
    setDecimalSeparator(",");
    ChartClick click(*findChart("hdial"));
    click.setField(Field::vAngle, "60.5");
    NoRecommendationLabels labels;
    TraceCanvas trace;
    const DrawnChart drawn = drawWithIsopleths(
        click, {{{40, 3.5L}}, SweepSettings{ScaleRole::Left, 40.5L}}, trace, labels);
    const std::vector<std::vector<std::string>> note = pageNote(click, drawn, 0.2193);
    setDecimalSeparator(kept);
    EXPECT_EQ(note[0].front(), "Scale: 1 pixel = 0,2193 mm; the chart is 149,1 mm square.");
    EXPECT_EQ(note[1].front(), "hdial: mRvalue 10, bValue 150, yDisp -150, vAngle 60.5");
    std::string rest;
    for (std::size_t i = 2; i < note.size(); ++i) {
        for (const std::string& cell : note[i]) {
            rest += cell + "\n";
        }
    }
    EXPECT_NE(rest.find("3,5 h"), std::string::npos) << rest;
    EXPECT_NE(rest.find("40,5°"), std::string::npos) << rest;
    EXPECT_EQ(std::regex_search(rest, std::regex(R"([0-9]\.[0-9])")), false) << rest;
}

} // namespace
} // namespace nomogram
