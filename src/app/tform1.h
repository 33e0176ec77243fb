#pragma once

#include "click/chart_click.h"
#include "app/straight_edge.h"
#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "charts/working_variables.h"
#include "drawing/recommendations.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace nomogram {

class ChartExportActions;
class ClientAreaCanvas;

// The main window: fifteen chart buttons, four fields, the recommendation labels, STOP, RESET
// and the drawing area. The drawing is kept in an image of the client area, so a repaint shows
// the chart again.
class TForm1 final : public QWidget, public FieldSource, public RecommendationDisplay {
    Q_OBJECT

  public:
    // Answers the failure report with true for OK, false for Cancel.
    using FailureReport = std::function<bool(const std::string& text)>;

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    std::string fieldText(Field field) const override;
    void showRecommendations(const Recommendations& captions) override;

    void setFailureReport(FailureReport report);
    const QImage& clientImage() const { return clientImage_; }
    const WorkingVariables& workingVariables() const { return vars_; }
    // The click whose chart the drawing area shows; nothing before the first chart.
    const std::optional<ChartClick>& shownChart() const { return shownChart_; }
    ChartExportActions& exportActions() const { return *exportActions_; }
    QWidget* control(std::string_view name) const;
    const StraightEdge& straightEdge() const { return straightEdge_; }

  public slots:
    void hdialClick();
    void vdialClick();
    void mPdialClick();
    void sunRiseSetClick();
    void vdecSDClick();
    void vdecSHClick();
    void vdecDLClick();
    void mPdial2Click();
    void testType1Click();
    void testType2Click();
    void testType4Click();
    void testType3Click();
    void hdial3Click();
    void anaXYClick();
    void anaGnomonClick();
    void StaticText1Click();
    void StaticText2Click();

  signals:
    // A chart has drawn (completed or failed) into the client image.
    void chartDrawn();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The drawing area offers to save or print its chart.
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void buildControls();
    void runChartClick(ChartHandler handler);
    QLineEdit* edit(Field field) const;
    QLabel* label(std::string_view name) const;

    QImage clientImage_;
    std::unique_ptr<ClientAreaCanvas> canvas_;
    WorkingVariables vars_;
    std::map<std::string, QWidget*, std::less<>> controls_;
    FailureReport failureReport_;
    std::optional<ChartClick> shownChart_;
    StraightEdge straightEdge_;
    ChartExportActions* exportActions_ = nullptr;
};

} // namespace nomogram
