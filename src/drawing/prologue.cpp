/*
 * Opens a chart on the display and canvas, clearing the area first so that the title and frame
 * stay visible.
 */
#include "drawing/prologue.h"

namespace nomogram {

void drawPrologue(RecommendationDisplay& display, Canvas& canvas, const Recommendations& captions,
                  const std::string& title, Color scaleColor) {
    display.showRecommendations(captions);
    canvas.fillRect(kAreaLeft, kAreaTop, kAreaRight, kAreaBottom);
    canvas.textOut(kFrameLeft, 4, title);
    canvas.moveTo(kFrameLeft, kFrameTop);
    canvas.setPenColor(kFrameColor);
    canvas.setPenWidth(1);
    // Each side leaves out its end pixel, which the next side, or for the last the first, draws.
    canvas.lineTo(kFrameRight, kFrameTop);
    canvas.lineTo(kFrameRight, kFrameBottom);
    canvas.lineTo(kFrameLeft, kFrameBottom);
    canvas.lineTo(kFrameLeft, kFrameTop);
    canvas.setPenWidth(1);
    canvas.setPenColor(scaleColor);
}

} // namespace nomogram
