#pragma once

#include "app/client_area_canvas.h"
#include "app/straight_edge.h"
#include "canvas/rgb_image.h"
#include "charts/working_variables.h"
#include "click/chart_click.h"
#include "drawing/recommendations.h"

#include <QRect>
#include <QWidget>
#include <optional>
#include <string>

namespace nomogram {

class ChartExportActions;

// Where the charts are drawn and read: it keeps the image of the last chart, so a repaint shows
// it again, lays the straight edge over it, and saves and prints it (Ctrl+S, Ctrl+P and its
// context menu).
//
// A chart draws in client-area coordinates and may reach beyond the area its prologue clears, so
// this widget spans the whole client area, beneath the other controls, and its coordinates are
// the client area's. The labels that lie in the cleared area are its children: the first chart
// paints over them and hides them.
class DrawingArea final : public QWidget {
    Q_OBJECT

  public:
    explicit DrawingArea(QWidget* parent);
    ~DrawingArea() override;

    // Where a chart's prologue clears, (335, 3)-(1015, 683), right and bottom edges excluded:
    // a straight edge is laid from here.
    static QRect clearedArea();

    // Draws the click over the chart shown, with its recommendation captions on `labels`; the
    // chart's failure message when it failed. A chart that failed in its set-up has drawn
    // nothing, and the chart shown stays the one before.
    std::optional<std::string> draw(const ChartClick& click, RecommendationDisplay& labels);
    // Takes the straight edge away; false when none was laid.
    bool removeStraightEdge();

    const RgbImage& clientImage() const { return clientImage_; }
    // The click whose chart is shown; nothing before the first chart.
    const std::optional<ChartClick>& shownChart() const { return shownChart_; }
    const StraightEdge& straightEdge() const { return straightEdge_; }
    ChartExportActions& exportActions() const { return *exportActions_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Right of the control panel, the context menu offers to save or print the chart.
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    RgbImage clientImage_;
    // One canvas for the window's life: the pen keeps its place and colour between charts.
    ClientAreaCanvas canvas_;
    // The working variables the charts share; they keep their values between clicks.
    WorkingVariables vars_;
    std::optional<ChartClick> shownChart_;
    StraightEdge straightEdge_;
    ChartExportActions* exportActions_;
};

} // namespace nomogram
