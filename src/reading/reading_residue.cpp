#include "reading/reading_residue.h"

namespace nomogram {

Extended readingResidue(const ScaleCrossing& read, Extended exact) {
    const Extended residue = read.value - exact;
    // A step of nothing, or none at all, leaves the value's own magnitude to measure by.
    const Extended step = read.step();
    const Extended unit = extendedIsFinite(step) && step > 0
                              ? step
                              : extendedFmax(extendedFabs(read.value), extendedFabs(exact));
    return extendedFabs(residue) < kResidueResolution * unit ? Extended(0) : residue;
}

} // namespace nomogram
