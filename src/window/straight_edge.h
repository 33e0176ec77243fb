#pragma once

#include "canvas/rgb_image.h"
#include "frontend/readout_box.h"
#include "reading/straight_edge_model.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <optional>
#include <string_view>

class QPainter;

namespace nomogram {

// The straight edge on screen: painted over the chart and never into it, so taking it away leaves
// the chart's pixels as they were.

// How the chart's font draws the readout's texts.
class FontMeasure final : public TextMeasure {
  public:
    explicit FontMeasure(const QFont& font) : metrics_(font) {}
    int width(std::string_view text) const override;
    int lineHeight() const override { return metrics_.height(); }

  private:
    QFontMetrics metrics_;
};

// The readout of `edge` laid out in the chart's font, in the part of the chart in `visible`
// (client-area pixels), away from the ink of `area`, the drawing area (335, 3)-(1015, 683).
std::optional<ReadoutBox> readoutBox(const StraightEdgeModel& edge, const RgbImage& area,
                                     const QRect& visible);

// Paints the edge, cut at the chart area `clip` as the chart is, a mark on its pinned end, and
// its readout in `box`.
void paintStraightEdge(QPainter& painter, const StraightEdgeModel& edge,
                       const std::optional<ReadoutBox>& box, const QRect& clip);

} // namespace nomogram
