/*
 * Builds the main window from the layout table, runs a chart when its button is clicked, and lets
 * the user lay a straight edge across the result. Each chart click goes through runChartClick,
 * which passes this form to the chart runner both as the source of the field texts and as the
 * display for recommendations, then hands the marks made while drawing to the straight edge. The
 * mouse and key handlers change only the edge and then call update(); paintEvent shows the stored
 * image with the edge over it. The controls have to exist before the canvas, which is given three
 * of them.
 */
#include "app/tform1.h"

#include "app/chart_export.h"
#include "app/chart_export_actions.h"
#include "app/client_area_canvas.h"
#include "app/failure_report.h"
#include "app/layout_table.h"
#include "app/static_text.h"
#include "canvas/chart_font.h"
#include "canvas/raster_canvas.h"
#include "charts/chart_handlers.h"
#include "click/run_chart.h"
#include "drawing/prologue.h"
#include "reading/marking_canvas.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace nomogram {
namespace {

// A large caption's font: its cell height as given, smaller where the widest line would not fit
// the control's width.
QFont largeFontThatFits(const ControlSpec& item) {
    const QStringList lines =
        QString::fromUtf8(item.caption.data(), static_cast<qsizetype>(item.caption.size()))
            .split(QLatin1Char('\n'));
    // Tries one pixel less each time until every line fits or the height is down to
    // kChartFontPixelSize, where the font is returned even if a line is still too wide; this
    // second test is what ends the loop.
    for (int cellHeight = *item.fontHeight;; --cellHeight) {
        QFont font = chartFontWithCellHeight(cellHeight);
        const QFontMetrics metrics(font);
        const bool fits = std::ranges::all_of(lines, [&](const QString& line) {
            return metrics.horizontalAdvance(line) <= item.width;
        });
        if (fits || cellHeight <= kChartFontPixelSize) {
            return font;
        }
    }
}

void applyLook(QWidget* widget, const ControlSpec& item) {
    QPalette palette = widget->palette();
    if (item.background) {
        // A child widget does not paint its Window colour unless it fills its own background.
        widget->setAutoFillBackground(true);
        palette.setColor(QPalette::Window, QColor(toRgb(*item.background)));
    }
    if (item.fontColor) {
        palette.setColor(QPalette::WindowText, QColor(toRgb(*item.fontColor)));
    }
    widget->setPalette(palette);
    if (item.fontHeight) {
        widget->setFont(largeFontThatFits(item));
    }
}

QWidget* makeControl(const ControlSpec& item, TForm1* form) {
    const QString caption =
        QString::fromUtf8(item.caption.data(), static_cast<qsizetype>(item.caption.size()));
    QWidget* widget = nullptr;
    switch (item.kind) {
    case ControlKind::Button: {
        auto* button = new QPushButton(caption, form);
        QObject::connect(button, &QPushButton::clicked, form, item.onClick);
        widget = button;
        break;
    }
    case ControlKind::Edit:
        widget = new QLineEdit(caption, form);
        break;
    case ControlKind::StaticText: {
        auto* text = new StaticText(caption, form);
        // Lets the text take the focus by Tab as well as by click, so it can have a place in the
        // tab order.
        text->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(text, &StaticText::clicked, form, item.onClick);
        widget = text;
        break;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(caption, form);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Without this, a caption that looks like HTML would be shown as rich text.
        label->setTextFormat(Qt::PlainText);
        widget = label;
        break;
    }
    }
    widget->setObjectName(
        QString::fromUtf8(item.name.data(), static_cast<qsizetype>(item.name.size())));
    widget->setGeometry(item.left, item.top, item.width, item.height);
    applyLook(widget, item);
    return widget;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), clientImage_(blankClientImage()),
      failureReport_([this](const std::string& text) { return showFailureReport(this, text); }) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(
        QStringLiteral("Nomogram for sundial design - October 6, 2009 - ") +
        QString::fromUtf8(kSiteAddress.data(), static_cast<qsizetype>(kSiteAddress.size())) +
        QStringLiteral(" - Vedezoz"));
    setFont(chartFont());
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    move(2, 1);
    setFixedSize(kClientWidth, kClientHeight);
    buildControls();
    // control() finds a widget only after buildControls() has filled the map; before that these
    // three would be null.
    canvas_ = std::make_unique<ClientAreaCanvas>(
        clientImage_,
        std::vector<QWidget*>{control("advisory"), control("Label7"), control("Label9")});
    exportActions_ = new ChartExportActions(*this);
}

