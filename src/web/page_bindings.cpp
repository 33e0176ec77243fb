#include "canvas/raster_canvas.h"
#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "click/isopleth_drawing.h"
#include "frontend/actions.h"
#include "frontend/address.h"
#include "frontend/front_end.h"
#include "frontend/readout_box.h"
#include "output/chart_images.h"
#include "text/format_fixed.h"
#include "web/dom_key.h"
#include "web/fresh_area_canvas.h"
#include "web/js_values.h"
#include "web/page_bytes.h"
#include "web/page_front_end.h"
#include "web/page_host.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The page's front end as page.js calls it: the chart drawn into the page's pixels, the address,
// the straight edge and its readout, and the actions, all done by the model the window shares.
namespace nomogram {
namespace {

using emscripten::val;

FrontEnd& frontEnd() {
    return pageFrontEnd().frontEnd;
}

val failureValue(const FailureReport& report) {
    val result = val::object();
    result.set("title", report.title);
    result.set("text", report.text);
    result.set("okCaption", report.okCaption);
    result.set("cancelCaption", report.cancelCaption);
    return result;
}

// The captions by the field each recommendation label stands beside.
val recommendationsValue(const Recommendations& captions) {
    val byField = val::object();
    byField.set(std::string(fieldName(Field::mRvalue)), captions.mRvalue);
    byField.set(std::string(fieldName(Field::bValue)), captions.bValue);
    byField.set(std::string(fieldName(Field::yDisp)), captions.displaceY);
    byField.set(std::string(fieldName(Field::vAngle)), captions.vAngle);
    return byField;
}

// What a drawing came to: whether it drew anything, its failure report, the recommendations, and
// the chart area's pixels as RGBA rows (what a canvas takes). The pixels are a view of the
// module's memory, not a copy: the view holds until the next call into the module (the page puts
// it on its canvas at once).
val drawnValue(const FrontEnd::Drawn& drawn) {
    val result = val::object();
    result.set("drewAnything", drawn.drewAnything);
    result.set("size", kAreaSize);
    result.set("failure", drawn.failure ? failureValue(*drawn.failure) : val::null());
    result.set("recommendations",
               drawn.recommendations ? recommendationsValue(*drawn.recommendations) : val::null());
    // Last: growing the memory for anything above would leave an earlier view empty.
    const std::vector<std::uint32_t>& pixels = pageFrontEnd().area.pixels;
    result.set("rgba", val(emscripten::typed_memory_view(
                           pixels.size() * sizeof(std::uint32_t),
                           reinterpret_cast<const std::uint8_t*>(pixels.data()))));
    return result;
}

// Runs `draw` with a canvas over the page's chart area; the raster writes the page's byte order.
template <typename Draw> auto drawOnArea(Draw draw) {
    RgbImage& area = pageFrontEnd().area;
    RasterCanvas raster(area, kAreaLeft, kAreaTop, PixelOrder::RgbaBytes);
    FreshAreaCanvas canvas(raster, area, kAreaLeft, kAreaTop);
    return draw(canvas);
}

// Draws the chart named `chart` with the four field texts (by field name): { error } for a name
// no chart has.
val drawChart(const std::string& chart, const val& fields) {
    const ChartEntry* entry = findChart(chart);
    if (entry == nullptr) {
        val result = val::object();
        result.set("error", "no chart is named " + chart);
        return result;
    }
    for (const Field field : kAllFields) {
        const val text = fields[std::string(fieldName(field))];
        if (text.isString()) {
            frontEnd().setField(field, text.as<std::string>());
        }
    }
    return drawnValue(
        drawOnArea([entry](Canvas& canvas) { return frontEnd().draw(*entry, canvas); }));
}

// Opens the address (all of a page's location or what follows its '#'): { problems, drawn }.
val openAddress(const std::string& text) {
    const FrontEnd::Opened opened =
        drawOnArea([&text](Canvas& canvas) { return frontEnd().open(readAddress(text), canvas); });
    val result = val::object();
    result.set("problems", textArray(opened.problems));
    result.set("drawn", drawnValue(opened.drawn));
    return result;
}

void clearChart() {
    frontEnd().clearChart();
}

// The address of what is shown, without its '#'; null before a chart.
val addressNow() {
    const std::optional<Address> address = frontEnd().address();
    return address ? val(addressText(*address)) : val::null();
}

// The chart shown and the fields it was drawn with; null before a chart.
val shownChart() {
    const auto& shown = frontEnd().shownChart();
    if (!shown) {
        return val::null();
    }
    val result = val::object();
    result.set("chart", std::string(shown->chart->controlName));
    val fields = val::object();
    const std::optional<Address> address = frontEnd().address();
    for (const Field field : kAllFields) {
        fields.set(std::string(fieldName(field)), address->fields.text(field));
    }
    result.set("fields", fields);
    return result;
}

// The fields' texts by field name, as the model holds them.
val fieldTexts() {
    val texts = val::object();
    for (const Field field : kAllFields) {
        texts.set(std::string(fieldName(field)), frontEnd().fields().text(field));
    }
    return texts;
}

val readoutLineValue(const ReadoutLine& line) {
    val result = val::object();
    result.set("caption", line.caption);
    result.set("value", line.value);
    return result;
}

// The straight edge, in client-area pixels as the chart draws them.
void edgePress(double x, double y, bool freely) {
    frontEnd().edge().press(Point{x, y}, freely);
}

void edgeDrag(double x, double y, bool freely) {
    frontEnd().edge().drag(Point{x, y}, freely);
}

void edgeRelease() {
    frontEnd().edge().release();
}

bool edgePin(double x, double y, bool freely) {
    return frontEnd().edge().pin(Point{x, y}, freely);
}

bool edgeDragging() {
    return frontEnd().edge().isDragging();
}

// What a screen reader is told of the edge.
std::string readoutDescription() {
    return frontEnd().readoutDescription();
}

// The edge's line, the readout's lines, the two outer values as the address writes them ("L,R")
// and whether an end is pinned; null without an edge.
val edgeState() {
    const StraightEdgeModel& edge = frontEnd().edge();
    const std::optional<Line>& line = edge.line();
    if (!line) {
        return val::null();
    }
    val state = val::object();
    val ends = val::array();
    for (const double at : {line->from.x, line->from.y, line->to.x, line->to.y}) {
        ends.call<void>("push", at);
    }
    state.set("line", ends);
    state.set("readout", arrayOf(edge.readout(), readoutLineValue));
    const std::optional<Address> address = frontEnd().address();
    state.set("values", address && address->edge
                            ? val(address->edge->left + "," + address->edge->right)
                            : val::null());
    state.set("pinned", edge.isPinned());
    return state;
}

// How wide the page's canvas draws a text: page.js's measure function.
class CanvasTextMeasure final : public TextMeasure {
  public:
    CanvasTextMeasure(val measure, int lineHeight)
        : measure_(std::move(measure)), lineHeight_(lineHeight) {}
    int width(std::string_view text) const override {
        return measure_(std::string(text)).as<int>();
    }
    int lineHeight() const override { return lineHeight_; }

