#pragma once

#include "numerics/extended.h"

#include <functional>

namespace nomogram {

// How a scale places its values: a point moves along the scale in step with F(v), so between two
// graduations it is F, not v, that changes evenly. For a linear scale F(v) = v; for a scale
// graduated by log10 sin φ, F(φ) = log10 sin φ.
using ScaleFunction = std::function<Extended(Extended)>;

// The value a fraction t of the way from the graduation of `from` to that of `to`: F is
// interpolated and inverted between the two.
Extended valueBetween(const ScaleFunction& f, Extended from, Extended to, double t);

// Whether F runs one way from `from` to `to`, as it does between neighbouring graduations unless
// the scale passes through infinity between them (a Z chart's diagonal can); then the scale does
// not run straight from one graduation to the other. A function with no finite value at either
// end cannot tell, and counts as running on.
bool runsStraightBetween(const ScaleFunction& f, Extended from, Extended to);

// How far, as a fraction, the value v lies on the way from the graduation of `from` to that of
// `to`.
Extended fractionOf(const ScaleFunction& f, Extended from, Extended to, Extended v);

} // namespace nomogram
