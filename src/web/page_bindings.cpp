#include "canvas/raster_canvas.h"
#include "canvas/rgb_image.h"
#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "click/chart_click.h"
#include "click/isopleth_drawing.h"
#include "drawing/prologue.h"
#include "frontend/readout_place.h"
#include "layout/layout_table.h"
#include "output/chart_images.h"
#include "output/json_text.h"
#include "reading/chart_reading.h"
#include "reading/marking_canvas.h"
#include "reading/straight_edge_model.h"
#include "reading/value_text.h"
#include "text/decimal_reading.h"
#include "text/format_fixed.h"
#include "web/fresh_area_canvas.h"
#include "web/page_bytes.h"
#include "web/shown_chart.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// What the page calls: the window's layout, and a click drawn by the same core the window and
// `render` use.
namespace nomogram {
namespace {

using emscripten::val;

std::string kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
        return "label";
    case ControlKind::Recommendation:
        return "recommendation";
    case ControlKind::ChartButton:
        return "chart";
    case ControlKind::ParameterField:
        return "field";
    case ControlKind::Stop:
        return "stop";
    case ControlKind::Reset:
        return "reset";
    }
    return "label";
}

std::string colorText(Color color) {
    const std::uint32_t rgb = rgbOf(color) & 0xFFFFFFU;
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%06x", rgb);
    return text.data();
}

// The controls in the window's order, each chart button's tooltip completed with its relation,
// and the chart area's place: JSON for the page to lay out.
std::string layoutJson() {
    std::string json = "{\"clientWidth\":" + std::to_string(kClientWidth) +
                       ",\"clientHeight\":" + std::to_string(kClientHeight) +
                       ",\"area\":{\"left\":" + std::to_string(kAreaLeft) +
                       ",\"top\":" + std::to_string(kAreaTop) +
                       ",\"size\":" + std::to_string(kAreaSize) + "},\"fields\":[";
    for (const Field field : kAllFields) {
        json += std::string(field == kAllFields.front() ? "" : ",") +
                "{\"name\":" + jsonString(fieldName(field)) +
                ",\"initial\":" + jsonString(initialFieldText(field)) + "}";
    }
    json += "],\"controls\":[";
    bool first = true;
    for (const ControlSpec& control : layoutTable()) {
        std::string toolTip(control.toolTip);
        if (control.kind == ControlKind::ChartButton) {
            if (const ChartEntry* chart = findChart(control.name)) {
                toolTip += ", " + std::string(chart->relation.formula);
            }
        }
        json += std::string(first ? "" : ",") + "{\"kind\":\"" + kindName(control.kind) +
                "\",\"name\":" + jsonString(control.name) +
                ",\"caption\":" + jsonString(control.caption) +
                ",\"left\":" + std::to_string(control.left) +
                ",\"top\":" + std::to_string(control.top) +
                ",\"width\":" + std::to_string(control.width) +
                ",\"height\":" + std::to_string(control.height) + ",\"tabOrder\":" +
                (control.tabOrder ? std::to_string(*control.tabOrder) : std::string("null")) +
                ",\"field\":" +
                (control.field ? jsonString(fieldName(*control.field)) : std::string("null")) +
                ",\"background\":" +
                (control.background ? "\"" + colorText(*control.background) + "\"" : "null") +
                ",\"fontColor\":" +
                (control.fontColor ? "\"" + colorText(*control.fontColor) + "\"" : "null") +
                ",\"fontHeight\":" +
                (control.fontHeight ? std::to_string(*control.fontHeight) : std::string("null")) +
                ",\"toolTip\":" + jsonString(toolTip) + "}";
        first = false;
    }
    return json + "]}";
}

// The click of the chart named `chart` with the four field texts (by Field); nullopt for a name
// no chart has.
std::optional<ChartClick> clickOf(const std::string& chart, const val& fields) {
    const ChartEntry* entry = findChart(chart);
    if (entry == nullptr) {
        return std::nullopt;
    }
    ChartClick click(*entry);
    for (const Field field : kAllFields) {
        const val text = fields[std::string(fieldName(field))];
        if (text.isString()) {
            click.setField(field, text.as<std::string>());
        }
    }
    return click;
}

