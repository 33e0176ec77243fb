/*
 * Puts a chart reading into words, either as an aligned table of the three scales with a line on
 * the graphical reading, or as a one-sentence note. Both go through valueOf, so a missing value
 * reads the same in each. Widths are counted in characters rather than bytes, which keeps the
 * columns straight when units hold non-ASCII signs.
 */
#include "app/command/reading_text.h"

#include "reading/value_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

namespace nomogram {
namespace {

// The value of a scale with its unit; "no value" where the relation has none.
std::string valueOf(const ScaleReading& scale) {
    return scale.value ? valueText(*scale.value, scale.unit) : "no value";
}

// Columns a text takes on a terminal: one for each character of its UTF-8 ("°" is two bytes).
std::size_t columns(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character and are not counted.
    return static_cast<std::size_t>(std::ranges::count_if(
        text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string padded(const std::string& text, std::size_t width) {
    // The min keeps the unsigned subtraction from wrapping: a text wider than the column gets no
    // spaces. "5°" in a width of 4 gets two, though it is three bytes long.
    return text + std::string(width - std::min(width, columns(text)), ' ');
}

std::string graphicalLine(const ChartReading& reading) {
    std::string line = "read on the graduations: ";
    if (!reading.graphical) {
        return line + "off scale";
    }
    const Unit unit = reading.center.unit;
    const ScaleCrossing& read = *reading.graphical;
    line += valueText(read.value, unit) + " between " + valueText(read.previous, unit) + " and " +
            valueText(read.next, unit);
    // Without an exact value there is no difference to give, so the line ends here.
    if (!reading.center.value) {
        return line + "; the relation gives no exact value";
    }
    return line + ", " + valueText(std::fabs(read.value - *reading.center.value), unit) +
           " from the exact value";
}

} // namespace

std::string readingReport(const ChartReading& reading) {
    const std::array<const ScaleReading*, 3> scales{&reading.left, &reading.center, &reading.right};
    // A first pass finds the widest caption and value, because no row can be padded before all
    // three are measured.
    std::size_t captionWidth = 0;
    std::size_t valueWidth = 0;
    for (const ScaleReading* scale : scales) {
        captionWidth = std::max(captionWidth, columns(scale->caption));
        valueWidth = std::max(valueWidth, columns(valueOf(*scale)));
    }
    std::string report;
    for (const ScaleReading* scale : scales) {
        report += padded(std::string(roleName(scale->role)), 8) +
                  padded(scale->caption, captionWidth + 2) +
                  padded(valueOf(*scale), valueWidth + 2) +
                  (scale->at ? pointText(*scale->at) : "off scale") + "\n";
    }
    return report + graphicalLine(reading) + "\n";
}

std::string isoplethNote(const ChartReading& reading) {
    std::string note = "Straight edge through " + valueOf(reading.left) + " and " +
                       valueOf(reading.right) + ": " + valueOf(reading.center);
    // A missing value already reads "no value"; this is for one that exists but has no point on
    // the scale.
    if (reading.center.value && !reading.center.at) {
        note += ", off the scale";
    }
    return note + ".";
}

} // namespace nomogram
