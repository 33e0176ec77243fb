/*
 * Maps a role to member pointers, usable with any WorkingVariables object; a value other than Left
 * or Right gets the center slots.
 */
#include "charts/scale_slots.h"

namespace nomogram {

ScaleSlots slotsOf(ScaleRole role) {
    using W = WorkingVariables;
    switch (role) {
    case ScaleRole::Left:
        return {&W::xLeft, &W::mLeft, &W::iLeft, &W::vLeft};
    case ScaleRole::Right:
        return {&W::xRight, &W::mRight, &W::iRight, &W::vRight};
    case ScaleRole::Center:
        break;
    }
    return {&W::xCenter, &W::mCenter, &W::iCenter, &W::vCenter};
}

} // namespace nomogram
