/*
 * Makes the page's chart state on first use; callers share it.
 */
#include "web/shown_chart.h"

namespace nomogram {

ShownChart& shownChart() {
    static ShownChart shown;
    return shown;
}

} // namespace nomogram
