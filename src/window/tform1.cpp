/*
 * Builds the main window from the layout table and connects its controls to the drawing area,
 * which holds the chart and the front end with the field texts. Text typed in a field goes to the
 * front end at once, and a change the drawing area announces comes back through showFieldTexts. A
 * chart button, Return in a field and an opened address all end in showDrawn, which fills the
 * recommendation labels and puts a failure to the user. Sizing runs apart from this: fitToScreen
 * chooses between a fixed window and a scrolling one, and runs again when the window is shown, its
 * frame changes or it moves to another screen.
 */
#include "window/tform1.h"

#include "frontend/panel.h"
#include "layout/layout_table.h"
#include "window/accessible_controls.h"
#include "window/chart_export_actions.h"
#include "window/chart_font.h"
#include "window/drawing_area.h"
#include "window/failure_report.h"
#include "window/focus_mark.h"
#include "window/layout_widgets.h"
#include "window/qt_text.h"
#include "window/screen_fit.h"
#include "window/static_text.h"
#include "window/window_icon.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace nomogram {
namespace {

// The enumerator's value is the index into fields_, so each value must stay below
// kAllFields.size().
std::size_t indexOf(Field field) {
    return static_cast<std::size_t>(field);
}

// The click handler in makeControl keeps the returned reference, so the registry's entries must
// outlive the window.
const ChartEntry& chartOf(const ControlSpec& item) {
    const ChartEntry* chart = findChart(item.name);
    // A layout name unknown to the registry is a mistake in the tables; throwing stops
    // construction instead of leaving a button that draws nothing.
    if (chart == nullptr) {
        throw std::logic_error("the chart button " + std::string(item.name) +
                               " names no chart of the registry");
    }
    return *chart;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    // Offers no maximise button: the window is never larger than its controls and chart.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      failureReport_(
          [this](const FailureReport& report) { return showFailureReport(this, report); }) {
    installAccessibleControls();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Nomogram for sundial design - October 6, 2009 - ") +
                   qtText(kSiteAddress) + QStringLiteral(" - Vedezoz"));
    setWindowIcon(programIcon());
    setFont(chartFont());
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    // The client area scrolls inside the window on a screen too small for it.
    clientArea_ = new QWidget;
    clientArea_->setObjectName(QStringLiteral("clientArea"));
    clientArea_->setFixedSize(kClientWidth, kClientHeight);
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    // Not in the tab order: the controls keep theirs.
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    // The scroll area takes ownership of clientArea_, which was created without a parent.
    scrollArea_->setWidget(clientArea_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
    // Stays in force only where the whole window fits: on a smaller screen fitToScreen moves it to
    // the corner of the available area.
    move(2, 1);
    // Needs scrollArea_. Without a native window the frame counts as zero here, so showEvent fits
    // again.
    fitToScreen();
    // Created first, so that the controls lie above it.
    drawingArea_ = new DrawingArea(clientArea_);
    std::vector<std::pair<int, QWidget*>> tabbable;
    for (const ControlSpec& item : layoutTable()) {
        QWidget* widget = addControl(item);
        if (item.tabOrder) {
            tabbable.emplace_back(*item.tabOrder, widget);
        }
    }
    // setTabOrder links one pair at a time, so the pairs must come in ascending order: numbers 2,
    // 0, 1 are sorted to 0, 1, 2 and linked as 0 to 1, then 1 to 2.
    std::ranges::sort(tabbable, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t i = 1; i < tabbable.size(); ++i) {
        setTabOrder(tabbable[i - 1].second, tabbable[i].second);
    }
    // fields_ starts out all null and is filled by makeControl. This check must come before the
    // two calls below, because field() dereferences its entry untested.
    if (std::ranges::find(fields_, nullptr) != fields_.end()) {
        throw std::logic_error("the layout lacks one of the four fields");
    }
    // Looks labels up by object name, so it has to wait until the loop has created every control.
    nameFieldsForAssistiveTechnology();
    showFieldTexts();
    connect(drawingArea_, &DrawingArea::fieldTextsChanged, this, &TForm1::showFieldTexts);
    connect(drawingArea_, &DrawingArea::addressAsked, this,
            [this](const QString& address) { openAddress(address.toStdString()); });
    new FocusMark(*clientArea_);
    // The chart comes last: a keyboard user reaches it after the controls.
    if (!tabbable.empty()) {
        setTabOrder(tabbable.back().second, drawingArea_);
    }
    // The readout stays in the part of the chart in view as the window scrolls.
    for (QScrollBar* bar : {scrollArea_->horizontalScrollBar(), scrollArea_->verticalScrollBar()}) {
        // qOverload<> picks the update() without arguments; the bar's new value is dropped.
        connect(bar, &QScrollBar::valueChanged, drawingArea_, qOverload<>(&QWidget::update));
    }
}

TForm1::~TForm1() = default;

// Adds what holds for controls of every kind. It relies on makeControl having set the geometry and
// the tooltip already.
QWidget* TForm1::addControl(const ControlSpec& item) {
    QWidget* widget = makeControl(item, clientArea_);
    if (DrawingArea::clearedArea().contains(widget->geometry())) {
        // The texts shown until the first chart: a press there reaches the chart beneath.
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // A screen reader says what a control does: its tooltip.
    if (!widget->toolTip().isEmpty()) {
        widget->setAccessibleDescription(widget->toolTip());
    }
    return widget;
}

// Creates the widget for one row of the table and connects its signals. A recommendation or
// parameter row must name its field, as value() throws on an empty one.
QWidget* TForm1::makeControl(const ControlSpec& item, QWidget* parent) {
    switch (item.kind) {
    case ControlKind::Label:
        return makeLabel(item, parent);
    case ControlKind::Recommendation: {
        QLabel* label = makeLabel(item, parent);
        recommendations_.add(item.field.value(), *label);
        return label;
    }
    case ControlKind::ChartButton: {
        const ChartEntry& chart = chartOf(item);
        QPushButton* button = makeButton(item, parent);
        button->setToolTip(qtText(chartToolTip(chart)));
        // Capturing the reference by reference binds to the registry's entry, not to a local of
        // this function, so it stays valid after the return.
        connect(button, &QPushButton::clicked, this, [this, &chart] { chartButtonClick(chart); });
        return button;
    }
    case ControlKind::ParameterField: {
        QLineEdit* edit = makeEdit(item, parent);
        const Field field = item.field.value();
        fields_[indexOf(field)] = edit;
        // Lets eventFilter see the field's keys before the line edit does.
        edit->installEventFilter(this);
        // Also runs when showFieldTexts sets a text, which then hands the model the text it
        // already has.
        connect(edit, &QLineEdit::textChanged, this, [this, field](const QString& text) {
            drawingArea_->frontEnd().setField(field, text.toStdString());
        });
        return edit;
    }
    case ControlKind::Stop: {
        StaticText* stop = makeStaticText(item, parent);
        // Its caption is spaced out for the eye; a screen reader says the action's name.
        stop->setAccessibleName(qtText(action(ActionId::Stop).caption));
        connect(stop, &StaticText::clicked, this, &TForm1::StaticText1Click);
        return stop;
    }
    case ControlKind::Reset: {
        StaticText* reset = makeStaticText(item, parent);
        reset->setAccessibleName(qtText(action(ActionId::Reset).caption));
        connect(reset, &StaticText::clicked, this, &TForm1::StaticText2Click);
        return reset;
    }
    }
    // Reached only by a value outside the cases above. With no default label, a compiler can warn
    // when a new kind is left out of the switch.
    throw std::logic_error("a control of an unknown kind");
}

// Either lookup may give null: a field without such a label or recommendation box still gets its
// accessible name.
void TForm1::nameFieldsForAssistiveTechnology() {
    for (const PanelField& panel : panelFields()) {
        QLineEdit& edit = field(panel.field);
        edit.setAccessibleName(qtText(panel.label));
        // The label beside it and the box recommending its value are the field's labels.
        if (auto* label = clientArea_->findChild<QLabel*>(qtText(panel.labelName))) {
            label->setBuddy(&edit);
        }
        if (QLabel* recommendation = recommendations_.label(panel.field)) {
            recommendation->setAccessibleName(qtText(panel.recommendationName));
            recommendation->setBuddy(&edit);
        }
    }
}

QMargins TForm1::frameMargins() const {
    // The frame a window manager puts around the window, once it has.
    const QWindow* handle = windowHandle();
    // Zero margins stand for a window that has no native handle yet.
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

void TForm1::fitToScreen() {
    const QSize client(kClientWidth, kClientHeight);
    const QScreen* shownOn = screen();
    if (shownOn == nullptr) {
        // With no screen to measure, the window takes the full client size and fittedFrame_ keeps
        // its value.
        setFixedSize(client);
        return;
    }
    const QRect available = shownOn->availableGeometry();
    // Stored before the window is resized or moved below: event() compares against it, so the
    // events those calls cause do not start another fit.
    fittedFrame_ = frameMargins();
    const QSize room = fittedInside(client, available.size(), fittedFrame_);
    const bool fits = room == client;
    const Qt::ScrollBarPolicy scrollBars = fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    scrollArea_->setHorizontalScrollBarPolicy(scrollBars);
    scrollArea_->setVerticalScrollBarPolicy(scrollBars);
    if (fits) {
        setFixedSize(client);
        return;
    }
    // The minimum is cut to the room as well: in a room of 300 x 600 it becomes 300 x 240. Setting
    // both limits also lifts the fixed size an earlier fit may have left.
    setMinimumSize(QSize(kSmallestWidth, kSmallestHeight).boundedTo(room));
    setMaximumSize(client);
    resize(room);
    // The frame's top left, title bar and all, at the available area's.
    move(available.topLeft());
}

bool TForm1::event(QEvent* event) {
    // The base class handles the event first, and its answer is returned whatever the fit does.
    const bool handled = QWidget::event(event);
    const QEvent::Type type = event->type();
    // A window manager may add its frame after the window is shown, so the margins are compared
    // whenever one of these events arrives.
    if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange) &&
        isVisible() && frameMargins() != fittedFrame_) {
        fitToScreen();
    }
    return handled;
}

// Returning true keeps the key from the line edit. A copy with text selected, and Return before
// any chart is shown, go on to the field as usual.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit == nullptr || event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy) && !edit->hasSelectedText()) {
        // The field has nothing to copy: the readings are what the user wants.
        drawingArea_->performKey(*key, false);
        return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        drawingArea_->shownChart()) {
        chartButtonClick(*drawingArea_->shownChart()->chart);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitToScreen();
    // The native window may not exist before the first show. The flag keeps a later hide and show
    // from connecting a second time, which would fit the window twice for each change of screen.
    if (!followsScreen_ && windowHandle() != nullptr) {
        followsScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &TForm1::fitToScreen);
    }
}

