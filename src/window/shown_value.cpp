#include "window/shown_value.h"

#include "drawing/format_fixed.h"

namespace nomogram {

QString shownValue(long double v, Unit unit) {
    QString text = QString::fromStdString(valueText(v, unit));
    text.replace(QLatin1Char('.'), QString::fromStdString(decimalSeparator()));
    return text;
}

} // namespace nomogram
