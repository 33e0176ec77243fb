/*
 * Turns the text localValueText gives into a QString.
 */
#include "window/shown_value.h"

#include "reading/local_value_text.h"

namespace nomogram {

QString shownValue(Extended v, Unit unit) {
    return QString::fromStdString(localValueText(v, unit));
}

} // namespace nomogram
