/*
 * Emits clicked for a left click or an activating key, and paints the focus frame over the label.
 */
#include "window/static_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace nomogram {

void StaticText::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label does not click, so a press can be called off by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void StaticText::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void StaticText::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // The outline reaches one pixel past the rectangle's width: in a label 100 wide it runs
        // from pixel 1 to 98, one inside each edge.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

} // namespace nomogram
