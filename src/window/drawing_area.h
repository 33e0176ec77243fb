#pragma once

#include "canvas/rgb_image.h"
#include "frontend/front_end.h"
#include "window/client_area_canvas.h"
#include "window/help_dialogs.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <optional>
#include <string>

class QAction;

namespace nomogram {

class ChartExportActions;
class ChartMenu;
class DragScroller;
class SweepTableWindow;

// Where the charts are drawn and read, the window's binding of the front-end model: it keeps the
// image of the last chart, so a repaint shows it again, paints the model's straight edge over it,
// turns the pointer and the keys into the model's moves and actions, and does for the model what
// needs widgets (the clipboard, the dialogs, the context menu). On a screen scaled by more than
// one device pixel per pixel it shows the same chart drawn again at the screen's resolution, so
// its lines and text stay sharp.
//
// A chart draws in client-area coordinates and is cut at the edges of the area its prologue
// clears: what reaches beyond would stay over the controls for good. This widget spans the whole
// client area, beneath the other controls, so its coordinates are the client area's. The labels
// that lie in the cleared area lie over it in the client area (`parent`), the pointer going
// through them to it: the first chart paints over them and hides them. To assistive technology
// it is the chart alone (accessible_controls.h).
class DrawingArea final : public QWidget, private FrontEndHost {
    Q_OBJECT

  public:
    explicit DrawingArea(QWidget* parent);
    ~DrawingArea() override;

    // Where a chart's prologue clears, (335, 3)-(1015, 683), right and bottom edges excluded:
    // a straight edge is laid from here.
    static QRect clearedArea();

    FrontEnd& frontEnd() { return frontEnd_; }
    const FrontEnd& frontEnd() const { return frontEnd_; }
    // Draws `chart` with the model's fields over the chart shown. A chart that failed in its
    // set-up has drawn nothing, and the chart shown stays the one before.
    FrontEnd::Drawn draw(const ChartEntry& chart);
    // Opens an address as FrontEnd::open does, on this area.
    FrontEnd::Opened open(const AddressReading& reading);
    // Does an action of the table, or tells why it cannot be done now.
    void perform(ActionId id);
    // The key's action, where it is one the window offers now; false for any other key.
    bool performKey(const QKeyEvent& event, bool onChart);
    // The table window opened last, while it is open.
    SweepTableWindow* sweepTableWindow() const;

    // What the drawing area shows at one pixel per pixel: its pixel (0, 0) is the client area's
    // (335, 3).
    const RgbImage& areaImage() const { return areaImage_; }
    // The click whose chart is shown; nothing before the first chart.
    const std::optional<ChartClick>& shownChart() const { return frontEnd_.shownChart(); }
    const StraightEdgeModel& straightEdge() const { return frontEnd_.edge(); }
    ChartExportActions& exportActions() const { return *exportActions_; }
    ChartMenu& chartMenu() const { return *chartMenu_; }
    void setHelpDialogs(HelpDialogs dialogs);
    // Whether the focus mark is shown: the focus came from the keyboard, or keys moved the edge.
    bool showsFocusMark() const { return focusMark_; }
    // Where the readout is painted now: in the part of the chart area in view.
    QRect readoutRect() const;

  signals:
    // The model's field texts changed (RESET, an address opened): the fields show them.
    void fieldTextsChanged();
    // The dial template's dialog asks the window to open an address: an hour line's straight edge
    // on its chart.
    void addressAsked(const QString& address);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // On an outer scale, pins the straight edge there; elsewhere unpins it.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Reading without a pointer: the keys of the action table's chart actions, and its others.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Right of the control panel, the chart's menu at the pointer.
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void copyText(const std::string& text) override;
    void saveChart() override;
    void printChart() override;
    void showSweepTable(const SweepTableView& view) override;
    // The dialog is the window's child, closed with it.
    void showDialTemplate(const DialDesign& start) override;
    void showHelp(const std::string& title, const std::string& text) override;
    void showAbout(const std::string& title, const std::string& text) override;
    // Beside the readout, covering none of it, or in the middle of the chart in view without one.
    void showContextMenu() override;
    void tell(const std::string& message) override;
    // STOP closes the window.
    void stop() override;
    void fieldsChanged() override;
    // Repaints and tells assistive tools the new readout.
    void edgeChanged() override;

    // A drag held near the border of the scrolled view scrolled it: the end goes on to `at`.
    void dragScrolledTo(QPoint at);
    void showMenuAt(const QPoint& globalPos);
    void showMenuAt(const QPoint& globalPos, const QList<QAction*>& entries);
    // The part of the chart area in view, in this widget's pixels.
    QRect visibleChartArea() const;
    // The shown chart drawn at the screen's resolution, for a screen that is scaled.
    const QImage& sharpArea(qreal devicePixelRatio);

    // The drawing area (335, 3)-(1015, 683): a chart draws nothing outside it.
    RgbImage areaImage_;
    QImage sharpArea_;
    // The scale sharpArea_ was drawn for; 0 when it must be drawn anew.
    qreal sharpAreaRatio_ = 0;
    // One canvas for the window's life: the pen keeps its place and colour between charts, as
    // the model keeps the working variables.
    ClientAreaCanvas canvas_;
    FrontEnd frontEnd_{FrontEndKind::Window};
    bool focusMark_ = false;
    ChartExportActions* exportActions_;
    ChartMenu* chartMenu_;
    HelpDialogs helpDialogs_;
    DragScroller* dragScroller_;
    // Whether the drag under way lays its end freely (Shift), for the steps the view scrolls.
    bool dragsFreely_ = false;
    QPointer<SweepTableWindow> sweepTable_;
};

} // namespace nomogram
