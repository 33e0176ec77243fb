#include "window/drawing_area.h"

#include "drawing/prologue.h"
#include "layout/layout_table.h"
#include "reading/marking_canvas.h"
#include "window/chart_export_actions.h"
#include "window/help_actions.h"
#include "window/image_view.h"
#include "window/sharp_drawing_area.h"
#include "window/sweep_table_window.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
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
    update();
    return failure;
}

bool DrawingArea::removeStraightEdge() {
    if (!straightEdge_.isLaid()) {
        return false;
    }
    straightEdge_.remove();
    update();
    return true;
}

void DrawingArea::copyReadings() {
    const QString text = straightEdge_.readoutText();
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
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
    straightEdge_.paint(painter, areaImage_);
}

void DrawingArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && clearedArea().contains(event->position().toPoint())) {
        straightEdge_.press(pointOf(event), freely(event));
        update();
        return;
    }
    QWidget::mousePressEvent(event);
}

void DrawingArea::mouseMoveEvent(QMouseEvent* event) {
    if (straightEdge_.isDragging() || straightEdge_.isPinned()) {
        straightEdge_.drag(pointOf(event), freely(event));
        update();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void DrawingArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && straightEdge_.isDragging()) {
        straightEdge_.drag(pointOf(event), freely(event));
        straightEdge_.release();
        update();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void DrawingArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && clearedArea().contains(event->position().toPoint())) {
        straightEdge_.pin(pointOf(event), freely(event));
        update();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void DrawingArea::contextMenuEvent(QContextMenuEvent* event) {
    if (event->pos().x() < kAreaLeft) {
        event->ignore();
        return;
    }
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
    exportActions_->showMenu(actions, event->globalPos());
}

} // namespace nomogram
