#pragma once

#include "click/chart_click.h"
#include "app/command/command_line.h"

#include <QImage>
#include <QSizeF>
#include <optional>
#include <span>
#include <string>

class QPagedPaintDevice;

namespace nomogram {

// The client area of a fresh window: white.
QImage blankClientImage();

// The drawing area (335, 3)-(1015, 683) of a client-area image, 680 x 680.
QImage drawingArea(const QImage& clientImage);

// An image as PNG bytes; empty if it could not be encoded.
std::string pngOf(const QImage& image);

// The click drawn as on a fresh window (a failed chart as far as it went), with the straight edges
// of `isopleths` laid across it: the drawing area pixel for pixel as the window shows it (PNG), as
// vector graphics 680 x 680 pixel units (SVG), or on an A4 page (PDF, see paintChartPage).
Rendered renderPng(const ChartClick& click, std::span<const IsoplethValues> isopleths = {});
Rendered renderSvg(const ChartClick& click, std::span<const IsoplethValues> isopleths = {});
Rendered renderPdf(const ChartClick& click, std::span<const IsoplethValues> isopleths = {});

// One pixel of the drawing area is this long on paper, so a straight edge reads a printed chart
// as the screen: 680 pixels make 170 mm.
inline constexpr double kMillimetresPerPixel = 0.25;

// The millimetres per pixel of a chart on a page with this printable area (in millimetres):
// kMillimetresPerPixel where the chart and the first lines of its note (the scale and the fields)
// fit; less where they do not.
double chartScaleOnPage(const QSizeF& printable);

// Draws the click's chart, with the straight edges of `isopleths`, on the device's page (a PDF
// writer or a printer): at the top of the printable area, centred, at kMillimetresPerPixel, or
// smaller if the page is too small for that, with a note under it that states the scale, the
// fields and each straight edge drawn, going on to further pages when it does not fit. The
// chart's failure and the straight edges; false in `painted` when nothing could be painted on
// the device.
struct PageOutcome : DrawnChart {
    bool painted = false;
};
PageOutcome paintChartPage(QPagedPaintDevice& device, const ChartClick& click,
                           std::span<const IsoplethValues> isopleths = {});

} // namespace nomogram
