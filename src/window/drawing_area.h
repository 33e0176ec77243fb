#pragma once

#include "canvas/rgb_image.h"
#include "charts/working_variables.h"
#include "click/chart_click.h"
#include "drawing/recommendations.h"
#include "reading/straight_edge_model.h"
#include "window/client_area_canvas.h"

#include <QAction>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>
#include <optional>
#include <string>

namespace nomogram {

class ChartExportActions;
class HelpActions;
class SweepTableWindow;

// Where the charts are drawn and read: it keeps the image of the last chart, so a repaint shows
// it again, lays the straight edge over it, and saves and prints it (Ctrl+S, Ctrl+P and its
// context menu). On a screen scaled by more than one device pixel per pixel it shows the same
// chart drawn again at the screen's resolution, so its lines and text stay sharp.
//
// A chart draws in client-area coordinates and is cut at the edges of the area its prologue
// clears: what reaches beyond would stay over the controls for good. This widget spans the whole
// client area, beneath the other controls, so its coordinates are the client area's. The labels
// that lie in the cleared area are its children: the first chart paints over them and hides
// them.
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
    // Takes the straight edge away, pinned or not; false when none was laid.
    bool removeStraightEdge();
    // Puts the readout's lines on the clipboard as text (Ctrl+C, wherever the focus is unless a
    // field has text selected); nothing without a readout.
    void copyReadings();
    // With an end of the straight edge pinned, opens the table of the sweep from its value in a
    // window of its own.
    void showSweepTable();
    // The table window opened last, while it is open.
    SweepTableWindow* sweepTableWindow() const;

    // What the drawing area shows at one pixel per pixel: its pixel (0, 0) is the client area's
    // (335, 3).
    const RgbImage& areaImage() const { return areaImage_; }
    // The click whose chart is shown; nothing before the first chart.
    const std::optional<ChartClick>& shownChart() const { return shownChart_; }
    const StraightEdgeModel& straightEdge() const { return straightEdge_; }
    ChartExportActions& exportActions() const { return *exportActions_; }
    QAction* copyReadingsAction() const { return copyReadings_; }
    QAction* sweepTableAction() const { return showSweepTable_; }
    HelpActions& helpActions() const { return *helpActions_; }
    // Whether the focus mark is shown: the focus came from the keyboard, or keys moved the edge.
    bool showsFocusMark() const { return focusMark_; }
    // Where the readout is painted now: in the part of the chart area in view.
    QRect readoutRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // On an outer scale, pins the straight edge there; elsewhere unpins it.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Reading without a pointer: Up and Down step the left end of the edge along its scale's
    // graduations, with Shift the right end, Page Up and Page Down to the labelled ones; P pins
    // the left end, Shift+P the right; Shift+F10 and the Menu key open the context menu.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Right of the control panel, the context menu offers to copy the readings, the table of the
    // sweep while an end is pinned, to save or print the chart, help and about.
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // The straight edge moved: repaints and tells assistive tools the new readout.
    void edgeChanged();
    void showContextMenu(const QPoint& globalPos);
    // The part of the chart area in view, in this widget's pixels.
    QRect visibleChartArea() const;
    // The shown chart drawn at the screen's resolution, for a screen that is scaled.
    const QImage& sharpArea(qreal devicePixelRatio);

    // The drawing area (335, 3)-(1015, 683): a chart draws nothing outside it.
    RgbImage areaImage_;
    QImage sharpArea_;
    // The scale sharpArea_ was drawn for; 0 when it must be drawn anew.
    qreal sharpAreaRatio_ = 0;
    // One canvas for the window's life: the pen keeps its place and colour between charts.
    ClientAreaCanvas canvas_;
    // The working variables the charts share; they keep their values between clicks.
    WorkingVariables vars_;
    std::optional<ChartClick> shownChart_;
    StraightEdgeModel straightEdge_;
    bool focusMark_ = false;
    ChartExportActions* exportActions_;
    HelpActions* helpActions_;
    QAction* copyReadings_;
    QAction* showSweepTable_;
    QPointer<SweepTableWindow> sweepTable_;
    std::array<QAction*, 2> menuSeparators_{};
};

} // namespace nomogram