// Keeps the captions the chart shows on its recommendation labels.
class RecordedRecommendations final : public RecommendationDisplay {
  public:
    void showRecommendations(const Recommendations& captions) override { captions_ = captions; }
    const std::optional<Recommendations>& captions() const { return captions_; }

  private:
    std::optional<Recommendations> captions_;
};

// The chart area's pixels as RGBA rows (what a canvas takes), the failure message, and the
// recommendations the chart showed. The raster writes the page's byte order straight into the
// shown chart's image, and the pixels are a view of the module's memory, not a copy: the view
// holds until the next call into the module (the page puts it on its canvas at once).
val drawChart(const std::string& chart, const val& fields) {
    val result = val::object();
    const auto click = clickOf(chart, fields);
    if (!click) {
        result.set("error", "no chart is named " + chart);
        return result;
    }
    ShownChart& shown = shownChart();
    RasterCanvas raster(shown.area, kAreaLeft, kAreaTop, PixelOrder::RgbaBytes);
    FreshAreaCanvas canvas(raster, shown.area, kAreaLeft, kAreaTop);
    RecordedRecommendations recommendations;
    MarkingCanvas marking(&canvas);
    WorkingVariables vars;
    const std::optional<std::string> failure = drawClick(*click, marking, recommendations, vars);
    canvas.finish();
    shown.edge.setChart(marking.marks(), vars, &click->chart->relation);
    shown.marks = marking.marks();
    shown.vars = vars;
    shown.relation = &click->chart->relation;
    shown.click = *click;
    result.set("size", kAreaSize);
    result.set("failure", failure ? val(*failure) : val::null());
    if (const auto& captions = recommendations.captions()) {
        // By the field each label stands beside.
        val byField = val::object();
        byField.set(std::string(fieldName(Field::mRvalue)), captions->mRvalue);
        byField.set(std::string(fieldName(Field::bValue)), captions->bValue);
        byField.set(std::string(fieldName(Field::yDisp)), captions->displaceY);
        byField.set(std::string(fieldName(Field::vAngle)), captions->vAngle);
        result.set("recommendations", byField);
    }
    // Last: growing the memory for anything above would leave an earlier view empty.
    const std::vector<std::uint32_t>& pixels = shown.area.pixels;
    result.set("rgba", val(emscripten::typed_memory_view(
                           pixels.size() * sizeof(std::uint32_t),
                           reinterpret_cast<const std::uint8_t*>(pixels.data()))));
    return result;
}

// `render --format png` and `--format svg`'s bytes of the click.
val pngFile(const std::string& chart, const val& fields) {
    const auto click = clickOf(chart, fields);
    return click ? bytesOf(renderPng(*click).bytes) : val::null();
}

val svgFile(const std::string& chart, const val& fields) {
    const auto click = clickOf(chart, fields);
    return click ? bytesOf(renderSvg(*click).bytes) : val::null();
}

// The same text as the window's report.
std::string failureReportText(const std::string& message) {
    const std::string sentence = message.ends_with('.') ? message : message + ".";
    return sentence + "\r\r" + "Press Ok to ignore and risk data corruption." + "\r" +
           "Press Cancel to kill the program.";
}

// The straight edge: points in client-area pixels, as the chart draws them.
void edgePress(double x, double y, bool freely) {
    shownChart().edge.press(Point{x, y}, freely);
}

void edgeDrag(double x, double y, bool freely) {
    shownChart().edge.drag(Point{x, y}, freely);
}

void edgeRelease() {
    shownChart().edge.release();
}

bool edgePin(double x, double y, bool freely) {
    return shownChart().edge.pin(Point{x, y}, freely);
}

bool edgePinEnd(const std::string& end) {
    return shownChart().edge.pinEnd(end == "right" ? EdgeEnd::Right : EdgeEnd::Left);
}

void edgeRemove() {
    shownChart().edge.remove();
}

