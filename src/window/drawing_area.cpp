#include "window/drawing_area.h"

#include "drawing/prologue.h"
#include "layout/layout_table.h"
#include "window/chart_export_actions.h"
#include "window/chart_menu.h"
#include "window/dial_template_window.h"
#include "window/drag_scroller.h"
#include "window/focus_mark.h"
#include "window/image_view.h"
#include "window/key_chord.h"
#include "window/menu_place.h"
#include "window/qt_text.h"
#include "window/sharp_drawing_area.h"
#include "window/straight_edge.h"
#include "window/sweep_table_window.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace nomogram {
namespace {

Point pointOf(const QMouseEvent* event) {
    const QPointF at = event->position();
    return Point{at.x(), at.y()};
}

// Shift lays an end exactly where the pointer is, without snapping to a graduation.
bool freely(const QMouseEvent* event) {
    return event->modifiers().testFlag(Qt::ShiftModifier);
}

} // namespace

DrawingArea::DrawingArea(QWidget* parent)
    : QWidget(parent), areaImage_(kAreaSize, kAreaSize, kOpaqueWhite),
      canvas_(areaImage_, parent != nullptr ? *parent : *this),
      exportActions_(new ChartExportActions(*this)),
      chartMenu_(new ChartMenu(*this, [this](ActionId id) { perform(id); })),
      helpDialogs_(HelpDialogs::of(*this)),
      dragScroller_(new DragScroller(*this, [this](QPoint at) { dragScrolledTo(at); })) {
    setObjectName(QStringLiteral("drawingArea"));
    setGeometry(0, 0, kClientWidth, kClientHeight);
    // A pinned straight edge follows the pointer without a button held.
    setMouseTracking(true);
    // Tab reaches the chart, and a press on it gives it the focus (mousePressEvent), so the keys
    // that read it work without a pointer.
    setFocusPolicy(Qt::TabFocus);
    setProperty(FocusMark::kMarksItsOwnFocus, true);
    setAccessibleName(tr("Chart"));
    // Until the first chart, how to begin; then the readout (edgeChanged).
    setAccessibleDescription(tr("Press a chart button to draw a chart; then Up and Down move the "
                                "left end of the straight edge, Shift with them the right end."));
}

DrawingArea::~DrawingArea() = default;

QRect DrawingArea::clearedArea() {
    return QRect(QPoint(kAreaLeft, kAreaTop), QPoint(kAreaRight - 1, kAreaBottom - 1));
}

FrontEnd::Drawn DrawingArea::draw(const ChartEntry& chart) {
    FrontEnd::Drawn drawn = frontEnd_.draw(chart, canvas_);
    if (drawn.drewAnything) {
        sharpAreaRatio_ = 0;
    }
    edgeChanged();
    return drawn;
}

FrontEnd::Opened DrawingArea::open(const AddressReading& reading) {
    FrontEnd::Opened opened = frontEnd_.open(reading, canvas_);
    if (opened.drawn.drewAnything) {
        sharpAreaRatio_ = 0;
    }
    emit fieldTextsChanged();
    edgeChanged();
    return opened;
}

void DrawingArea::perform(ActionId id) {
    frontEnd_.perform(id, *this);
}

bool DrawingArea::performKey(const QKeyEvent& event, bool onChart) {
    const std::optional<KeyChord> chord = keyChordOf(event);
    const Action* action = chord ? actionForKey(*chord, onChart) : nullptr;
    if (action == nullptr) {
        return false;
    }
    // A key that moves or takes away an edge that is not there is left to the widgets, as any
    // other key; a key of the menu's actions says why it cannot be done.
    if (action->menuGroup == 0 && frontEnd_.unavailableReason(action->id)) {
        return false;
    }
    if (onChart && action->scope == KeyScope::Chart) {
        focusMark_ = true;
    }
    perform(action->id);
    return true;
}

