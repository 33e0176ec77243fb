#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace nomogram {

// The help (F1) and About boxes; replaceable, so that the actions run without dialogs.
struct HelpDialogs {
    using Show = std::function<void(const QString& title, const QString& text)>;
    Show help;
    Show about;

    // The boxes of `surface`'s window: the help stays open beside the chart, About is modal.
    static HelpDialogs of(QWidget& surface);
};

} // namespace nomogram
