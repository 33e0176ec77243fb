/*
 * Describes two of the window's own widgets to assistive technology: a clickable text as a button
 * and the drawing area as a graphic. Qt calls the registered factory with an object, and the
 * factory picks the interface by the object's type.
 */
#include "window/accessible_controls.h"

#include "window/drawing_area.h"
#include "window/static_text.h"

#include <QAccessibleWidget>
#include <QRect>

namespace nomogram {
namespace {

class ClickableTextAccessible final : public QAccessibleWidget {
  public:
    explicit ClickableTextAccessible(StaticText* text)
        : QAccessibleWidget(text, QAccessible::Button) {}

    QStringList actionNames() const override {
        // Press is added in front of the actions the base class offers, which stay available.
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            // The cast holds because the constructor accepts nothing but a StaticText.
            static_cast<StaticText*>(widget())->click();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }
    QStringList keyBindingsForAction(const QString& actionName) const override {
        if (actionName == pressAction()) {
            return {QStringLiteral("Space")};
        }
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

class ChartAccessible final : public QAccessibleWidget {
  public:
    explicit ChartAccessible(DrawingArea* area) : QAccessibleWidget(area, QAccessible::Graphic) {}

    QRect rect() const override {
        // Reports the chart's rectangle instead of the whole widget's, moved to the screen
        // coordinates that accessibility clients expect.
        const QRect chart = DrawingArea::clearedArea();
        return QRect(widget()->mapToGlobal(chart.topLeft()), chart.size());
    }
};

// Qt's accessibility cache owns the interfaces it is given.
QAccessibleInterface* accessibleControl(const QString& /*className*/, QObject* object) {
    if (auto* text = qobject_cast<StaticText*>(object)) {
        return new ClickableTextAccessible(text);
    }
    if (auto* area = qobject_cast<DrawingArea*>(object)) {
        return new ChartAccessible(area);
    }
    // Null tells Qt that this factory does not handle the object, so it looks further.
    return nullptr;
}

} // namespace

void installAccessibleControls() {
    // A static local is initialised once, so repeated calls register the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    (void)installed;
}

} // namespace nomogram
