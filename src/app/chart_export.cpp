#include "app/chart_export.h"

#include "app/layout_table.h"
#include "canvas/chart_font.h"
#include "canvas/raster_canvas.h"
#include "canvas/vector_canvas.h"
#include "drawing/prologue.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>

namespace nomogram {
namespace {

constexpr int kAreaSize = kAreaRight - kAreaLeft; // the area is square

// The note under a chart on paper takes four lines: a blank one, then the scale and the chart with
// its fields on the baselines of the next two, and the descent of the last.
constexpr int kNoteLines = 4;

double noteLineHeight() {
    return chartTextCell(QStringLiteral("0")).height;
}

QString chartName(const ChartClick& click) {
    return QString::fromUtf8(click.chart->controlName.data(),
                             static_cast<qsizetype>(click.chart->controlName.size()));
}

QString documentTitle(const ChartClick& click) {
    return QStringLiteral("nomogram: ") + chartName(click);
}

// "mRvalue 10, bValue 150, yDisp -150, vAngle 60"
QString fieldsText(const ChartClick& click) {
    QStringList parts;
    for (const Field field : kAllFields) {
        const std::string_view name = fieldName(field);
        parts << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                     QLatin1Char(' ') + QString::fromStdString(click.field(field));
    }
    return parts.join(QStringLiteral(", "));
}

// The area on a white ground, drawn onto the painter's (0, 0)-(680, 680).
std::optional<std::string> paintArea(QPainter& painter, const ChartClick& click) {
    painter.fillRect(QRectF(0, 0, kAreaSize, kAreaSize), Qt::white);
    VectorCanvas canvas(painter);
    NoRecommendationLabels labels;
    return drawClick(click, canvas, labels);
}

} // namespace

QImage blankClientImage() {
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage drawingArea(const QImage& clientImage) {
    return clientImage.copy(kAreaLeft, kAreaTop, kAreaSize, kAreaBottom - kAreaTop);
}

std::string pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        return {};
    }
    return bytes.toStdString();
}

Rendered renderPng(const ChartClick& click) {
    QImage client = blankClientImage();
    RasterCanvas canvas(client);
    NoRecommendationLabels labels;
    Rendered output;
    output.failure = drawClick(click, canvas, labels);
    output.bytes = pngOf(drawingArea(client));
    return output;
}

Rendered renderSvg(const ChartClick& click) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(kAreaSize, kAreaSize));
    svg.setViewBox(QRect(0, 0, kAreaSize, kAreaSize));
    // One unit is one pixel of the window, a CSS pixel.
    svg.setResolution(96);
    svg.setTitle(documentTitle(click));
    svg.setDescription(fieldsText(click));
    QPainter painter(&svg);
    const auto failure = paintArea(painter, click);
    painter.end();
    return Rendered{bytes.toStdString(), failure};
}

Rendered renderPdf(const ChartClick& click) {
    QByteArray bytes;
    std::optional<std::string> failure;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(documentTitle(click));
        pdf.setCreator(QStringLiteral("nomogram " NOMOGRAM_VERSION));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        failure = paintChartPage(pdf, click).failure;
    }
    return Rendered{bytes.toStdString(), failure};
}

double chartScaleOnPage(const QSizeF& printable) {
    return std::min({kMillimetresPerPixel, printable.width() / kAreaSize,
                     printable.height() / (kAreaSize + kNoteLines * noteLineHeight())});
}

PageOutcome paintChartPage(QPagedPaintDevice& device, const ChartClick& click) {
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

    PageOutcome outcome;
    outcome.painted = true;
    outcome.failure = paintArea(painter, click);

    const QString scale = QStringLiteral("Scale: 1 pixel = %1 mm; the chart is %2 mm square.")
                              .arg(millimetresPerPixel, 0, 'g', 4)
                              .arg(chartWidth, 0, 'g', 4);
    painter.setFont(chartFont());
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, kAreaSize + 2 * noteHeight), scale);
    painter.drawText(QPointF(0, kAreaSize + 3 * noteHeight),
                     chartName(click) + QStringLiteral(": ") + fieldsText(click));
    painter.end();
    return outcome;
}

} // namespace nomogram
