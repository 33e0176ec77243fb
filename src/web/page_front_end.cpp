/*
 * Builds the page's state on the first call and shares it afterwards.
 */
#include "web/page_front_end.h"

namespace nomogram {

PageFrontEnd& pageFrontEnd() {
    static PageFrontEnd page;
    return page;
}

} // namespace nomogram
