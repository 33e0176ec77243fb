#pragma once

#include <QLabel>

namespace nomogram {

// A clickable text with a coloured background; it takes the keyboard focus in the tab order,
// shows it with a dotted frame, and Space, Return or Enter click it too.
class StaticText final : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

    // As a click with the pointer or a key: what assistive technology's press does.
    void click() { emit clicked(); }

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace nomogram