// `end` "left" or "right", `direction` "up" or "down", `size` "graduation" or "labelled".
bool edgeStep(const std::string& end, const std::string& direction, const std::string& size) {
    return shownChart().edge.step(end == "right" ? EdgeEnd::Right : EdgeEnd::Left,
                                  direction == "up" ? StepDirection::Up : StepDirection::Down,
                                  size == "labelled" ? StepSize::Labelled : StepSize::Graduation);
}

// "L,R" of an address: lays the edge as `render --isopleth L,R` draws it. False when the text is
// no pair of numbers or the values do not read on the chart.
bool layEdge(const std::string& text) {
    ShownChart& shown = shownChart();
    const std::string_view values(text);
    const auto comma = values.find(',');
    if (comma == std::string_view::npos || !shown.edge.hasChart()) {
        return false;
    }
    const auto left = parseDecimal(values.substr(0, comma));
    const auto right = parseDecimal(values.substr(comma + 1));
    if (!left || !right) {
        return false;
    }
    const ReadingOutcome outcome =
        readMarks(shown.marks, *shown.relation, shown.vars, Extended(*left), Extended(*right));
    const auto* reading = std::get_if<ChartReading>(&outcome);
    if (reading == nullptr) {
        return false;
    }
    // Laid as a drag without snapping from one end of the isopleth to the other.
    shown.edge.press(reading->isopleth.from, true);
    shown.edge.drag(reading->isopleth.to, true);
    shown.edge.release();
    return shown.edge.isLaid();
}

// The edge's line, the readout's lines, the two outer values it reads as "L,R" and whether an
// end is pinned; null without an edge.
val edgeState() {
    const StraightEdgeModel& edge = shownChart().edge;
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
    val lines = val::array();
    for (const ReadoutLine& readout : edge.readout()) {
        val text = val::object();
        text.set("caption", readout.caption);
        text.set("value", readout.value);
        lines.call<void>("push", text);
    }
    state.set("readout", lines);
    state.set("text", edge.readoutText());
    const std::optional<ChartReading> through = edge.isopleth();
    state.set("values", through && through->left.value && through->right.value
                            ? val(isoplethText({*through->left.value, *through->right.value}))
                            : val::null());
    state.set("pinned", edge.isPinned());
    return state;
}

// Where the readout box of `width` x `height` pixels goes, in client-area pixels, the part of the
// chart in view given likewise.
val readoutBox(int width, int height, int visibleLeft, int visibleTop, int visibleWidth,
               int visibleHeight) {
    const ShownChart& shown = shownChart();
    const PixelBox frame = readoutFrame();
    PixelBox within =
        frame.intersected(PixelBox{visibleLeft, visibleTop, visibleWidth, visibleHeight});
    if (within.isEmpty()) {
        within = frame;
    }
    const PixelBox box = readoutPlace(width, height, within, shown.area, shown.edge.line());
    val result = val::object();
    result.set("left", box.left);
    result.set("top", box.top);
    result.set("width", box.width);
    result.set("height", box.height);
    return result;
}

void useDecimalSeparator(const std::string& separator) {
    setDecimalSeparator(separator);
}

} // namespace
} // namespace nomogram

EMSCRIPTEN_BINDINGS(nomogram_page) {
    emscripten::function("layoutJson", &nomogram::layoutJson);
    emscripten::function("drawChart", &nomogram::drawChart);
    emscripten::function("pngFile", &nomogram::pngFile);
    emscripten::function("svgFile", &nomogram::svgFile);
    emscripten::function("failureReportText", &nomogram::failureReportText);
    emscripten::function("setDecimalSeparator", &nomogram::useDecimalSeparator);
    emscripten::function("edgePress", &nomogram::edgePress);
    emscripten::function("edgeDrag", &nomogram::edgeDrag);
    emscripten::function("edgeRelease", &nomogram::edgeRelease);
    emscripten::function("edgePin", &nomogram::edgePin);
    emscripten::function("edgePinEnd", &nomogram::edgePinEnd);
    emscripten::function("edgeRemove", &nomogram::edgeRemove);
    emscripten::function("edgeStep", &nomogram::edgeStep);
    emscripten::function("layEdge", &nomogram::layEdge);
    emscripten::function("edgeState", &nomogram::edgeState);
    emscripten::function("readoutBox", &nomogram::readoutBox);
}
