/*
 * Makes the menu's actions once, in the constructor, and brings their state up to date each time
 * the entries are asked for. Both passes go through the items in table order and test for a new
 * group in the same way, which is what keeps the separators in step. A triggered item hands its
 * action's id to the function given at construction.
 */
#include "window/chart_menu.h"

#include "frontend/front_end.h"
#include "window/qt_text.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace nomogram {

ChartMenu::ChartMenu(QWidget& owner, Perform perform) : QObject(&owner) {
    int lastGroup = 0;
    for (const Action& action : actionTable()) {
        if (action.menuGroup == 0) {
            continue;
        }
        // Group 0 is off the menu, so 0 also stands for "no item yet": groups 1, 1, 0, 2 give one
        // separator, before the 2.
        if (lastGroup != 0 && action.menuGroup != lastGroup) {
            auto* separator = new QAction(&owner);
            separator->setSeparator(true);
            separators_.push_back(separator);
        }
        lastGroup = action.menuGroup;
        auto* item = new QAction(qtText(action.caption), &owner);
        item->setObjectName(qtText(action.name));
        if (!action.keys.empty()) {
            // Shown beside the caption; the key itself is the window's key handling's, so it
            // works only while the menu is open.
            item->setShortcut(QKeySequence(qtText(keyText(action.keys.front()))));
            item->setShortcutContext(Qt::WidgetShortcut);
        }
        connect(item, &QAction::triggered, this, [perform, id = action.id] { perform(id); });
        items_.emplace_back(&action, item);
    }
}

QAction* ChartMenu::item(ActionId id) const {
    for (const auto& [action, item] : items_) {
        if (action->id == id) {
            return item;
        }
    }
    return nullptr;
}

QList<QAction*> ChartMenu::entries(const FrontEnd& frontEnd) const {
    QList<QAction*> entries;
    auto separator = separators_.begin();
    int lastGroup = 0;
    for (const auto& [action, item] : items_) {
        if (lastGroup != 0 && action->menuGroup != lastGroup) {
            entries << *separator++;
        }
        lastGroup = action->menuGroup;
        const std::optional<std::string> reason = frontEnd.unavailableReason(action->id);
        // Set on each call both ways, so an item disabled earlier is enabled again and its tip
        // goes back from the reason to the help.
        item->setEnabled(!reason);
        const QString tip = qtText(reason ? *reason : action->help);
        item->setToolTip(tip);
        item->setStatusTip(tip);
        entries << item;
    }
    return entries;
}

} // namespace nomogram
