#pragma once

#include "dial/dial_drawing.h"

#include <string>
#include <string_view>

namespace nomogram {

// How each ink is drawn: the colours laser cutters' software most often takes for cutting,
// etching and engraving.
struct InkColour {
    Ink ink;
    // The SVG layer's id: "cut", "etch", "text".
    std::string_view name;
    // "#ff0000", and the same as the PDF's RGB operands, "1 0 0".
    std::string_view hex;
    std::string_view pdfRgb;
    // In mm: a hairline a cutter follows, finer than what is printed.
    Extended lineWidth;
};

const InkColour& inkColour(Ink ink);

// What the colours mean, said in each file: "A dial template at true scale. cut: #ff0000; ...".
std::string inkLegend();

} // namespace nomogram