// The constructor has checked that no entry is null.
QLineEdit& TForm1::field(Field which) const {
    return *fields_[indexOf(which)];
}

// Replaces the message box set up in the constructor. The answer is copied into the wrapper, which
// passes on just the report's text.
void TForm1::setFailureReport(const FailureAnswer& answer) {
    failureReport_ = [answer](const FailureReport& report) { return answer(report.text); };
}

void TForm1::showFieldTexts() {
    for (const Field f : kAllFields) {
        const QString text = qtText(drawingArea_->frontEnd().fields().text(f));
        // Setting an equal text would still move the cursor to the end and clear the undo history,
        // which would disturb a user typing in the middle of the field.
        if (field(f).text() != text) {
            field(f).setText(text);
        }
    }
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (drawingArea_->performKey(*event, false)) {
        return;
    }
    QWidget::keyPressEvent(event);
}

// The two parts are independent: a chart that fails halfway can bring recommendations as well as a
// failure, and the labels are filled before the report is shown.
void TForm1::showDrawn(const FrontEnd::Drawn& drawn) {
    if (drawn.recommendations) {
        recommendations_.showRecommendations(*drawn.recommendations);
    }
    if (drawn.failure && !failureReport_(*drawn.failure)) {
        // Cancel ends the program at once.
        hide();
        // This only asks the event loop to end, and control still returns to the caller; hide() is
        // what takes the window away at once.
        QCoreApplication::exit(0);
    }
}

void TForm1::chartButtonClick(const ChartEntry& chart) {
    // The chart runs at once, so the texts it reads are the fields' texts at the click.
    showDrawn(drawingArea_->draw(chart));
}

// What could be read is opened first. The problems then appear together, one to a line, ahead of
// any failure report of the chart itself.
void TForm1::openAddress(std::string_view address) {
    const FrontEnd::Opened opened = drawingArea_->open(readAddress(address));
    if (!opened.problems.empty()) {
        QStringList lines;
        for (const std::string& problem : opened.problems) {
            lines << qtText(problem);
        }
        drawingArea_->exportActions().warn(lines.join(QLatin1Char('\n')));
    }
    showDrawn(opened.drawn);
}

void TForm1::StaticText1Click() {
    drawingArea_->perform(ActionId::Stop);
}

// Sets no line edit itself: the fields follow through the fieldTextsChanged connection.
void TForm1::StaticText2Click() {
    drawingArea_->perform(ActionId::Reset);
}

} // namespace nomogram
