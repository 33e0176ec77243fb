/*
 * Builds the widgets for rows of the layout table. Each maker creates its widget with the row's
 * caption as a child of the parent, which owns it, and passes it through placed, which applies
 * name, geometry, colours, font and tool tip alike for every kind. A large caption's font is found
 * by trying cell heights downwards until the text fits.
 */
#include "window/layout_widgets.h"
#include "window/qt_text.h"

#include "canvas/rgb_image.h"
#include "window/chart_font.h"
#include "window/static_text.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace nomogram {
namespace {

// A large caption's font: its cell height as given, smaller where the widest line would not fit
// the control's width.
QFont largeFontThatFits(const ControlSpec& item) {
    // Measured line by line, since horizontalAdvance does not break at a newline and would add the
    // widths of the lines together.
    const QStringList lines = qtText(item.caption).split(QLatin1Char('\n'));
    for (int cellHeight = *item.fontHeight;; --cellHeight) {
        QFont font = chartFontWithCellHeight(cellHeight);
        const QFontMetrics metrics(font);
        const bool fits = std::ranges::all_of(lines, [&](const QString& line) {
            return metrics.horizontalAdvance(line) <= item.width;
        });
        // Ends at kChartFontPixelSize at the latest, even if a line is still too wide there. A row
        // that asks for that height or less gets the height it asks for.
        if (fits || cellHeight <= kChartFontPixelSize) {
            return font;
        }
    }
}

// Returns the pointer it was given, with its own type, so that a maker can create, place and
// return in one expression.
template <class Widget> Widget* placed(Widget* widget, const ControlSpec& item) {
    widget->setObjectName(qtText(item.name));
    widget->setGeometry(item.left, item.top, item.width, item.height);
    // Changes a copy of the widget's present palette, so the roles the row leaves out keep their
    // colours.
    QPalette palette = widget->palette();
    if (item.background) {
        // A child widget normally lets its parent show through, so the Window colour needs this
        // fill to appear.
        widget->setAutoFillBackground(true);
        palette.setColor(QPalette::Window, QColor(rgbOf(*item.background)));
    }
    if (item.fontColor) {
        palette.setColor(QPalette::WindowText, QColor(rgbOf(*item.fontColor)));
    }
    widget->setPalette(palette);
    if (item.fontHeight) {
        widget->setFont(largeFontThatFits(item));
    }
    if (!item.toolTip.empty()) {
        widget->setToolTip(qtText(item.toolTip));
    }
    return widget;
}

// A push button that Return and Enter click as well as Space, wherever it lies.
class KeyboardButton final : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

} // namespace

QLabel* makeLabel(const ControlSpec& item, QWidget* parent) {
    auto* label = new QLabel(qtText(item.caption), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps a caption with angle brackets from being taken for rich text.
    label->setTextFormat(Qt::PlainText);
    return placed(label, item);
}

QPushButton* makeButton(const ControlSpec& item, QWidget* parent) {
    return placed(new KeyboardButton(qtText(item.caption), parent), item);
}

QLineEdit* makeEdit(const ControlSpec& item, QWidget* parent) {
    return placed(new QLineEdit(qtText(item.caption), parent), item);
}

StaticText* makeStaticText(const ControlSpec& item, QWidget* parent) {
    auto* text = new StaticText(qtText(item.caption), parent);
    // A label takes no focus by default; StrongFocus gives it focus by Tab and by click.
    text->setFocusPolicy(Qt::StrongFocus);
    return placed(text, item);
}

} // namespace nomogram
