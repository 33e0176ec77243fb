#pragma once

#include <QDialog>
#include <QMargins>
#include <QRect>
#include <QSize>

class QPlainTextEdit;
class QPushButton;

namespace nomogram {

// The help (F1): its text in a box that scrolls, and Close. Not modal, so that it can stay open
// beside the chart; on a screen too small for the whole text it fits the screen and scrolls.
class HelpWindow final : public QDialog {
  public:
    HelpWindow(const QString& title, const QString& text, QWidget* parent);

    // The size that shows the text without scrolling, up to a width that keeps lines readable.
    QSize wantedSize() const;
    // As large as wantedSize where `available` (a screen's free area) has room for it with the
    // window manager's `frame` around it, smaller where not. Shown, it is placed over its parent
    // and inside the screen.
    void fitTo(const QRect& available, QMargins frame);

    QPlainTextEdit& text() const { return *text_; }
    QPushButton& closeButton() const { return *close_; }

  private:
    QPlainTextEdit* text_;
    QPushButton* close_;
};

} // namespace nomogram
