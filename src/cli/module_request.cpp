/*
 * Turns a render request and its result into plain C structs and back, so that they can pass
 * between the program and its graphics module. ModuleRequest fills the struct on the sending side
 * and receivedRequest rebuilds a RenderRequest from it; handBack offers the result to a callback,
 * and takeInto is a callback that stores it. The sender lends pointers to memory it keeps and the
 * receiver copies the texts.
 */
#include "cli/module_request.h"

#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "text/format_fixed.h"

#include <string_view>

namespace nomogram {
namespace {

NomogramBytes bytesOf(std::string_view text) {
    return {text.data(), text.size()};
}

// An empty text may come with a null pointer, so the pointer is not used when the size is 0.
std::string textOf(const NomogramBytes& bytes) {
    return bytes.size == 0 ? std::string() : std::string(bytes.data, bytes.size);
}

} // namespace

ModuleRequest::ModuleRequest(const RenderRequest& request) : separator_(decimalSeparator()) {
    for (const Field field : kAllFields) {
        fields_.push_back(bytesOf(request.click.fieldTexts.text(field)));
    }
    // Edges 40, 3 and 10, 5 become the four numbers 40, 3, 10, 5, while the count sent is 2, that
    // of the edges.
    for (const IsoplethValues& values : request.edges.isopleths) {
        isopleths_.push_back(toLongDouble(values.left));
        isopleths_.push_back(toLongDouble(values.right));
    }
    const std::optional<SweepSettings>& fan = request.edges.fan;
    // Filled last, since its pointers lead into the members above and a later push_back could move
    // a vector's storage.
    data_ = NomogramChartRequest{
        .chart = bytesOf(request.click.chart->controlName),
        .fieldTexts = fields_.data(),
        .fieldCount = fields_.size(),
        .isopleths = isopleths_.data(),
        .isoplethCount = request.edges.isopleths.size(),
        .fanHeld = !fan                           ? 0
                   : fan->held == ScaleRole::Left ? 1
                                                  : 2,
        .fanValue = fan ? toLongDouble(fan->value) : 0,
        .fanEvery = fan && fan->graduations == SweptGraduations::Every ? 1 : 0,
        .decimalSeparator = bytesOf(separator_),
    };
}

std::optional<RenderRequest> receivedRequest(const NomogramChartRequest& request) {
    const ChartEntry* chart = findChart(textOf(request.chart));
    if (chart == nullptr) {
        return std::nullopt;
    }
    setDecimalSeparator(textOf(request.decimalSeparator));
    ChartClick click(*chart);
    // Stops at the shorter of the two: surplus texts are ignored, and fields without a text keep
    // what the new click holds.
    for (std::size_t i = 0; i < request.fieldCount && i < kAllFields.size(); ++i) {
        click.setField(kAllFields[i], textOf(request.fieldTexts[i]));
    }
    StraightEdges edges;
    for (std::size_t i = 0; i < request.isoplethCount; ++i) {
        edges.isopleths.push_back(
            {Extended(request.isopleths[2 * i]), Extended(request.isopleths[2 * i + 1])});
    }
    if (request.fanHeld != 0) {
        edges.fan = SweepSettings{
            request.fanHeld == 1 ? ScaleRole::Left : ScaleRole::Right, Extended(request.fanValue),
            request.fanEvery != 0 ? SweptGraduations::Every : SweptGraduations::Labelled};
    }
    return RenderRequest{std::move(click), ChartFormat::Pdf, std::nullopt, std::move(edges)};
}

void handBack(const Rendered& rendered, NomogramTakeRendered take, void* context) {
    std::vector<NomogramBytes> edgeFailures;
    for (const std::string& failure : rendered.isoplethFailures) {
        edgeFailures.push_back(bytesOf(failure));
    }
    const std::optional<NomogramBytes> failure =
        rendered.failure ? std::optional(bytesOf(*rendered.failure)) : std::nullopt;
    // The pointers lead into locals and `rendered`, so `take` has to copy before it returns. A
    // failure with an empty message still gives a pointer; null means no failure.
    take(context, bytesOf(rendered.bytes), failure ? &*failure : nullptr, edgeFailures.data(),
         edgeFailures.size());
}

// As this is noexcept, running out of memory while copying ends the program instead of throwing
// into the caller.
void takeInto(void* context, NomogramBytes bytes, const NomogramBytes* failure,
              const NomogramBytes* edgeFailures, std::size_t edgeFailureCount) noexcept {
    Rendered& rendered = *static_cast<Rendered*>(context);
    rendered.bytes = textOf(bytes);
    rendered.failure = failure == nullptr ? std::nullopt : std::optional(textOf(*failure));
    rendered.isoplethFailures.clear();
    for (std::size_t i = 0; i < edgeFailureCount; ++i) {
        rendered.isoplethFailures.push_back(textOf(edgeFailures[i]));
    }
}

} // namespace nomogram
