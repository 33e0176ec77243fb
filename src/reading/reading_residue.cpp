#include "reading/reading_residue.h"

#include <cmath>

namespace nomogram {

long double readingResidue(const ScaleCrossing& read, long double exact) {
    const long double residue = read.value - exact;
    // A step of nothing, or none at all, leaves the value's own magnitude to measure by.
    const long double step = read.step();
    const long double unit =
        std::isfinite(step) && step > 0 ? step : std::fmax(std::fabs(read.value), std::fabs(exact));
    return std::fabs(residue) < kResidueResolution * unit ? 0.0L : residue;
}

} // namespace nomogram
