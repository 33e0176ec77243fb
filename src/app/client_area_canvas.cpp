/*
 * Forwards fills to the raster, counts them, and hides each label that a fill covers completely,
 * since a widget would otherwise stay visible above the painted image.
 */
#include "app/client_area_canvas.h"

#include <utility>

namespace nomogram {

ClientAreaCanvas::ClientAreaCanvas(RgbImage& image, std::vector<QWidget*> coverableLabels)
    : raster_(image), coverableLabels_(std::move(coverableLabels)) {}

void ClientAreaCanvas::fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                                std::int32_t bottom) {
    raster_.fillRect(left, top, right, bottom);
    ++fillCount_;
    for (QWidget* label : coverableLabels_) {
        // QRect's right and bottom are inclusive while the fill's are exclusive: a label at 10
        // with width 5 ends at 14 and needs right to be at least 15.
        const QRect area = label->geometry();
        const bool covered = left <= area.left() && top <= area.top() &&
                             static_cast<std::int64_t>(area.right()) < right &&
                             static_cast<std::int64_t>(area.bottom()) < bottom;
        if (covered) {
            label->hide();
        }
    }
}

} // namespace nomogram
