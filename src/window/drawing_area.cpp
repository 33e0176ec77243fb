#include "window/drawing_area.h"

#include "drawing/prologue.h"
#include "layout/layout_table.h"
#include "reading/marking_canvas.h"
#include "window/chart_export_actions.h"
#include "window/focus_mark.h"
#include "window/help_actions.h"
#include "window/image_view.h"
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
#include <QMouseEvent>
#include <QPainter>
#include <cstdint>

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
    : QWidget(parent), areaImage_(kAreaSize, kAreaSize, kOpaqueWhite), canvas_(areaImage_, *this),
      exportActions_(new ChartExportActions(*this)), helpActions_(new HelpActions(*this)),
      copyReadings_(new QAction(tr("Copy readings"), this)),
      showSweepTable_(new QAction(tr("Table of the sweep..."), this)) {
    setObjectName(QStringLiteral("drawingArea"));
    setGeometry(0, 0, kClientWidth, kClientHeight);
    // A pinned straight edge follows the pointer without a button held.
    setMouseTracking(true);
    // Tab reaches the chart, and a press on it gives it the focus (mousePressEvent), so the keys
    // that read it work without a pointer, and the copy shortcut is the chart's.
    setFocusPolicy(Qt::TabFocus);
    setProperty(FocusMark::kMarksItsOwnFocus, true);
    setAccessibleName(tr("Chart"));
    setAccessibleDescription(tr("Press a chart button to draw a chart; then Up and Down move the "
                                "left end of the straight edge, Shift with them the right end."));
    copyReadings_->setShortcut(QKeySequence::Copy);
    addAction(copyReadings_);
    connect(copyReadings_, &QAction::triggered, this, &DrawingArea::copyReadings);
    connect(showSweepTable_, &QAction::triggered, this, &DrawingArea::showSweepTable);
    for (QAction*& separator : menuSeparators_) {
        separator = new QAction(this);
        separator->setSeparator(true);
    }
}

DrawingArea::~DrawingArea() = default;

QRect DrawingArea::clearedArea() {
    return QRect(QPoint(kAreaLeft, kAreaTop), QPoint(kAreaRight - 1, kAreaBottom - 1));
}

std::optional<std::string> DrawingArea::draw(const ChartClick& click,
                                             RecommendationDisplay& labels) {
    const std::uint64_t fillsBefore = canvas_.fillCount();
    MarkingCanvas marking(&canvas_);
    const std::optional<std::string> failure = drawClick(click, marking, labels, vars_);
    // A chart that failed in its set-up has drawn nothing: the previous one is still shown.
    if (canvas_.fillCount() != fillsBefore) {
        shownChart_ = click;
        sharpAreaRatio_ = 0;
        straightEdge_.setChart(marking.marks(), vars_, &click.chart->relation);
    }
    edgeChanged();
    return failure;
}

bool DrawingArea::removeStraightEdge() {
    if (!straightEdge_.isLaid()) {
        return false;
    }
    straightEdge_.remove();
    edgeChanged();
    return true;
}

void DrawingArea::copyReadings() {
    const std::string text = straightEdge_.readoutText();
    if (!text.empty()) {
        QGuiApplication::clipboard()->setText(qtText(text));
    }
}

