/*
 * Filters the whole application's events and lays a frame over the control inside the area that
 * takes the focus. A FocusIn sets the target and notes whether the keyboard brought it; follow()
 * then shows, moves or hides the frame from that state, and runs again when the target moves,
 * resizes or hides.
 */
#include "window/focus_mark.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>

namespace nomogram {

FocusMark::FocusMark(QWidget& area) : QWidget(&area), area_(area) {
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    qApp->installEventFilter(this);
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && area_.isAncestorOf(widget)) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Other reasons, such as the window becoming active again, leave byKeyboard_ as it
            // was, so the mark comes back after a switch of windows if it was there before.
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                reason == Qt::ShortcutFocusReason) {
                byKeyboard_ = true;
            } else if (reason == Qt::MouseFocusReason) {
                byKeyboard_ = false;
            }
            target_ = widget;
            follow();
        }
    } else if (type == QEvent::FocusOut && watched == target_) {
        hide();
    } else if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Hide) &&
               watched == target_) {
        follow();
    }
    // The event is watched, not consumed: the base class returns false and it goes on to its
    // receiver.
    return QWidget::eventFilter(watched, event);
}

void FocusMark::follow() {
    // The target's geometry() is relative to its parent, so it fits the mark's coordinates only
    // when that parent is the area itself; deeper descendants get no mark.
    const bool marks = byKeyboard_ && target_ != nullptr && target_->hasFocus() &&
                       target_->isVisible() && target_->parentWidget() == &area_ &&
                       !target_->property(kMarksItsOwnFocus).toBool();
    if (!marks) {
        hide();
        return;
    }
    // The extra pixel leaves a gap between control and band: with kWidth 2, a control at x 10, 50
    // wide, gets a mark at x 7, 56 wide, whose left band covers 7 and 8.
    setGeometry(target_->geometry().adjusted(-kWidth - 1, -kWidth - 1, kWidth + 1, kWidth + 1));
    raise();
    show();
    update();
}

void FocusMark::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QColor mark = palette().color(QPalette::Highlight);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(kWidth, kWidth, -kWidth, -kWidth);
    // A QRect made of two corners includes both, hence the steps of one pixel back from the inner
    // rectangle here and out from it below.
    painter.fillRect(QRect(outer.topLeft(), QPoint(outer.right(), inner.top() - 1)), mark);
    painter.fillRect(QRect(QPoint(outer.left(), inner.bottom() + 1), outer.bottomRight()), mark);
    painter.fillRect(QRect(outer.topLeft(), QPoint(inner.left() - 1, outer.bottom())), mark);
    painter.fillRect(QRect(QPoint(inner.right() + 1, outer.top()), outer.bottomRight()), mark);
}

} // namespace nomogram
