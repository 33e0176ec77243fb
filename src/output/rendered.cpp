/*
 * Pairs a chart's bytes with what went wrong while drawing it. The chart's own failure is copied
 * as it is, while each straight edge or fan that could not be laid gets a message opening with the
 * option that asked for it.
 */
#include "output/rendered.h"

#include "reading/value_text.h"

#include <utility>
#include <variant>

namespace nomogram {
namespace {

// "--fan-left 40": the option that asked for the fan.
std::string fanText(const SweepSettings& fan) {
    return std::string(fan.held == ScaleRole::Left ? "--fan-left " : "--fan-right ") +
           valueText(fan.value);
}

} // namespace

Rendered renderedChart(std::string bytes, const DrawnChart& drawn) {
    Rendered rendered{std::move(bytes), drawn.failure, {}};
    for (const LaidIsopleth& isopleth : drawn.isopleths) {
        if (const auto* failure = std::get_if<ReadingFailure>(&isopleth.outcome)) {
            rendered.isoplethFailures.push_back("--isopleth " + isoplethText(isopleth.values) +
                                                ": " + failure->message);
        }
    }
    // The fan is optional and comes after the isopleths, so its message is last in the list.
    if (drawn.fan) {
        if (const auto* failure = std::get_if<ReadingFailure>(&drawn.fan->outcome)) {
            rendered.isoplethFailures.push_back(fanText(drawn.fan->settings) + ": " +
                                                failure->message);
        }
    }
    return rendered;
}

} // namespace nomogram
