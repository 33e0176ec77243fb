#pragma once

#include <QPointer>
#include <QWidget>

namespace nomogram {

// A band of the highlight colour around the control that has the keyboard focus, over whatever
// the style draws, so a keyboard user sees at a glance where the keys go. It shows while the focus
// moves by the keyboard (Tab, Shift+Tab, a shortcut) and hides when the pointer gives the focus,
// as desktop programs do; the mouse goes through it.
class FocusMark final : public QWidget {
  public:
    // Marks the controls among `area`'s descendants; the mark lies over them, in `area`.
    explicit FocusMark(QWidget& area);

    // The control marked now; null while the mark is hidden.
    QWidget* marked() const { return isVisibleTo(parentWidget()) ? target_.data() : nullptr; }

    // The property by which a control that shows its focus itself (the chart area, around the
    // chart) asks for no mark.
    static constexpr const char* kMarksItsOwnFocus = "marksItsOwnFocus";
    // Band width in pixels.
    static constexpr int kWidth = 2;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void follow();

    QWidget& area_;
    QPointer<QWidget> target_;
    bool byKeyboard_ = false;
};

} // namespace nomogram
