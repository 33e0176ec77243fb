/*
 * Picks tick lengths and numbers for degree scales from one test: a tenth of the value has almost
 * no fraction, so 30 passes and 31, at 0.1, fails.
 */
#include "charts/parallel/decade_graduations.h"

#include "drawing/arithmetic.h"
#include "text/format_fixed.h"

namespace nomogram {
namespace {

bool isTenth(float degrees) {
    return fracPart(static_cast<Extended>(degrees) / 10) < 0.01_ext;
}

} // namespace

Tick decadeTick(float degrees) {
    return Tick{isTenth(degrees) ? 10 : 5};
}

std::vector<Label> decadeLabels(float degrees) {
    if (degrees < 11 || (degrees > 10 && isTenth(degrees))) {
        return {{20, formatFixed(degrees, 0)}};
    }
    return {};
}

} // namespace nomogram
