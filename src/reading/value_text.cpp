#include "reading/value_text.h"

#include <array>
#include <charconv>
#include <locale>
#include <sstream>
#include <system_error>

namespace nomogram {

std::string_view unitSuffix(Unit unit) {
    switch (unit) {
    case Unit::Degrees:
        return "°";
    case Unit::Hours:
        return " h";
    case Unit::Number:
        break;
    }
    return "";
}

std::string valueText(long double v, Unit unit) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(6);
    // -0 reads as 0.
    text << (v == 0 ? 0.0L : v) << unitSuffix(unit);
    return text.str();
}

std::string exactValueText(long double v, Unit unit) {
    std::array<char, 64> digits; // the longest shortest text of a long double is 30 characters
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), v == 0 ? 0.0L : v,
                                   std::chars_format::fixed);
    if (end.ec != std::errc()) {
        return valueText(v, unit);
    }
    return std::string(digits.data(), end.ptr) + std::string(unitSuffix(unit));
}

std::string labelled(std::string_view caption, std::string_view text) {
    return std::string(caption) + (caption.ends_with(':') ? " " : ": ") + std::string(text);
}

std::string_view roleName(ScaleRole role) {
    switch (role) {
    case ScaleRole::Left:
        return "left";
    case ScaleRole::Right:
        return "right";
    case ScaleRole::Center:
        break;
    }
    return "center";
}

std::string pointText(Point p) {
    return "(" + valueText(p.x) + ", " + valueText(p.y) + ")";
}

} // namespace nomogram
