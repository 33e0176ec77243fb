#pragma once

#include "canvas/rgb_image.h"
#include "click/chart_click.h"
#include "click/isopleth_drawing.h"
#include "output/rendered.h"

#include <span>
#include <string>

namespace nomogram {

// The click drawn as on a fresh window (a failed chart as far as it went), with the straight edges
// laid across it: as the canvas operations, one a line, with the failure last (ops), the drawing
// area pixel for pixel as the window shows it (PNG), or as vector graphics 680 × 680 pixel units,
// 170 mm square (SVG).
Rendered renderOps(const ChartClick& click, const StraightEdges& edges = {});
Rendered renderPng(const ChartClick& click, const StraightEdges& edges = {});
Rendered renderSvg(const ChartClick& click, const StraightEdges& edges = {});

// "nomogram: hdial": the title of a chart's document.
std::string documentTitle(const ChartClick& click);

// "mRvalue 10, bValue 150, yDisp -150, vAngle 60": the fields a chart was drawn with.
std::string fieldsText(const ChartClick& click);

} // namespace nomogram
