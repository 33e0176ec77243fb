/*
 * Keeps one table of how the inks look and serves it by ink and as a legend.
 */
#include "dial/ink_colours.h"

#include <array>

namespace nomogram {
namespace {

// The order has to be that of Ink's values, since inkColour indexes by them.
const std::array<InkColour, 3> kInks{{
    {Ink::Cut, "cut", "#ff0000", "1 0 0", 0.1_ext},
    {Ink::Etch, "etch", "#0000ff", "0 0 1", 0.25_ext},
    {Ink::Text, "text", "#000000", "0 0 0", 0.25_ext},
}};

} // namespace

const InkColour& inkColour(Ink ink) {
    return kInks[static_cast<std::size_t>(ink)];
}

std::string inkLegend() {
    std::string legend = "A dial template at true scale.";
    for (const InkColour& ink : kInks) {
        legend += " " + std::string(ink.name) + ": " + std::string(ink.hex) + ";";
    }
    // Turns the last semicolon into the full stop.
    legend.back() = '.';
    return legend;
}

} // namespace nomogram
