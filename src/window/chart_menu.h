#pragma once

#include "frontend/actions.h"

#include <QList>
#include <QObject>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QWidget;

namespace nomogram {

class FrontEnd;

// The chart's context menu, made from the action table: an item for each action the table puts
// on the menu, in its order, with a separator between groups. An item that cannot be done now
// stays in its place, disabled, with the reason as its tip.
class ChartMenu final : public QObject {
  public:
    using Perform = std::function<void(ActionId)>;

    ChartMenu(QWidget& owner, Perform perform);

    // The item of `id`; nullptr for an action not on the menu.
    QAction* item(ActionId id) const;
    // The items and separators as they stand for `frontEnd` now.
    QList<QAction*> entries(const FrontEnd& frontEnd) const;

  private:
    std::vector<std::pair<const Action*, QAction*>> items_;
    // One between each two groups, in order.
    std::vector<QAction*> separators_;
};

} // namespace nomogram
