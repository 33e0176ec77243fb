/*
 * Each renderer draws the click through drawWithIsopleths onto its own kind of canvas, then gives
 * that canvas's bytes and the drawing's result to renderedChart, which collects the failures. The
 * bytes are taken only once drawing has ended, so a chart that failed part way still yields what
 * was drawn. Title and field text go into the SVG document alone.
 */
#include "output/chart_images.h"

#include "canvas/png_encoding.h"
#include "canvas/raster_canvas.h"
#include "canvas/svg_canvas.h"
#include "canvas/trace_canvas.h"
#include "drawing/prologue.h"

namespace nomogram {

Rendered renderOps(const ChartClick& click, const StraightEdges& edges) {
    TraceCanvas trace;
    // The trace is both canvas and label receiver here, where the other formats pass
    // NoRecommendationLabels.
    const DrawnChart drawn = drawWithIsopleths(click, edges, trace, trace);
    if (drawn.failure) {
        // Must come before text() is taken, or the failure would be missing from the bytes.
        trace.recordFailure(*drawn.failure);
    }
    return renderedChart(trace.text(), drawn);
}

Rendered renderPng(const ChartClick& click, const StraightEdges& edges) {
    // Only the drawing area is kept: its pixels are those of the whole client area.
    RgbImage area(kAreaSize, kAreaSize, kOpaqueWhite);
    RasterCanvas canvas(area, kAreaLeft, kAreaTop);
    NoRecommendationLabels labels;
    const DrawnChart drawn = drawWithIsopleths(click, edges, canvas, labels);
    return renderedChart(encodePng(area), drawn);
}

Rendered renderSvg(const ChartClick& click, const StraightEdges& edges) {
    SvgCanvas canvas;
    NoRecommendationLabels labels;
    const DrawnChart drawn = drawWithIsopleths(click, edges, canvas, labels);
    return renderedChart(svgDocument(documentTitle(click), fieldsText(click), canvas.elements()),
                         drawn);
}

std::string documentTitle(const ChartClick& click) {
    return "nomogram: " + std::string(click.chart->controlName);
}

std::string fieldsText(const ChartClick& click) {
    std::string text;
    for (const Field field : kAllFields) {
        if (!text.empty()) {
            text += ", ";
        }
        text += std::string(fieldName(field)) + ' ' + click.field(field);
    }
    return text;
}

} // namespace nomogram
