#include "window/straight_edge.h"

#include "window/chart_font.h"
#include "window/qt_text.h"

#include <QColor>
#include <QPainter>
#include <cstddef>

namespace nomogram {
namespace {

QColor qtColor(const PaintColor& color) {
    return QColor(color.red, color.green, color.blue, color.alpha);
}

// The side of the square that marks the pinned end, centred on it.
constexpr int kPinMarkSize = 5;

// The readout's line of an end's scale: the left scale's first, the right's after the center's.
std::size_t pinnedLine(EdgeEnd end) {
    return end == EdgeEnd::Left ? 0 : 2;
}

} // namespace

int FontMeasure::width(std::string_view text) const {
    return metrics_.horizontalAdvance(qtText(text));
}

std::optional<ReadoutBox> readoutBox(const StraightEdgeModel& edge, const RgbImage& area,
                                     const QRect& visible) {
    return layoutReadout(
        edge, FontMeasure(chartFont()), area,
        PixelBox{visible.left(), visible.top(), visible.width(), visible.height()});
}

void paintStraightEdge(QPainter& painter, const StraightEdgeModel& edge,
                       const std::optional<ReadoutBox>& box, const QRect& clip) {
    const std::optional<Line>& line = edge.line();
    if (!line) {
        return;
    }
    painter.save();
    painter.setClipRect(clip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor edgeColor = qtColor(kEdgePaint);
    // One device pixel wide on any screen, like the chart's own lines.
    QPen pen(edgeColor, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLine(QPointF(line->from.x, line->from.y), QPointF(line->to.x, line->to.y));
    if (edge.isPinned()) {
        // The pinned end is the edge's first.
        QRectF mark(0, 0, kPinMarkSize, kPinMarkSize);
        mark.moveCenter(QPointF(line->from.x, line->from.y));
        painter.fillRect(mark, edgeColor);
    }
    if (box) {
        const QRect place(box->box.left, box->box.top, box->box.width, box->box.height);
        painter.fillRect(place, qtColor(kReadoutFill));
        painter.drawRect(place.adjusted(0, 0, -1, -1));
        painter.setFont(chartFont());
        painter.setPen(qtColor(kReadoutText));
        const QFontMetrics metrics(chartFont());
        int top = box->firstLineTop;
        for (std::size_t i = 0; i < box->lines.size(); ++i) {
            const ReadoutLine& text = box->lines[i];
            const int baseline = top + metrics.ascent();
            painter.drawText(box->captionLeft, baseline, qtText(text.caption));
            painter.drawText(box->valueLeft, baseline, qtText(text.value));
            if (box->pinned && i == pinnedLine(*box->pinned)) {
                // The pinned end's value underlined in the edge's colour, as its end is marked.
                const int width = metrics.horizontalAdvance(qtText(text.value));
                painter.fillRect(box->valueLeft, baseline + 1, width, 1, edgeColor);
            }
            top += box->lineHeight;
        }
    }
    painter.restore();
}

} // namespace nomogram