void DrawingArea::setHelpDialogs(HelpDialogs dialogs) {
    helpDialogs_ = std::move(dialogs);
}

void DrawingArea::copyText(const std::string& text) {
    QGuiApplication::clipboard()->setText(qtText(text));
}

void DrawingArea::saveChart() {
    exportActions_->save();
}

void DrawingArea::printChart() {
    exportActions_->print();
}

void DrawingArea::showSweepTable(const SweepTableView& view) {
    // The table keeps the sweep it opened with while the edge moves on.
    auto remake = [shown = *frontEnd_.shownChart(),
                   edge = frontEnd_.edge()](SweptGraduations graduations) {
        return sweepTableView(shown, edge, graduations);
    };
    auto* table = new SweepTableWindow(view, std::move(remake), window());
    table->setAttribute(Qt::WA_DeleteOnClose);
    table->show();
    sweepTable_ = table;
}

void DrawingArea::showDialTemplate(const DialDesign& start) {
    auto* dialog = new DialTemplateWindow(
        start, [this](const DialDesign& design) { frontEnd_.rememberDialDesign(design); },
        window());
    dialog->setOpenAddress(
        [this](const std::string& address) { emit addressAsked(qtText(address)); });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void DrawingArea::showHelp(const std::string& title, const std::string& text) {
    helpDialogs_.help(qtText(title), qtText(text));
}

void DrawingArea::showAbout(const std::string& title, const std::string& text) {
    helpDialogs_.about(qtText(title), qtText(text));
}

void DrawingArea::showContextMenu() {
    const QRect readout = frontEnd_.edge().isLaid() ? readoutRect() : QRect();
    if (readout.isEmpty()) {
        const QRect inView = visibleChartArea();
        showMenuAt(mapToGlobal(inView.isEmpty() ? clearedArea().center() : inView.center()));
        return;
    }
    // Beside the readout, so that the menu hides none of what Copy readings copies.
    const QList<QAction*> entries = chartMenu_->entries(frontEnd_);
    QMenu probe;
    probe.addActions(entries);
    const QScreen* shownOn = screen();
    const QRect onScreen(mapToGlobal(readout.topLeft()), readout.size());
    showMenuAt(menuBeside(onScreen, probe.sizeHint(),
                          shownOn != nullptr ? shownOn->availableGeometry() : QRect()),
               entries);
}

void DrawingArea::tell(const std::string& message) {
    exportActions_->tell(qtText(message));
}

void DrawingArea::stop() {
    window()->close();
}

void DrawingArea::fieldsChanged() {
    emit fieldTextsChanged();
}

void DrawingArea::edgeChanged() {
    const QString readout = qtText(frontEnd_.readoutDescription());
    if (readout != accessibleDescription()) {
        setAccessibleDescription(readout);
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    update();
}

SweepTableWindow* DrawingArea::sweepTableWindow() const {
    return sweepTable_;
}

QRect DrawingArea::visibleChartArea() const {
    return visibleRegion().boundingRect().intersected(clearedArea());
}

QRect DrawingArea::readoutRect() const {
    const std::optional<ReadoutBox> box =
        readoutBox(frontEnd_.edge(), areaImage_, visibleChartArea());
    return box ? QRect(box->box.left, box->box.top, box->box.width, box->box.height) : QRect();
}

const QImage& DrawingArea::sharpArea(qreal devicePixelRatio) {
    if (sharpAreaRatio_ != devicePixelRatio) {
        sharpArea_ = sharpDrawingArea(*frontEnd_.shownChart(), devicePixelRatio);
        sharpAreaRatio_ = devicePixelRatio;
    }
    return sharpArea_;
}

void DrawingArea::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Outside the area a chart draws nothing: the window's white shows there.
    painter.fillRect(rect(), Qt::white);
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1 || !frontEnd_.shownChart()) {
        // At a screen scale of 1 a blit: the very pixels the canvas drew.
        painter.drawImage(clearedArea().topLeft(), imageView(areaImage_));
    } else {
        // Pixels enlarged by repeating them blur text and thicken every other line, so a scaled
        // screen shows the chart drawn at its own resolution.
        painter.drawImage(clearedArea().topLeft(), sharpArea(ratio));
    }
    paintStraightEdge(painter, frontEnd_.edge(),
                      readoutBox(frontEnd_.edge(), areaImage_, visibleChartArea()), clearedArea());
    if (focusMark_ && hasFocus()) {
        // A band two pixels wide just outside the chart area, so it hides none of the chart.
        const QRect inner = clearedArea();
        const QRect outer = inner.adjusted(-2, -2, 2, 2);
        const QColor mark = palette().color(QPalette::Highlight);
        painter.fillRect(QRect(outer.topLeft(), QPoint(outer.right(), inner.top() - 1)), mark);
        painter.fillRect(QRect(QPoint(outer.left(), inner.bottom() + 1), outer.bottomRight()),
                         mark);
        painter.fillRect(QRect(outer.topLeft(), QPoint(inner.left() - 1, outer.bottom())), mark);
        painter.fillRect(QRect(QPoint(inner.right() + 1, outer.top()), outer.bottomRight()), mark);
    }
}

