#include "reading/value_text.h"

#include "text/shortest_decimal.h"

#include <locale>
#include <optional>
#include <sstream>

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

std::string valueText(Extended v, Unit unit) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(6);
    // -0 reads as 0. Every long double holds an Extended exactly, and its six digits are
    // correctly rounded on every machine.
    text << (v == 0 ? 0.0L : toLongDouble(v)) << unitSuffix(unit);
    return text.str();
}

std::string exactValueText(Extended v, Unit unit) {
    // Beyond 64 characters (a value far from any scale's) the six digits say more.
    const std::optional<std::string> digits = extendedShortestFixedText(v == 0 ? Extended(0) : v);
    if (!digits || digits->size() > 64) {
        return valueText(v, unit);
    }
    return *digits + std::string(unitSuffix(unit));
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
