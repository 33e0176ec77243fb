#include "app/chart_export.h"

#include "app/command/chart_images.h"
#include "app/command/reading_text.h"
#include "canvas/chart_font.h"
#include "canvas/chart_glyphs.h"
#include "canvas/vector_canvas.h"
#include "drawing/prologue.h"
#include "drawing/text_escaping.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace nomogram {
namespace {

constexpr int kAreaSize = kAreaRight - kAreaLeft; // the area is square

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
DrawnChart paintArea(QPainter& painter, const ChartClick& click,
                     std::span<const IsoplethValues> isopleths) {
    painter.fillRect(QRectF(0, 0, kAreaSize, kAreaSize), Qt::white);
    VectorCanvas canvas(painter);
    NoRecommendationLabels labels;
    return drawWithIsopleths(click, isopleths, canvas, labels);
}

} // namespace

Rendered renderPdf(const ChartClick& click, std::span<const IsoplethValues> isopleths) {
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
        drawn = paintChartPage(pdf, click, isopleths);
    }
    return renderedChart(bytes.toStdString(), drawn);
}

double chartScaleOnPage(const QSizeF& printable) {
    return std::min({kMillimetresPerPixel, printable.width() / kAreaSize,
                     printable.height() / (kAreaSize + kNoteLines * noteLineHeight())});
}

PageOutcome paintChartPage(QPagedPaintDevice& device, const ChartClick& click,
                           std::span<const IsoplethValues> isopleths) {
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

    const PageOutcome outcome{paintArea(painter, click, isopleths), true};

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
    const TextCell cell = chartTextCell("0");
    const double pageHeight = printable.height() / millimetresPerPixel;
    double baseline = kAreaSize + 3 * noteHeight;
    for (const LaidIsopleth& isopleth : outcome.isopleths) {
        const auto* reading = std::get_if<ChartReading>(&isopleth.outcome);
        if (reading == nullptr) {
            continue;
        }
        baseline += noteHeight;
        if (baseline + cell.height - cell.ascent > pageHeight) {
            if (!device.newPage()) {
                break;
            }
            baseline = cell.ascent;
        }
        painter.drawText(QPointF(0, baseline), QString::fromStdString(isoplethNote(*reading)));
    }
    painter.end();
    return outcome;
}

} // namespace nomogram
