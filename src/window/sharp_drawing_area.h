#pragma once

#include "click/chart_click.h"

#include <QImage>

namespace nomogram {

// The drawing area of a click, (335, 3)-(1015, 683), at `devicePixelRatio` device pixels per
// pixel: the geometry of the window's pixels drawn as vector graphics, lines one device pixel wide
// through the centres of the pixels the window draws and real text, so that nothing is enlarged
// by repeating pixels. The image carries the ratio, so a painter draws it 680 pixels square.
QImage sharpDrawingArea(const ChartClick& click, qreal devicePixelRatio);

} // namespace nomogram
