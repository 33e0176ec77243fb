#include "canvas/raster_canvas.h"
#include "canvas/rgb_image.h"
#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "click/chart_click.h"
#include "click/isopleth_drawing.h"
#include "drawing/format_fixed.h"
#include "drawing/prologue.h"
#include "layout/layout_table.h"
#include "output/chart_images.h"
#include "output/json_text.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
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

val bytesOf(const std::string& bytes) {
    val array = val::global("Uint8Array").new_(bytes.size());
    array.call<void>("set",
                     val(emscripten::typed_memory_view(
                         bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()))));
    return array;
}

// The chart area's pixels as RGBA rows (what a canvas takes), the failure message, and the
// recommendations the chart showed.
val drawChart(const std::string& chart, const val& fields) {
    val result = val::object();
    const auto click = clickOf(chart, fields);
    if (!click) {
        result.set("error", "no chart is named " + chart);
        return result;
    }
    RgbImage area(kAreaSize, kAreaSize, kOpaqueWhite);
    RasterCanvas canvas(area, kAreaLeft, kAreaTop);
    RecordedRecommendations recommendations;
    const DrawnChart drawn = drawWithIsopleths(*click, {}, canvas, recommendations);
    std::string rgba(area.pixels.size() * 4, '\0');
    for (std::size_t i = 0; i < area.pixels.size(); ++i) {
        const std::uint32_t p = area.pixels[i];
        rgba[4 * i] = static_cast<char>((p >> 16U) & 0xFFU);
        rgba[4 * i + 1] = static_cast<char>((p >> 8U) & 0xFFU);
        rgba[4 * i + 2] = static_cast<char>(p & 0xFFU);
        rgba[4 * i + 3] = static_cast<char>(0xFF);
    }
    result.set("rgba", bytesOf(rgba));
    result.set("size", kAreaSize);
    result.set("failure", drawn.failure ? val(*drawn.failure) : val::null());
    if (const auto& captions = recommendations.captions()) {
        // By the field each label stands beside.
        val byField = val::object();
        byField.set(std::string(fieldName(Field::mRvalue)), captions->mRvalue);
        byField.set(std::string(fieldName(Field::bValue)), captions->bValue);
        byField.set(std::string(fieldName(Field::yDisp)), captions->displaceY);
        byField.set(std::string(fieldName(Field::vAngle)), captions->vAngle);
        result.set("recommendations", byField);
    }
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
}
