/*
 * Draws charts into a lasting image and shows it with the straight edge on top. A click goes
 * through draw, which updates the image and gives the edge the new chart's marks; painting then
 * only copies the image and adds the edge. Mouse events move the edge and ask for a repaint, so
 * the image itself is never touched by it.
 */
#include "app/drawing_area.h"

#include "app/chart_export_actions.h"
#include "app/command/chart_images.h"
#include "app/image_view.h"
#include "charts/chart_relation.h"
#include "drawing/prologue.h"
#include "reading/marking_canvas.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cstdint>

namespace nomogram {
namespace {

Point pointOf(const QMouseEvent* event) {
    const QPointF at = event->position();
    return Point{at.x(), at.y()};
}

} // namespace

DrawingArea::DrawingArea(QWidget* parent)
    : QWidget(parent), clientImage_(blankClientImage()), canvas_(clientImage_, *this),
      exportActions_(new ChartExportActions(*this)) {
    setObjectName(QStringLiteral("drawingArea"));
    setGeometry(0, 0, clientImage_.width, clientImage_.height);
}

DrawingArea::~DrawingArea() = default;

QRect DrawingArea::clearedArea() {
    // This QRect constructor takes inclusive corners, hence the 1 less: columns 335 to 1014 make a
    // width of 680.
    return QRect(QPoint(kAreaLeft, kAreaTop), QPoint(kAreaRight - 1, kAreaBottom - 1));
}

std::optional<std::string> DrawingArea::draw(const ChartClick& click,
                                             RecommendationDisplay& labels) {
    // The fill count tells afterwards whether the chart got as far as painting, which the failure
    // alone cannot: a chart may fail halfway.
    const std::uint64_t fillsBefore = canvas_.fillCount();
    MarkingCanvas marking(&canvas_);
    const std::optional<std::string> failure = drawClick(click, marking, labels, vars_);
    // A chart that failed in its set-up has drawn nothing: the previous one is still shown.
    if (canvas_.fillCount() != fillsBefore) {
        shownChart_ = click;
        // Runs after drawClick, so the edge gets the marks and variables as the drawing left them.
        // It also takes away an edge laid on the previous chart. The relation is passed by address
        // and must outlive its use by the edge.
        straightEdge_.setChart(marking.marks(), vars_, &click.chart->relation);
    }
    update();
    return failure;
}

bool DrawingArea::removeStraightEdge() {
    if (!straightEdge_.isLaid()) {
        return false;
    }
    straightEdge_.remove();
    update();
    return true;
}

void DrawingArea::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // At a screen scale of 1 a blit: the very pixels the canvas drew.
    painter.drawImage(0, 0, imageView(clientImage_));
    straightEdge_.paint(painter);
}

void DrawingArea::mousePressEvent(QMouseEvent* event) {
    // Only the press must lie in the cleared area; a drag begun there may go on outside it.
    if (event->button() == Qt::LeftButton && clearedArea().contains(event->position().toPoint())) {
        straightEdge_.press(pointOf(event));
        update();
        return;
    }
    QWidget::mousePressEvent(event);
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event) {
    if (straightEdge_.isDragging()) {
        straightEdge_.drag(pointOf(event));
        update();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && straightEdge_.isDragging()) {
        // Takes the final position first, since drag has an effect only while dragging.
        straightEdge_.drag(pointOf(event));
        straightEdge_.release();
        update();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void DrawingArea::contextMenuEvent(QContextMenuEvent* event) {
    if (event->pos().x() < kAreaLeft) {
        // An ignored event is passed on to the parent widget.
        event->ignore();
        return;
    }
    exportActions_->showMenu(event->globalPos());
}

} // namespace nomogram
