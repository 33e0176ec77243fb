/*
 * Scrolls the view on a timer while a drag rests near its border. pointerAt() notes the pointer's
 * place in the viewport and starts or stops the timer; each tick runs scrollOnce(), which moves
 * the scroll bars and reports the point of the content now under the pointer. The timer ends when
 * neither bar could move, and the next pointerAt() near the border starts it again.
 */
#include "window/drag_scroller.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace nomogram {
namespace {

// Steps taken about thirty times a second.
constexpr int kStepInterval = 33;

// The step along one axis for a pointer at `at` in a view `length` long.
int axisStep(int at, int length) {
    const int border = DragScroller::kBorder;
    if (at < border) {
        // With a border of 24, a pointer at 23 steps by (24 - 23 + 1) / 2 + 1 = 2, at 0 by 13, and
        // from -13 outwards by the largest step, 20.
        return -std::min(DragScroller::kLargestStep, (border - at + 1) / 2 + 1);
    }
    if (at >= length - border) {
        return std::min(DragScroller::kLargestStep, (at - (length - border)) / 2 + 1);
    }
    return 0;
}

bool moveBar(QScrollBar* bar, int by) {
    const int before = bar->value();
    bar->setValue(before + by);
    // setValue keeps to the bar's range, so an unchanged value means that end is reached.
    return bar->value() != before;
}

} // namespace

DragScroller::DragScroller(QWidget& content, Moved moved)
    : QObject(&content), content_(content), moved_(std::move(moved)), timer_(new QTimer(this)) {
    timer_->setInterval(kStepInterval);
    connect(timer_, &QTimer::timeout, this, [this] {
        if (!scrollOnce()) {
            stop();
        }
    });
}

QPoint DragScroller::step(QPoint atInViewport, QSize viewport) {
    return QPoint(axisStep(atInViewport.x(), viewport.width()),
                  axisStep(atInViewport.y(), viewport.height()));
}

QAbstractScrollArea* DragScroller::view() const {
    for (QWidget* up = content_.parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(up)) {
            return area;
        }
    }
    return nullptr;
}

void DragScroller::pointerAt(QPoint atInContent) {
    const QAbstractScrollArea* area = view();
    if (area == nullptr) {
        return;
    }
    // Kept in the viewport's coordinates, which stay the same for a still pointer while the
    // content moves under it.
    atInViewport_ = content_.mapTo(area->viewport(), atInContent);
    if (step(atInViewport_, area->viewport()->size()).isNull()) {
        stop();
    } else if (!timer_->isActive()) {
        timer_->start();
    }
}

void DragScroller::stop() {
    timer_->stop();
}

bool DragScroller::isScrolling() const {
    return timer_->isActive();
}

bool DragScroller::scrollOnce() {
    QAbstractScrollArea* area = view();
    if (area == nullptr) {
        return false;
    }
    const QPoint by = step(atInViewport_, area->viewport()->size());
    const bool acrossMoved = by.x() != 0 && moveBar(area->horizontalScrollBar(), by.x());
    const bool downMoved = by.y() != 0 && moveBar(area->verticalScrollBar(), by.y());
    if (!acrossMoved && !downMoved) {
        return false;
    }
    moved_(content_.mapFrom(area->viewport(), atInViewport_));
    return true;
}

} // namespace nomogram