  private:
    val measure_;
    int lineHeight_;
};

val boxValue(const PixelBox& box) {
    val result = val::object();
    result.set("left", box.left);
    result.set("top", box.top);
    result.set("width", box.width);
    result.set("height", box.height);
    return result;
}

// The readout box laid out in the part of the chart in view (client-area pixels), with texts as
// wide as `measure` says: its box, the left of its two columns, its lines, which end is pinned
// and the square that marks it; null without a readout.
val readoutBox(const val& measure, int lineHeight, int visibleLeft, int visibleTop,
               int visibleWidth, int visibleHeight) {
    const std::optional<ReadoutBox> laid = layoutReadout(
        frontEnd().edge(), CanvasTextMeasure(measure, lineHeight), pageFrontEnd().area,
        PixelBox{visibleLeft, visibleTop, visibleWidth, visibleHeight});
    if (!laid) {
        return val::null();
    }
    val result = val::object();
    result.set("box", boxValue(laid->box));
    result.set("captionLeft", laid->captionLeft);
    result.set("valueLeft", laid->valueLeft);
    result.set("firstLineTop", laid->firstLineTop);
    result.set("lineHeight", laid->lineHeight);
    result.set("lines", arrayOf(laid->lines, readoutLineValue));
    result.set("pinned",
               laid->pinned ? val(laid->pinned == EdgeEnd::Left ? "left" : "right") : val::null());
    result.set("pinMark", laid->pinMark ? boxValue(*laid->pinMark) : val::null());
    return result;
}

const Action* actionNamed(const std::string& name) {
    for (const Action& action : actionTable()) {
        if (action.name == name) {
            return &action;
        }
    }
    return nullptr;
}

// Why the action cannot be done now; null when it can.
val unavailableReason(const std::string& name) {
    const Action* action = actionNamed(name);
    if (action == nullptr) {
        return val("no action is named " + name);
    }
    const std::optional<std::string> reason = frontEnd().unavailableReason(action->id);
    return reason ? val(*reason) : val::null();
}

// Does the action, with `page` (page.js's host object) for the DOM's part.
void perform(const std::string& name, val page) {
    if (const Action* action = actionNamed(name)) {
        PageHost host(std::move(page));
        frontEnd().perform(action->id, host);
    }
}

// The name of the action a key runs (`key` as the browser names it), the chart having the
// keyboard focus or not; null for none.
val actionForDomKey(const std::string& key, bool shift, bool ctrl, bool onChart) {
    const std::optional<KeyChord> chord = chordOfDomKey(key, shift, ctrl);
    const Action* action = chord ? actionForKey(*chord, onChart) : nullptr;
    return action != nullptr ? val(std::string(action->name)) : val::null();
}

// The straight edge laid through the address's values, as `render --isopleth` takes them.
StraightEdges savedEdges() {
    const std::optional<Address> address = frontEnd().address();
    if (!address || !address->edge) {
        return {};
    }
    return StraightEdges{{isoplethValues(*address->edge)}, std::nullopt};
}

// The shown chart as `render --format png` or `--format svg` writes it, with the straight edge
// when it crosses both outer scales: { bytes, name }; null before a chart.
val savedFile(const std::string& format) {
    const auto& shown = frontEnd().shownChart();
    if (!shown) {
        return val::null();
    }
    const StraightEdges edges = savedEdges();
    const Rendered rendered = format == "svg" ? renderSvg(*shown, edges) : renderPng(*shown, edges);
    val result = val::object();
    result.set("bytes", bytesOf(rendered.bytes));
    result.set("name", std::string(shown->chart->controlName) + "." + format);
    return result;
}

// The shown chart alone as vector graphics: the page lays it over the pixels at other pixel
// ratios, under its own straight edge.
val chartSvg() {
    const auto& shown = frontEnd().shownChart();
    return shown ? bytesOf(renderSvg(*shown).bytes) : val::null();
}

void useDecimalSeparator(const std::string& separator) {
    setDecimalSeparator(separator);
}

} // namespace
} // namespace nomogram

