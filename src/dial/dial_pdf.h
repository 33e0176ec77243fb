#pragma once

#include "dial/dial_template.h"

#include <string>

namespace nomogram {

// The template as a PDF at true scale, written without a graphics library: pages of the
// template's paper (A4 595.28 × 841.89 pt, letter 612 × 792 pt), one for a sheet of that paper
// and as many as it takes, in rows from the top, for a larger one; the lines in the inks' colours
// (dial_svg.h), the texts in the standard Helvetica font, not embedded. No date, so the same
// template gives the same bytes.
std::string dialPdf(const DialTemplate& dial);

} // namespace nomogram
