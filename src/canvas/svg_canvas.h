#pragma once

#include "drawing/canvas.h"

#include <string>
#include <string_view>

namespace nomogram {

// Writes SVG elements: the drawing area (335, 3)-(1015, 683) of the client area lands on the
// document's (0, 0)-(680, 680), and only what reaches it is written. Lines and arcs run through
// the centres of the pixels the window draws, one pixel wide with square caps; text is real text in
// the chart font on its white cell, fitted to the cell's width.
class SvgCanvas final : public Canvas {
  public:
    void fillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom) override;
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void textOut(std::int32_t x, std::int32_t y, const std::string& text) override;
    void setPenColor(Color color) override;
    void setPenWidth(std::int32_t width) override;
    void arc(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
             std::int32_t startAngle, std::int32_t angleLength) override;

    // The elements drawn so far.
    const std::string& elements();

  private:
    void endStroke();
    void whiteRect(double left, double top, double width, double height);

    std::string elements_;
    // The path of the pen's strokes since the pen last changed or something was drawn over them.
    std::string stroke_;
    std::int32_t penX_ = 0;
    std::int32_t penY_ = 0;
    Color penColor_ = 0;
    std::int32_t penWidth_ = 1;
};

// An SVG document of the drawing area, 680 pixel units square and 170 mm on paper (a quarter of a
// millimetre to the pixel, as the PDF), with its title and description.
std::string svgDocument(std::string_view title, std::string_view description,
                        std::string_view elements);

} // namespace nomogram
