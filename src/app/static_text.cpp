/*
 * Makes a label act as a button: a left release inside it, or Space, Return or Enter, emits
 * clicked(), and other events go to QLabel.
 */
#include "app/static_text.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace nomogram {

void StaticText::mouseReleaseEvent(QMouseEvent* event) {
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

} // namespace nomogram
