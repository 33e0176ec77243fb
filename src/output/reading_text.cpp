/*
 * Turns a ChartReading into text, as a report in columns or as a one-sentence note. Both take
 * values through valueOf, but the report shows the two given scales through givenValueOf, so that
 * the user's input comes back unrounded. A missing value and a missing point are told apart: the
 * first reads "no value", the second "off scale".
 */
#include "output/reading_text.h"

#include "output/text_columns.h"
#include "reading/reading_residue.h"
#include "reading/value_text.h"

#include <string_view>
#include <vector>

namespace nomogram {
namespace {

// The value of a scale with its unit; "no value" where the relation has none.
std::string valueOf(const ScaleReading& scale) {
    return scale.value ? valueText(*scale.value, scale.unit) : "no value";
}

// A value the user gave, as given: 5.859525 stays 5.859525.
std::string givenValueOf(const ScaleReading& scale) {
    return scale.value ? exactValueText(*scale.value, scale.unit) : "no value";
}

std::string graphicalLine(const ChartReading& reading) {
    std::string line = "read on the graduations: ";
    if (!reading.graphical) {
        return line + "off scale";
    }
    // Graduations and residue are all on the center scale, so its unit serves for each number in
    // the line.
    const Unit unit = reading.center.unit;
    const ScaleCrossing& read = *reading.graphical;
    line += valueText(read.value, unit) + " between " + valueText(read.previous, unit) + " and " +
            valueText(read.next, unit);
    // A graphical reading can exist without an exact value; there is then nothing to measure the
    // residue from.
    if (!reading.center.value) {
        return line + "; the relation gives no exact value";
    }
    // The sign is dropped: 33° read for about 32.73° gives 0.27°, without saying which side.
    return line + ", " +
           valueText(extendedFabs(readingResidue(read, *reading.center.value)), unit) +
           " from the exact value";
}

} // namespace

std::string readingReport(const ChartReading& reading) {
    std::vector<std::vector<std::string>> lines;
    for (const ScaleReading* scale : {&reading.left, &reading.center, &reading.right}) {
        const bool given = scale->role != ScaleRole::Center;
        lines.push_back({std::string(roleName(scale->role)), scale->caption,
                         given ? givenValueOf(*scale) : valueOf(*scale),
                         scale->at ? pointText(*scale->at) : "off scale"});
    }
    return alignedColumns(lines) + graphicalLine(reading) + "\n";
}

std::string isoplethNote(const ChartReading& reading) {
    std::string note = "Straight edge through " + valueOf(reading.left) + " and " +
                       valueOf(reading.right) + ": " + valueOf(reading.center);
    // Only a value that exists can be off the scale; without one the note already says "no value".
    if (reading.center.value && !reading.center.at) {
        note += ", off the scale";
    }
    return note + ".";
}

} // namespace nomogram
