#pragma once

#include "reading/scale_geometry.h"

namespace nomogram {

// What a reading on the graduations tells a user apart: a billionth of the graduation step where
// the edge crosses the scale. A pixel spans a good part of a step, so nothing smaller can be
// read, and it lies far above the last bits of extended precision, which differ from one
// machine's maths library to another's. One correctly rounded division gives the same bits on
// every machine.
inline const Extended kResidueResolution = Extended(1) / 1'000'000'000;

// read.value − exact, or 0 where its magnitude lies below the reading's resolution, so that
// arithmetic noise ("2.68882e-17 from the exact value") reads as no difference at all.
Extended readingResidue(const ScaleCrossing& read, Extended exact);

} // namespace nomogram