EMSCRIPTEN_BINDINGS(nomogram_page) {
    emscripten::function("drawChart", &nomogram::drawChart);
    emscripten::function("openAddress", &nomogram::openAddress);
    emscripten::function("clearChart", &nomogram::clearChart);
    emscripten::function("address", &nomogram::addressNow);
    emscripten::function("shownChart", &nomogram::shownChart);
    emscripten::function("fieldTexts", &nomogram::fieldTexts);
    emscripten::function("edgePress", &nomogram::edgePress);
    emscripten::function("edgeDrag", &nomogram::edgeDrag);
    emscripten::function("edgeRelease", &nomogram::edgeRelease);
    emscripten::function("edgePin", &nomogram::edgePin);
    emscripten::function("edgeDragging", &nomogram::edgeDragging);
    emscripten::function("edgeState", &nomogram::edgeState);
    emscripten::function("readoutDescription", &nomogram::readoutDescription);
    emscripten::function("readoutBox", &nomogram::readoutBox);
    emscripten::function("unavailableReason", &nomogram::unavailableReason);
    emscripten::function("perform", &nomogram::perform);
    emscripten::function("actionForKey", &nomogram::actionForDomKey);
    emscripten::function("savedFile", &nomogram::savedFile);
    emscripten::function("chartSvg", &nomogram::chartSvg);
    emscripten::function("setDecimalSeparator", &nomogram::useDecimalSeparator);
}
