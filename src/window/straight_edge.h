#pragma once

#include "canvas/rgb_image.h"
#include "reading/straight_edge_model.h"

#include <QRect>
#include <vector>

class QPainter;

namespace nomogram {

// The straight edge on screen: painted over the chart and never into it, so taking it away leaves
// the chart's pixels as they were.

// Where the readout is painted: the corner of the plot frame's part inside `visible` (client-area
// pixels; the whole frame when that part is empty) where it covers the fewest of the chart's
// drawn pixels (`area`, the drawing area (335, 3)-(1015, 683)) and of the edge's, and of those the
// one farthest from the edge.
QRect readoutRect(const StraightEdgeModel& edge, const std::vector<ReadoutLine>& lines,
                  const RgbImage& area, const QRect& visible);

// Paints the edge, cut at the chart area `clip` as the chart is, and its readout inside
// `visible`.
void paintStraightEdge(QPainter& painter, const StraightEdgeModel& edge, const RgbImage& area,
                       const QRect& clip, const QRect& visible);

} // namespace nomogram
