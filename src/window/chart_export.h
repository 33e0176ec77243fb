#pragma once

#include "canvas/paper_scale.h"
#include "click/chart_click.h"
#include "click/isopleth_drawing.h"
#include "output/chart_format.h"
#include "output/rendered.h"

#include <QSizeF>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace nomogram {

// The click drawn as on a fresh window (a failed chart as far as it went), with the straight edges
// laid across it, on an A4 page (see paintChartPage).
Rendered renderPdf(const ChartClick& click, const StraightEdges& edges = {});

// The click in a format, with the straight edges: by the format's own writer, or as a PDF.
Rendered renderChart(ChartFormat format, const ChartClick& click, const StraightEdges& edges);

// The note under a chart on paper, a line at a time, each as its cells: the scale, the chart's
// name and fields (wrapped to the chart's width), a sentence for each isopleth drawn, and the
// fan's table. Numbers the note states take the decimal separator the chart's labels take.
std::vector<std::vector<std::string>> pageNote(const ChartClick& click, const DrawnChart& drawn,
                                               double millimetresPerPixel);

// The millimetres per pixel of a chart on a page with this printable area (in millimetres):
// kMillimetresPerPixel where the chart and the first lines of its note (the scale and the fields)
// fit; less where they do not.
double chartScaleOnPage(const QSizeF& printable);

// Draws the click's chart, with the straight edges, on the device's page (a PDF writer or a
// printer): at the top of the printable area, centred, at kMillimetresPerPixel, or smaller if the
// page is too small for that, with a note under it that states the scale, the fields, each
// isopleth drawn and the table of the fan, going on to further pages when it does not fit. The
// chart's failure and the straight edges; false in `painted` when nothing could be painted on the
// device.
struct PageOutcome : DrawnChart {
    bool painted = false;
};
PageOutcome paintChartPage(QPagedPaintDevice& device, const ChartClick& click,
                           const StraightEdges& edges = {});

} // namespace nomogram