void DrawingArea::edgeChanged() {
    const std::string text = straightEdge_.readoutText();
    const QString readout = text.empty() ? tr("No straight edge laid.") : qtText(text);
    if (readout != accessibleDescription()) {
        setAccessibleDescription(readout);
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    update();
}

QRect DrawingArea::visibleChartArea() const {
    return visibleRegion().boundingRect().intersected(clearedArea());
}

QRect DrawingArea::readoutRect() const {
    return nomogram::readoutRect(straightEdge_, straightEdge_.readout(), areaImage_,
                                 visibleChartArea());
}

void DrawingArea::showSweepTable() {
    const std::optional<SweepOutcome> sweep = straightEdge_.sweep();
    if (!sweep || !shownChart_) {
        return;
    }
    if (const auto* failure = std::get_if<ReadingFailure>(&*sweep)) {
        exportActions_->warn(QString::fromStdString(failure->message));
        return;
    }
    auto* table = new SweepTableWindow(*shownChart_, std::get<ChartSweep>(*sweep), window());
    table->setAttribute(Qt::WA_DeleteOnClose);
    table->show();
    sweepTable_ = table;
}

SweepTableWindow* DrawingArea::sweepTableWindow() const {
    return sweepTable_;
}

const QImage& DrawingArea::sharpArea(qreal devicePixelRatio) {
    if (sharpAreaRatio_ != devicePixelRatio) {
        sharpArea_ = sharpDrawingArea(*shownChart_, devicePixelRatio);
        sharpAreaRatio_ = devicePixelRatio;
    }
    return sharpArea_;
}

void DrawingArea::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Outside the area a chart draws nothing: the window's white shows there.
    painter.fillRect(rect(), Qt::white);
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1 || !shownChart_) {
        // At a screen scale of 1 a blit: the very pixels the canvas drew.
        painter.drawImage(clearedArea().topLeft(), imageView(areaImage_));
    } else {
        // Pixels enlarged by repeating them blur text and thicken every other line, so a scaled
        // screen shows the chart drawn at its own resolution.
        painter.drawImage(clearedArea().topLeft(), sharpArea(ratio));
    }
    paintStraightEdge(painter, straightEdge_, areaImage_, clearedArea(), visibleChartArea());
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
        straightEdge_.press(pointOf(event), freely(event));
        edgeChanged();
        return;
    }
    QWidget::mousePressEvent(event);
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event) {
    if (straightEdge_.isDragging() || straightEdge_.isPinned()) {
        straightEdge_.drag(pointOf(event), freely(event));
        edgeChanged();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && straightEdge_.isDragging()) {
        straightEdge_.drag(pointOf(event), freely(event));
        straightEdge_.release();
        edgeChanged();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void DrawingArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && clearedArea().contains(event->position().toPoint())) {
        straightEdge_.pin(pointOf(event), freely(event));
        edgeChanged();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void DrawingArea::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const Qt::KeyboardModifiers others =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if ((event->key() == Qt::Key_F10 && shift && others == Qt::NoModifier) ||
        event->key() == Qt::Key_Menu) {
        const QRect place = straightEdge_.isLaid() ? readoutRect() : visibleChartArea();
        showContextMenu(mapToGlobal(place.isEmpty() ? clearedArea().center() : place.center()));
        return;
    }
    const EdgeEnd end = shift ? EdgeEnd::Right : EdgeEnd::Left;
    std::optional<StepDirection> direction;
    StepSize size = StepSize::Graduation;
    switch (event->key()) {
    case Qt::Key_Up:
        direction = StepDirection::Up;
        break;
    case Qt::Key_Down:
        direction = StepDirection::Down;
        break;
    case Qt::Key_PageUp:
        direction = StepDirection::Up;
        size = StepSize::Labelled;
        break;
    case Qt::Key_PageDown:
        direction = StepDirection::Down;
        size = StepSize::Labelled;
        break;
    case Qt::Key_P:
        if (others == Qt::NoModifier && straightEdge_.pinEnd(end)) {
            focusMark_ = true;
            edgeChanged();
            return;
        }
        break;
    default:
        break;
    }
    if (direction && others == Qt::NoModifier && straightEdge_.hasChart()) {
        straightEdge_.step(end, *direction, size);
        focusMark_ = true;
        edgeChanged();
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
    showContextMenu(event->globalPos());
}

void DrawingArea::showContextMenu(const QPoint& globalPos) {
    QList<QAction*> actions{copyReadings_,
                            menuSeparators_[0],
                            exportActions_->saveAction(),
                            exportActions_->printAction(),
                            menuSeparators_[1],
                            helpActions_->helpAction(),
                            helpActions_->aboutAction()};
    if (straightEdge_.isPinned()) {
        actions.insert(1, showSweepTable_);
    }
    exportActions_->showMenu(actions, globalPos);
}

} // namespace nomogram
