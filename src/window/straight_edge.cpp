/*
 * Joins the straight edge's model to Qt: readoutBox has the readout laid out with text widths
 * measured by FontMeasure, and paintStraightEdge draws the line, the pin's mark and that readout.
 * Both use chartFont, so the texts take the room that was measured for them.
 */
#include "window/straight_edge.h"

#include "window/chart_font.h"
#include "window/qt_text.h"

#include <QColor>
#include <QPainter>

namespace nomogram {
namespace {

QColor qtColor(const PaintColor& color) {
    return QColor(color.red, color.green, color.blue, color.alpha);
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
    // Without a line nothing is painted, even if a box is passed.
    if (!line) {
        return;
    }
    painter.save();
    // The clip holds for the mark and the readout too, until restore brings back the painter's
    // former state.
    painter.setClipRect(clip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor edgeColor = qtColor(kEdgePaint);
    // One device pixel wide on any screen, like the chart's own lines.
    QPen pen(edgeColor, 1);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLine(QPointF(line->from.x, line->from.y), QPointF(line->to.x, line->to.y));
    // The mark's place comes with the readout, so without a box the pinned end is not marked.
    if (box && box->pinMark) {
        const PixelBox& mark = *box->pinMark;
        painter.fillRect(QRect(mark.left, mark.top, mark.width, mark.height), edgeColor);
    }
    if (box) {
        const QRect place(box->box.left, box->box.top, box->box.width, box->box.height);
        // Painted after the line, so the readout lies on top where the two cross.
        painter.fillRect(place, qtColor(kReadoutFill));
        // A one-pixel outline reaches one pixel past the given size, so it is drawn one smaller: a
        // box 100 wide is framed on its pixels 0 and 99.
        painter.drawRect(place.adjusted(0, 0, -1, -1));
        painter.setFont(chartFont());
        painter.setPen(qtColor(kReadoutText));
        const QFontMetrics metrics(chartFont());
        int top = box->firstLineTop;
        for (const ReadoutLine& text : box->lines) {
            // drawText places text by its baseline, not its top: a line at top 20 with an ascent
            // of 11 is drawn at 31.
            const int baseline = top + metrics.ascent();
            painter.drawText(box->captionLeft, baseline, qtText(text.caption));
            painter.drawText(box->valueLeft, baseline, qtText(text.value));
            top += box->lineHeight;
        }
    }
    painter.restore();
}

} // namespace nomogram
