/*
 * Keeps the line a user lays across a chart, reads the scales it crosses and paints it with a box
 * of readings. setChart supplies the marks, variables and relation that everything else depends
 * on; press then starts an edge and drag moves its far end. The readings are not stored: paint has
 * readout work them out again each time, and readoutRect finds a place for them.
 */
#include "app/straight_edge.h"

#include "canvas/chart_font.h"
#include "canvas/raster_canvas.h"
#include "drawing/prologue.h"
#include "reading/value_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <utility>

namespace nomogram {
namespace {

constexpr int kPadding = 4;

// Whether a point of the edge's line lies on the edge itself, within half a pixel of its ends.
bool onEdge(const Line& edge, Point at) {
    // For a point on the line, lying within the length of both ends means lying between them. On
    // an edge 100 long, a point 20 past one end is 120 from the other and is refused.
    const double length = distance(edge.from, edge.to);
    return distance(edge.from, at) <= length + 0.5 && distance(edge.to, at) <= length + 0.5;
}

} // namespace

void StraightEdge::setChart(ChartMarks marks, const WorkingVariables& vars,
                            const ChartRelation* relation) {
    marks_ = std::move(marks);
    vars_ = vars;
    // Only the pointer is kept, so the relation must live as long as this chart is in use.
    relation_ = relation;
    remove();
}

void StraightEdge::press(Point at) {
    if (marks_ && relation_ != nullptr) {
        // The edge starts with no length, and readout gives no lines until it is dragged away from
        // its start. Before the first chart a press does nothing.
        edge_ = Line{at, at};
        dragging_ = true;
    }
}

void StraightEdge::drag(Point to) {
    if (edge_ && dragging_) {
        edge_->to = to;
    }
}

void StraightEdge::remove() {
    edge_.reset();
    dragging_ = false;
}

QStringList StraightEdge::readout() const {
    QStringList lines;
    // Two equal ends give no direction, so there is no line to read along.
    if (!edge_ || !marks_ || relation_ == nullptr || edge_->from == edge_->to) {
        return lines;
    }
    // The edge reads only the scales it lies across, not those its line would meet beyond it.
    std::optional<long double> left;
    std::optional<long double> right;
    for (const EdgeScaleReading& scale : readEdge(*marks_, *relation_, vars_, *edge_).scales) {
        const bool crossed = scale.crossing && onEdge(*edge_, scale.crossing->at);
        const QString value =
            crossed ? QString::fromStdString(valueText(scale.crossing->value, scale.unit))
                    : QStringLiteral("off scale");
        lines << QString::fromStdString(labelled(scale.caption, value.toStdString()));
        // Only the outer scales feed the exact answer. The centre's reading is listed but not
        // used, so the two can be compared.
        if (crossed && scale.role == ScaleRole::Left) {
            left = scale.crossing->value;
        } else if (crossed && scale.role == ScaleRole::Right) {
            right = scale.crossing->value;
        }
    }
    const std::optional<long double> exact =
        left && right ? relation_->answer(*left, *right) : std::nullopt;
    // This text stays when an outer scale is not crossed; "none" means both were, but the relation
    // has no answer for them.
    QString answer = QStringLiteral("needs both outer scales");
    if (exact) {
        answer = QString::fromStdString(valueText(*exact, relation_->center.unit));
    } else if (left && right) {
        answer = QStringLiteral("none");
    }
    lines << QStringLiteral("exact: ") + answer;
    return lines;
}

QRect StraightEdge::readoutRect(const QStringList& lines) const {
    const QFontMetrics metrics(chartFont());
    int width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    const QSize size(width + 2 * kPadding,
                     static_cast<int>(lines.size()) * metrics.height() + 2 * kPadding);
    // One pixel inside the chart's frame, so the box does not cover its lines.
    const QRect frame(QPoint(kFrameLeft + 1, kFrameTop + 1),
                      QPoint(kFrameRight - 1, kFrameBottom - 1));
    // QRect's right and bottom are inclusive, hence the 1: a box 100 wide ending at column 900
    // starts at 801. On a tie the first corner listed wins, which is the top right.
    const std::array corners{
        QRect(frame.topRight() - QPoint(size.width() - 1, 0), size),
        QRect(frame.bottomRight() - QPoint(size.width() - 1, size.height() - 1), size),
        QRect(frame.bottomLeft() - QPoint(0, size.height() - 1), size),
        QRect(frame.topLeft(), size)};
    const QPointF middle =
        edge_ ? QPointF((edge_->from.x + edge_->to.x) / 2, (edge_->from.y + edge_->to.y) / 2)
              : QPointF(frame.center());
    // The box goes to the corner farthest from the middle of the edge, to keep clear of it.
    // Squared distances order the same way as distances, so no root is needed.
    return *std::ranges::max_element(corners, {}, [&](const QRect& corner) {
        const QPointF apart = QPointF(corner.center()) - middle;
        return apart.x() * apart.x() + apart.y() * apart.y();
    });
}

void StraightEdge::paint(QPainter& painter) const {
    if (!edge_) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(rgbOf(kStraightEdgeColor)), 1));
    painter.drawLine(QPointF(edge_->from.x, edge_->from.y), QPointF(edge_->to.x, edge_->to.y));
    const QStringList lines = readout();
    if (!lines.isEmpty()) {
        const QRect box = readoutRect(lines);
        // Not quite opaque, so the chart shows faintly through.
        painter.fillRect(box, QColor(255, 255, 255, 230));
        // A one-pixel outline reaches one past the rectangle's width and height, so it is shrunk
        // to stay on the filled box.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setFont(chartFont());
        painter.setPen(Qt::black);
        const QFontMetrics metrics(chartFont());
        // drawText takes the baseline, not the top of the text, so the ascent is added.
        int y = box.top() + kPadding + metrics.ascent();
        for (const QString& line : lines) {
            painter.drawText(box.left() + kPadding, y, line);
            y += metrics.height();
        }
    }
    painter.restore();
}

} // namespace nomogram
