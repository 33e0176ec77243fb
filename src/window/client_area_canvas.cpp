/*
 * Draws onto the chart area's image, offset by the area's left and top, and hides the controls
 * that a filled rectangle covers completely.
 */
#include "window/client_area_canvas.h"

#include "drawing/prologue.h"

#include <QList>

namespace nomogram {

ClientAreaCanvas::ClientAreaCanvas(RgbImage& areaImage, const QWidget& controls)
    : raster_(areaImage, kAreaLeft, kAreaTop), controls_(controls) {}

void ClientAreaCanvas::fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                                std::int32_t bottom) {
    raster_.fillRect(left, top, right, bottom);
    for (QWidget* widget : controls_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect area = widget->geometry();
        // QRect's right and bottom are the last pixels inside, while the fill's are taken as just
        // outside: a widget 20 wide at x = 10 ends at 29, so it needs a `right` of at least 30.
        const bool covered = left <= area.left() && top <= area.top() &&
                             static_cast<std::int64_t>(area.right()) < right &&
                             static_cast<std::int64_t>(area.bottom()) < bottom;
        if (covered) {
            widget->hide();
        }
    }
}

} // namespace nomogram
