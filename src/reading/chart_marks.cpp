/*
 * Finds the first recorded scale of a role; the pointer refers into the scales vector, so changing
 * that vector may invalidate it.
 */
#include "reading/chart_marks.h"

#include <algorithm>

namespace nomogram {

const MarkedScale* ChartMarks::scale(ScaleRole role) const {
    const auto found = std::find_if(scales.begin(), scales.end(),
                                    [role](const MarkedScale& s) { return s.role == role; });
    return found == scales.end() ? nullptr : &*found;
}

} // namespace nomogram
