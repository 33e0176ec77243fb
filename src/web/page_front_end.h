#pragma once

#include "canvas/rgb_image.h"
#include "drawing/prologue.h"
#include "frontend/front_end.h"

namespace nomogram {

// The page's one front end, and the chart area it draws into: the pixels the page puts on its
// canvas and the readout is placed among.
struct PageFrontEnd {
    FrontEnd frontEnd{FrontEndKind::Page};
    // In the page's byte order (R, G, B, A), which a canvas takes as it is.
    RgbImage area{kAreaSize, kAreaSize, kOpaqueWhite};
};

PageFrontEnd& pageFrontEnd();

} // namespace nomogram
