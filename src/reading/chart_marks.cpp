#include "reading/chart_marks.h"

#include <algorithm>

namespace nomogram {

const MarkedScale* ChartMarks::scale(ScaleRole role) const {
    const auto found =
        std::ranges::find_if(scales, [role](const MarkedScale& s) { return s.role == role; });
    return found == scales.end() ? nullptr : &*found;
}

} // namespace nomogram
