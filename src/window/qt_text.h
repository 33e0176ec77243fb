#pragma once

#include <QString>
#include <string_view>

namespace nomogram {

// UTF-8 text of the Qt-free layers as the graphics library's string.
inline QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace nomogram