// Defaulted here because unique_ptr needs the complete ClientAreaCanvas to delete it, and the
// header only declares that class.
TForm1::~TForm1() = default;

void TForm1::buildControls() {
    std::vector<std::pair<int, QWidget*>> tabbable;
    for (const ControlSpec& item : layoutTable()) {
        QWidget* widget = makeControl(item, this);
        controls_.emplace(std::string(item.name), widget);
        if (item.tabOrder) {
            tabbable.emplace_back(*item.tabOrder, widget);
        }
    }
    // Sorts by tab number alone, then links neighbours: numbers 2, 0, 1 give the chain 0 to 1 to
    // 2. setTabOrder has to be called in chain order; with fewer than two entries the loop does
    // nothing.
    std::ranges::sort(tabbable, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t i = 1; i < tabbable.size(); ++i) {
        setTabOrder(tabbable[i - 1].second, tabbable[i].second);
    }
}

// Gives null for a name that is not in the layout table. edit() and label() cast the result
// unchecked, so their names must belong to a control of the matching kind.
QWidget* TForm1::control(std::string_view name) const {
    const auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

QLineEdit* TForm1::edit(Field field) const {
    return static_cast<QLineEdit*>(control(fieldName(field)));
}

QLabel* TForm1::label(std::string_view name) const {
    return static_cast<QLabel*>(control(name));
}

std::string TForm1::fieldText(Field field) const {
    return edit(field)->text().toStdString();
}

void TForm1::showRecommendations(const Recommendations& captions) {
    for (const auto& [name, text] :
         {std::pair{"recmRvalue", &captions.mRvalue},
          std::pair{"recDisplaceY", &captions.displaceY}, std::pair{"recBvalue", &captions.bValue},
          std::pair{"Label20", &captions.vAngle}}) {
        QLabel* shown = label(name);
        shown->setText(QString::fromStdString(*text));
        // Labels size themselves to their caption, so "-150" never reads as "-15".
        const auto item =
            std::ranges::find(layoutTable(), std::string_view(name), &ControlSpec::name);
        // Starts from the table's width, not the current one, so a label widened for a long
        // caption shrinks again: with a table width of 30, hints of 42 and then 20 give widths 42
        // and 30.
        shown->resize(std::max(item->width, shown->sizeHint().width()), item->height);
    }
}

// The report must not be empty, since runChartClick calls it without a test.
void TForm1::setFailureReport(FailureReport report) {
    failureReport_ = std::move(report);
}

void TForm1::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawImage(0, 0, clientImage_);
    straightEdge_.paint(painter);
}

namespace {

bool inDrawingArea(QPoint at) {
    // The right and bottom limits are excluded: with the area (335, 3)-(1015, 683), x = 1014 is
    // inside and x = 1015 is not.
    return at.x() >= kAreaLeft && at.x() < kAreaRight && at.y() >= kAreaTop && at.y() < kAreaBottom;
}

Point pointOf(const QMouseEvent* event) {
    const QPointF at = event->position();
    return Point{at.x(), at.y()};
}

} // namespace