void DrawingArea::mousePressEvent(QMouseEvent* event) {
    if (clearedArea().contains(event->position().toPoint())) {
        // Whatever field had the focus, the keys now read the chart.
        setFocus(Qt::MouseFocusReason);
    }
    if (event->button() == Qt::LeftButton && clearedArea().contains(event->position().toPoint())) {
        frontEnd_.edge().press(pointOf(event), freely(event));
        edgeChanged();
        return;
    }
    QWidget::mousePressEvent(event);
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event) {
    StraightEdgeModel& edge = frontEnd_.edge();
    if (edge.isDragging() || edge.isPinned()) {
        edge.drag(pointOf(event), freely(event));
        edgeChanged();
        if (edge.isDragging()) {
            dragsFreely_ = freely(event);
            dragScroller_->pointerAt(event->position().toPoint());
        }
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void DrawingArea::dragScrolledTo(QPoint at) {
    StraightEdgeModel& edge = frontEnd_.edge();
    if (!edge.isDragging()) {
        dragScroller_->stop();
        return;
    }
    edge.drag(Point{static_cast<double>(at.x()), static_cast<double>(at.y())}, dragsFreely_);
    edgeChanged();
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event) {
    StraightEdgeModel& edge = frontEnd_.edge();
    if (event->button() == Qt::LeftButton && edge.isDragging()) {
        dragScroller_->stop();
        edge.drag(pointOf(event), freely(event));
        edge.release();
        edgeChanged();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void DrawingArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && clearedArea().contains(event->position().toPoint())) {
        frontEnd_.edge().pin(pointOf(event), freely(event));
        edgeChanged();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void DrawingArea::keyPressEvent(QKeyEvent* event) {
    if (performKey(*event, true)) {
        return;
    }
    QWidget::keyPressEvent(event);
}

void DrawingArea::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason) {
        focusMark_ = true;
    } else if (reason == Qt::MouseFocusReason) {
        focusMark_ = false;
    }
    update();
    QWidget::focusInEvent(event);
}

void DrawingArea::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void DrawingArea::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard) {
        // The Menu key opens the menu in keyPressEvent, on every platform.
        event->accept();
        return;
    }
    if (event->pos().x() < kAreaLeft) {
        event->ignore();
        return;
    }
    showMenuAt(event->globalPos());
}

void DrawingArea::showMenuAt(const QPoint& globalPos) {
    showMenuAt(globalPos, chartMenu_->entries(frontEnd_));
}

void DrawingArea::showMenuAt(const QPoint& globalPos, const QList<QAction*>& entries) {
    exportActions_->showMenu(entries, globalPos);
}

} // namespace nomogram
