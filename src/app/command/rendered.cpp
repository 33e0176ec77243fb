/*
 * Packs the bytes of a drawn chart together with its failure, if any, and one message for each
 * isopleth that could not be read, followed by the fan's. A failed reading does not discard the
 * bytes.
 */
#include "app/command/rendered.h"

#include <utility>
#include <variant>

namespace nomogram {

Rendered renderedChart(std::string bytes, const DrawnChart& drawn) {
    Rendered rendered{std::move(bytes), drawn.failure, {}};
    for (const LaidIsopleth& isopleth : drawn.isopleths) {
        if (const auto* failure = std::get_if<ReadingFailure>(&isopleth.outcome)) {
            rendered.isoplethFailures.push_back("--isopleth " + isoplethText(isopleth.values) +
                                                ": " + failure->message);
        }
    }
    if (drawn.fan) {
        if (const auto* failure = std::get_if<ReadingFailure>(&drawn.fan->outcome)) {
            rendered.isoplethFailures.push_back(fanText(drawn.fan->settings) + ": " +
                                                failure->message);
        }
    }
    return rendered;
}

} // namespace nomogram