// Esc reaches the window from whichever control has the focus, none of them using it.
void TForm1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && straightEdge_.isLaid()) {
        straightEdge_.remove();
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && inDrawingArea(event->position().toPoint())) {
        straightEdge_.press(pointOf(event));
        update();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    // The position is not tested against the drawing area, so a drag begun inside may go on
    // outside it.
    if (straightEdge_.isDragging()) {
        straightEdge_.drag(pointOf(event));
        update();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && straightEdge_.isDragging()) {
        // The release point counts as the last drag position, so it is taken before the dragging
        // flag is cleared.
        straightEdge_.drag(pointOf(event));
        straightEdge_.release();
        update();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    if (event->pos().x() < kAreaLeft) {
        event->ignore();
        return;
    }
    exportActions_->showMenu(event->globalPos());
}

void TForm1::runChartClick(ChartHandler handler) {
    const auto entry = std::ranges::find(allCharts(), handler, &ChartEntry::handler);
    std::optional<ChartClick> click;
    if (entry != allCharts().end()) {
        click.emplace(*entry);
        // The texts are read before the chart runs, so shownChart_ keeps what the fields held at
        // the click, whatever is typed later.
        for (const Field field : kAllFields) {
            click->setField(field, fieldText(field));
        }
    }
    const std::uint64_t fillsBefore = canvas_->fillCount();
    MarkingCanvas marking(canvas_.get());
    const auto failure = runChart(*entry, *this, *this, marking, vars_);
    // A chart that failed in its set-up has drawn nothing: the previous one is still shown.
    if (canvas_->fillCount() != fillsBefore) {
        // A chart that fails after its first fill counts as shown too, since it has already
        // painted over the previous one.
        shownChart_ = std::move(click);
        // The relation is passed as a pointer into the chart registry, so the entry must stay in
        // place while the edge uses it.
        straightEdge_.setChart(marking.marks(), vars_, &entry->relation);
    }
    update();
    // Sent on every run, even when nothing was filled, and before the failure report asks its
    // question.
    emit chartDrawn();
    if (failure && !failureReport_(failureReportText(*failure))) {
        // Cancel ends the program at once.
        hide();
        // exit() only tells the event loop to stop, and this function still has to return to it,
        // so hide() takes the window away first.
        QCoreApplication::exit(0);
    }
}

void TForm1::hdialClick() {
    // The nomogram:: is needed: inside the class the bare name would find this slot instead of the
    // chart handler. The chart slots below do the same.
    runChartClick(nomogram::hdialClick);
}
void TForm1::vdialClick() {
    runChartClick(nomogram::vdialClick);
}
void TForm1::mPdialClick() {
    runChartClick(nomogram::mPdialClick);
}
void TForm1::sunRiseSetClick() {
    runChartClick(nomogram::sunRiseSetClick);
}
void TForm1::vdecSDClick() {
    runChartClick(nomogram::vdecSDClick);
}
void TForm1::vdecSHClick() {
    runChartClick(nomogram::vdecSHClick);
}
void TForm1::vdecDLClick() {
    runChartClick(nomogram::vdecDLClick);
}
void TForm1::mPdial2Click() {
    runChartClick(nomogram::mPdial2Click);
}
void TForm1::testType1Click() {
    runChartClick(nomogram::testType1Click);
}
void TForm1::testType2Click() {
    runChartClick(nomogram::testType2Click);
}
void TForm1::testType4Click() {
    runChartClick(nomogram::testType4Click);
}
void TForm1::testType3Click() {
    runChartClick(nomogram::testType3Click);
}
void TForm1::hdial3Click() {
    runChartClick(nomogram::hdial3Click);
}
void TForm1::anaXYClick() {
    runChartClick(nomogram::anaXYClick);
}
void TForm1::anaGnomonClick() {
    runChartClick(nomogram::anaGnomonClick);
}

void TForm1::StaticText1Click() {
    close();
}

void TForm1::StaticText2Click() {
    // Puts back the four field texts only; the chart shown, its straight edge and the
    // recommendation labels stay as they are.
    for (const Field field : {Field::mRvalue, Field::yDisp, Field::bValue, Field::vAngle}) {
        const std::string_view text = initialFieldText(field);
        edit(field)->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
}

} // namespace nomogram
