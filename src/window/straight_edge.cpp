#include "window/straight_edge.h"

#include "canvas/raster_canvas.h"
#include "frontend/readout_place.h"
#include "window/chart_font.h"
#include "window/qt_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace nomogram {
namespace {

constexpr int kPadding = 4;
// Between the captions' column and the values' column.
constexpr int kColumnGap = 12;

int captionsWidth(const QFontMetrics& metrics, const std::vector<ReadoutLine>& lines) {
    int width = 0;
    for (const ReadoutLine& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(qtText(line.caption)));
    }
    return width;
}

} // namespace

QRect readoutRect(const StraightEdgeModel& edge, const std::vector<ReadoutLine>& lines,
                  const RgbImage& area, const QRect& visible) {
    const QFontMetrics metrics(chartFont());
    int values = 0;
    for (const ReadoutLine& line : lines) {
        values = std::max(values, metrics.horizontalAdvance(qtText(line.value)));
    }
    const int width = captionsWidth(metrics, lines) + kColumnGap + values + 2 * kPadding;
    const int height = static_cast<int>(lines.size()) * metrics.height() + 2 * kPadding;
    const PixelBox frame = readoutFrame();
    PixelBox within = frame.intersected(
        PixelBox{visible.left(), visible.top(), visible.width(), visible.height()});
    if (within.isEmpty()) {
        within = frame;
    }
    const PixelBox box = readoutPlace(width, height, within, area, edge.line());
    return QRect(box.left, box.top, box.width, box.height);
}

void paintStraightEdge(QPainter& painter, const StraightEdgeModel& edge, const RgbImage& area,
                       const QRect& clip, const QRect& visible) {
    const std::optional<Line>& line = edge.line();
    if (!line) {
        return;
    }
    painter.save();
    painter.setClipRect(clip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // One device pixel wide on any screen, like the chart's own lines.
    QPen pen(QColor(rgbOf(kStraightEdgeColor)), 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLine(QPointF(line->from.x, line->from.y), QPointF(line->to.x, line->to.y));
    const std::vector<ReadoutLine> lines = edge.readout();
    if (!lines.empty()) {
        const QRect box = readoutRect(edge, lines, area, visible);
        painter.fillRect(box, QColor(255, 255, 255, 230));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setFont(chartFont());
        painter.setPen(Qt::black);
        const QFontMetrics metrics(chartFont());
        const int captions = captionsWidth(metrics, lines);
        int y = box.top() + kPadding + metrics.ascent();
        for (const ReadoutLine& text : lines) {
            painter.drawText(box.left() + kPadding, y, qtText(text.caption));
            painter.drawText(box.left() + kPadding + captions + kColumnGap, y, qtText(text.value));
            y += metrics.height();
        }
    }
    painter.restore();
}

} // namespace nomogram
