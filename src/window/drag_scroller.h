#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <functional>

class QAbstractScrollArea;
class QTimer;
class QWidget;

namespace nomogram {

// Scrolls the scroll area `content` lies in while a dragged pointer stays near
// the view's border, so that an end of the straight edge can be taken past what is in view on a
// small screen; after each step the pointer, held still on the screen, lies on other content,
// which `moved` is told, in `content`'s pixels.
class DragScroller final : public QObject {
  public:
    using Moved = std::function<void(QPoint atInContent)>;

    DragScroller(QWidget& content, Moved moved);

    // The dragged pointer is at `atInContent`: scrolling starts near the border, stops away from
    // it or where the view can scroll no further that way.
    void pointerAt(QPoint atInContent);
    // The drag ended.
    void stop();
    bool isScrolling() const;
    // One step of scrolling, as the timer takes it; false when the view could not move.
    bool scrollOnce();

    // How far one step scrolls for a pointer at `atInViewport` in a view of `viewport`'s size:
    // toward the border it is within kBorder pixels of, the faster the nearer (and beyond it).
    static QPoint step(QPoint atInViewport, QSize viewport);
    static constexpr int kBorder = 24;
    static constexpr int kLargestStep = 20;

  private:
    QAbstractScrollArea* view() const;

    QWidget& content_;
    Moved moved_;
    QTimer* timer_;
    QPoint atInViewport_;
};

} // namespace nomogram
