/*
 * Prints dial templates through the dialog into PDF files and measures the result. PrintedDial
 * runs the dialog's own print() with the printer redirected to a file, and the tests read that
 * file back. One test counts the page objects and compares their sizes with the paper's; the other
 * rasterizes the first page and measures the scale bar in pixels. The files live in a temporary
 * folder that goes when the test ends.
 */
#include "dial/dial_pdf.h"
#include "dial/sheet_pages.h"
#include "frontend/dial_template_start.h"
#include "window/dial_template_window.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nomogram {
namespace {

// The dialog on `design`, printing into a PDF file at `path`.
class PrintedDial {
  public:
    // The constructor does the whole print, so the file at `path` can be read once the object
    // exists. The callbacks have to be set before print(), which asks them for the printer's
    // set-up; a warning fails the test.
    PrintedDial(const DialDesign& design, const QString& path)
        : dialog_(
              design, [](const DialDesign&) {}, nullptr) {
        dialog_.setDialogs(
            {.saveFileName = [](const QString&) { return QString(); },
             .setUpPrinter =
                 [path](QPrinter& printer) {
                     printer.setOutputFormat(QPrinter::PdfFormat);
                     printer.setOutputFileName(path);
                     return true;
                 },
             .warn = [](const QString& message) { ADD_FAILURE() << message.toStdString(); }});
        dialog_.print();
    }

  private:
    DialTemplateWindow dialog_;
};

// A file that cannot be opened gives no bytes, hence no page boxes, and the page count then fails
// the test.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The page objects of a PDF and their media boxes, as written.
QStringList pageBoxes(const QByteArray& pdf) {
    // [^s] keeps the /Pages tree node out, and [^>] stops a match from running past the end of one
    // dictionary into another page's box. The box must therefore follow /Type with no nested
    // dictionary between them.
    static const QRegularExpression page(
        QStringLiteral("/Type\\s*/Page\\b[^s][^>]*?/MediaBox\\s*\\[([^\\]]*)\\]"));
    QStringList boxes;
    for (const QRegularExpressionMatch& match : page.globalMatch(QString::fromLatin1(pdf))) {
        boxes << match.captured(1).simplified();
    }
    return boxes;
}

DialDesign horizontalDial(Paper paper, std::optional<Extended> size) {
    DialDesign design = defaultDialDesign();
    design.paper = paper;
    design.size = size;
    return design;
}

// std::get throws when the model refuses the design, so a bad case ends the test here.
DialTemplate templateOf(const DialDesign& design) {
    auto made = makeDialTemplate(design);
    return std::get<DialTemplate>(std::move(made));
}

// A sheet larger than the paper is printed on as many pages of it as the PDF writer pages it
// into, each the paper's size.
TEST(DialTemplatePrint, PrintsEveryPageOfALargeSheet) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        DialDesign design;
        int pages;
    };
    const std::vector<Case> cases{
        {horizontalDial(Paper::A4, std::nullopt), 1},
        {horizontalDial(Paper::A4, 180), 4},
        {horizontalDial(Paper::Letter, 250), 9},
    };
    for (const Case& c : cases) {
        const DialTemplate dial = templateOf(c.design);
        const SheetPages pages = sheetPages(dial);
        ASSERT_EQ(pages.rows * pages.columns, c.pages) << dial.width << " x " << dial.height;
        EXPECT_EQ(pageBoxes(QByteArray::fromStdString(dialPdf(dial))).size(), c.pages);

        // The page count names the file, so two cases with the same count would share one.
        const QString path = folder.filePath(QStringLiteral("printed-%1.pdf").arg(c.pages));
        const PrintedDial printed(c.design, path);
        const QStringList boxes = pageBoxes(fileBytes(path));
        EXPECT_EQ(boxes.size(), c.pages) << boxes.join(QStringLiteral("; ")).toStdString();
        // A4 595.28 × 841.89 pt, letter 612 × 792 pt; the printer gives A4 in whole points.
        const PaperEntry& paper = paperEntry(c.design.paper);
        for (const QString& box : boxes) {
            const QStringList corners = box.split(QLatin1Char(' '));
            ASSERT_EQ(corners.size(), 4) << box.toStdString();
            // The third and fourth numbers are the upper right corner, which equals width and
            // height for a box that starts at 0 0. Half a point covers the rounding: 595 against
            // 595.28 is 0.28 off.
            EXPECT_NEAR(corners[2].toDouble(), std::stod(std::string(paper.pdfWidth)), 0.5);
            EXPECT_NEAR(corners[3].toDouble(), std::stod(std::string(paper.pdfHeight)), 0.5);
        }
    }
}

// The 100 mm scale bar of the first page, drawn at 10 pixels a millimetre, is 100 mm long.
TEST(DialTemplatePrint, TheScaleBarIsAHundredMillimetres) {
    const QString rasterizer = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (rasterizer.isEmpty()) {
        GTEST_SKIP() << "pdftoppm is not installed (poppler-utils)";
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const DialDesign design = horizontalDial(Paper::A4, std::nullopt);
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
    const PrintedDial printed(design, pdf);
    const QString image = folder.filePath(QStringLiteral("page"));
    // At 254 dots an inch, 254 / 25.4 = 10 pixels make a millimetre. With -singlefile the name
    // gets no page number, so the image is page.pgm.
    ASSERT_EQ(QProcess::execute(
                  rasterizer, {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("254"),
                               QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                               QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, image}),
              0);
    const QImage page(image + QStringLiteral(".pgm"));
    ASSERT_FALSE(page.isNull());

    const DialTemplate dial = templateOf(design);
    std::optional<Stroke> bar;
    for (const Stroke& stroke : dial.drawing.strokes) {
        if (stroke.name == "scale-bar") {
            bar = stroke;
        }
    }
    ASSERT_TRUE(bar);
    // Rounds to the nearest row: a bar at y = 20.04 mm gives 200.4 + 0.5, cut to 200.
    const int row = static_cast<int>(static_cast<double>(bar->points[0].y) * 10 + 0.5);
    // The longest dark run along the bar's row.
    int bestStart = 0;
    int bestLength = 0;
    // Each pass steps over one light pixel or one whole dark run, so the scan ends at the page's
    // edge. Of equally long runs the first is kept.
    for (int x = 0; x < page.width();) {
        if (qGray(page.pixel(x, row)) >= 128) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < page.width() && qGray(page.pixel(x, row)) < 128) {
            ++x;
        }
        if (x - start > bestLength) {
            bestStart = start;
            bestLength = x - start;
        }
    }
    // Within half a millimetre, the bar's line width included.
    EXPECT_NEAR(bestLength, 1000, 5);
    // The start is held to the sheet's own x, so a margin added by the printer would show: 1 mm
    // shifts the bar by 10 pixels.
    EXPECT_NEAR(bestStart, static_cast<double>(bar->points[0].x) * 10, 5);
}

} // namespace
} // namespace nomogram
