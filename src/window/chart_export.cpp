#include "window/chart_export.h"

#include "canvas/chart_glyphs.h"
#include "drawing/prologue.h"
#include "drawing/text_escaping.h"
#include "output/chart_images.h"
#include "output/reading_text.h"
#include "output/table_text.h"
#include "window/chart_font.h"
#include "window/vector_canvas.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <string>
#include <vector>

namespace nomogram {
namespace {

// The note under a chart on paper takes four lines: a blank one, then the scale and the chart with
// its fields on the baselines of the next two, and the descent of the last. A line for each
// straight edge follows, on further pages where the first is full.
constexpr int kNoteLines = 4;

double noteLineHeight() {
    return chartTextCell("0").height;
}

QString chartName(const ChartClick& click) {
    return QString::fromUtf8(click.chart->controlName.data(),
                             static_cast<qsizetype>(click.chart->controlName.size()));
}

// The area on a white ground, drawn onto the painter's (0, 0)-(680, 680).
DrawnChart paintArea(QPainter& painter, const ChartClick& click, const StraightEdges& edges) {
    painter.fillRect(QRectF(0, 0, kAreaSize, kAreaSize), Qt::white);
    VectorCanvas canvas(painter);
    NoRecommendationLabels labels;
    return drawWithIsopleths(click, edges, canvas, labels);
}

// The note's lines after the scale and the fields, each as its cells: a sentence for each
// isopleth drawn, then the fan's table, its columns set where the widest cell of the column
// before ends.
std::vector<std::vector<std::string>> noteLines(const ChartClick& click, const DrawnChart& drawn) {
    std::vector<std::vector<std::string>> lines;
    for (const LaidIsopleth& isopleth : drawn.isopleths) {
        if (const auto* reading = std::get_if<ChartReading>(&isopleth.outcome)) {
            lines.push_back({isoplethNote(*reading)});
        }
    }
    if (!drawn.fan) {
        return lines;
    }
    if (const auto* sweep = std::get_if<ChartSweep>(&drawn.fan->outcome)) {
        const std::vector<std::vector<std::string>> table = tableCells(*sweep);
        lines.push_back({});
        lines.push_back(
            {"Fan: " + std::string(click.chart->controlName) + ", " + std::string(sweep->formula)});
        lines.push_back({heldLine(*sweep)});
        lines.push_back({sweptLine(*sweep)});
        lines.insert(lines.end(), table.begin(), table.end());
    }
    return lines;
}

// Where each column of the lines with more than one cell starts, in pixels of the chart font.
std::vector<double> columnStarts(const std::vector<std::vector<std::string>>& lines) {
    constexpr double kGap = 10;
    std::vector<double> widths;
    for (const auto& line : lines) {
        if (line.size() < 2) {
            continue;
        }
        widths.resize(std::max(widths.size(), line.size()));
        for (std::size_t i = 0; i < line.size(); ++i) {
            widths[i] = std::max(widths[i], double(chartTextCell(line[i]).width));
        }
    }
    std::vector<double> starts{0};
    for (const double width : widths) {
        starts.push_back(starts.back() + width + kGap);
    }
    return starts;
}

} // namespace

Rendered renderPdf(const ChartClick& click, const StraightEdges& edges) {
    QByteArray bytes;
    DrawnChart drawn;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QString::fromStdString(documentTitle(click)));
        pdf.setCreator(QStringLiteral("nomogram " NOMOGRAM_VERSION));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        drawn = paintChartPage(pdf, click, edges);
    }
    return renderedChart(bytes.toStdString(), drawn);
}

double chartScaleOnPage(const QSizeF& printable) {
    return std::min({kMillimetresPerPixel, printable.width() / kAreaSize,
                     printable.height() / (kAreaSize + kNoteLines * noteLineHeight())});
}

PageOutcome paintChartPage(QPagedPaintDevice& device, const ChartClick& click,
                           const StraightEdges& edges) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return {};
    }
    // The painter's window is the printable area in device units, which may be a little
    // smaller than the page layout says: the device rounds the margins.
    const double unitsPerMillimetre = device.logicalDpiX() / 25.4;
    const QSizeF printable = QSizeF(painter.window().size()) / unitsPerMillimetre;
    const double millimetresPerPixel = chartScaleOnPage(printable);
    const double noteHeight = noteLineHeight();
    const double chartWidth = kAreaSize * millimetresPerPixel;
    painter.translate((printable.width() - chartWidth) / 2 * unitsPerMillimetre, 0);
    painter.scale(millimetresPerPixel * unitsPerMillimetre,
                  millimetresPerPixel * unitsPerMillimetre);

    const PageOutcome outcome{paintArea(painter, click, edges), true};

    const QString scale = QStringLiteral("Scale: 1 pixel = %1 mm; the chart is %2 mm square.")
                              .arg(millimetresPerPixel, 0, 'g', 4)
                              .arg(chartWidth, 0, 'g', 4);
    painter.setFont(chartFont());
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, kAreaSize + 2 * noteHeight), scale);
    // The fields as the user typed them, control characters shown rather than drawn.
    painter.drawText(QPointF(0, kAreaSize + 3 * noteHeight),
                     chartName(click) + QStringLiteral(": ") +
                         QString::fromStdString(escapedControls(fieldsText(click))));
    const std::vector<std::vector<std::string>> lines = noteLines(click, outcome);
    const std::vector<double> starts = columnStarts(lines);
    const auto drawLine = [&](const std::vector<std::string>& line, double baseline) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            const double x = line.size() < 2 ? 0 : starts[i];
            painter.drawText(QPointF(x, baseline), QString::fromStdString(line[i]));
        }
    };
    // The table's column heads, its first line of several cells: a further page repeats them.
    const auto heads =
        std::ranges::find_if(lines, [](const auto& line) { return line.size() > 1; });
    const TextCell cell = chartTextCell("0");
    const double pageHeight = printable.height() / millimetresPerPixel;
    double baseline = kAreaSize + 3 * noteHeight;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        baseline += noteHeight;
        if (baseline + cell.height - cell.ascent > pageHeight) {
            if (!device.newPage()) {
                break;
            }
            baseline = cell.ascent;
            if (heads != lines.end() && line > heads) {
                drawLine(*heads, baseline);
                baseline += noteHeight;
            }
        }
        drawLine(*line, baseline);
    }
    painter.end();
    return outcome;
}

} // namespace nomogram
