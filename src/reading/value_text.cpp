#include "reading/value_text.h"

#include <locale>
#include <sstream>

namespace nomogram {

std::string valueText(long double v, Unit unit) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.precision(6);
    // -0 reads as 0.
    text << (v == 0 ? 0.0L : v) << unitSuffix(unit);
    return text.str();
}

} // namespace nomogram
