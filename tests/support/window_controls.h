#pragma once

#include "window/tform1.h"

#include <QString>
#include <string_view>

namespace nomogram {

// The control the layout table names `name`, found by its object name wherever it lies in the
// window; null when there is none.
template <class Widget = QWidget> Widget* control(const TForm1& form, std::string_view name) {
    return form.findChild<Widget*>(
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

} // namespace nomogram
