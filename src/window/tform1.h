#pragma once

#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "frontend/front_end.h"
#include "window/recommendation_labels.h"

#include <QLineEdit>
#include <QMargins>
#include <QScrollArea>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace nomogram {

class DrawingArea;
struct ControlSpec;

// The main window: the controls of the layout table (fifteen chart buttons, four fields, the
// recommendation labels, STOP, RESET and the explanatory labels) beside the drawing area.
class TForm1 final : public QWidget {
    Q_OBJECT

  public:
    // Answers the failure report, given its text, with true for OK, false for Cancel.
    using FailureAnswer = std::function<bool(const std::string& text)>;

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    void setFailureReport(const FailureAnswer& answer);
    DrawingArea& drawingArea() const { return *drawingArea_; }
    // The 1035 x 698 client area of the layout, which holds every control and the drawing area.
    QWidget& clientArea() const { return *clientArea_; }
    QScrollArea& scrollArea() const { return *scrollArea_; }
    QLineEdit& field(Field which) const;

  public slots:
    // As large as the client area where the screen has room for it; smaller, the client area
    // scrolling inside it, where the screen is smaller.
    void fitToScreen();

    // Every chart button's click: draws its chart with the fields' texts and reports a failure.
    void chartButtonClick(const ChartEntry& chart);
    // Shows what an address names (`nomogram ADDRESS`): its fields, its chart and its straight
    // edge; what could not be read of it is told in a message box.
    void openAddress(std::string_view address);
    // STOP.
    void StaticText1Click();
    // RESET.
    void StaticText2Click();

  protected:
    // The keys the action table has for anywhere in the window (Esc, Ctrl+S, F1, ...) reach it
    // from whichever control has the focus, none of them using them.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Fits the window again once the window manager has put its frame around it.
    bool event(QEvent* event) override;
    // Copy in a field without a selection copies the readings; Return or Enter there draws the
    // chart shown again with the fields' texts.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* addControl(const ControlSpec& item);
    QWidget* makeControl(const ControlSpec& item, QWidget* parent);
    // Each field is named by the label beside it, which with its recommendation box labels it.
    void nameFieldsForAssistiveTechnology();
    // The fields show the model's texts.
    void showFieldTexts();
    // The recommendations a chart drew, and the report of its failure.
    void showDrawn(const FrontEnd::Drawn& drawn);
    QMargins frameMargins() const;

    // The least a window of a small screen may be made.
    static constexpr int kSmallestWidth = 320;
    static constexpr int kSmallestHeight = 240;

    QWidget* clientArea_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    bool followsScreen_ = false;
    // The frame the window was last fitted with.
    QMargins fittedFrame_;
    DrawingArea* drawingArea_ = nullptr;
    std::array<QLineEdit*, kAllFields.size()> fields_{};
    RecommendationLabels recommendations_;
    std::function<bool(const FailureReport&)> failureReport_;
};

} // namespace nomogram
