/*
 * Turns the shared tables of controls, fields and actions into one JavaScript object, which
 * `pageLayout` builds anew on each call. Each table goes through `arrayOf` with a converter for a
 * single row, so the arrays keep the tables' order. An optional value that a control lacks reaches
 * the page as a null property, not as a missing one.
 */
#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "drawing/prologue.h"
#include "frontend/actions.h"
#include "frontend/panel.h"
#include "frontend/readout_box.h"
#include "layout/layout_table.h"
#include "web/js_values.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>

// What the page is made from: the controls of the layout table with the chart area's place, the
// fields as a person meets them, the action table, and how the straight edge is painted.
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
    // Reached only by a value that none of the cases names. The switch has no default, so a
    // compiler can warn when a new kind is left out.
    return "label";
}

// STOP and RESET run their actions.
std::optional<ActionId> actionOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Stop:
        return ActionId::Stop;
    case ControlKind::Reset:
        return ActionId::Reset;
    default:
        return std::nullopt;
    }
}

val colorValue(const std::optional<Color>& color) {
    if (!color) {
        return val::null();
    }
    // Each cast keeps the low byte of its shift, so 0x12AB34 is split into 0x12, 0xAB and 0x34.
    const std::uint32_t rgb = rgbOf(*color) & 0xFFFFFFU;
    return val(
        cssColor(PaintColor{static_cast<std::uint8_t>(rgb >> 16),
                            static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)}));
}

// The test is for presence, not for truth: a held 0 arrives as 0, and only an empty optional
// becomes null.
template <typename T> val optionalValue(const std::optional<T>& value) {
    return value ? val(*value) : val::null();
}

val controlValue(const ControlSpec& control) {
    val result = val::object();
    result.set("kind", kindName(control.kind));
    result.set("name", std::string(control.name));
    result.set("caption", std::string(control.caption));
    result.set("left", control.left);
    result.set("top", control.top);
    result.set("width", control.width);
    result.set("height", control.height);
    result.set("tabOrder", optionalValue(control.tabOrder));
    // The same key that `drawChart` and `fieldTexts` use, so the page can match a control to its
    // field's text.
    result.set("field", control.field ? val(std::string(fieldName(*control.field))) : val::null());
    result.set("background", colorValue(control.background));
    result.set("fontColor", colorValue(control.fontColor));
    result.set("fontHeight", optionalValue(control.fontHeight));
    const std::optional<ActionId> runs = actionOf(control.kind);
    result.set("action", runs ? val(std::string(action(*runs).name)) : val::null());
    // A chart button carries its chart's name, which is the key for the lookup. Other kinds skip
    // it, so a label that happened to share a chart's name would not get the chart's tool tip.
    const ChartEntry* chart =
        control.kind == ControlKind::ChartButton ? findChart(control.name) : nullptr;
    // Without a chart, the text from the layout table is used instead.
    result.set("toolTip", chart != nullptr ? chartToolTip(*chart) : std::string(control.toolTip));
    return result;
}

val fieldValue(const PanelField& field) {
    val result = val::object();
    result.set("name", std::string(field.name));
    result.set("shownName", std::string(field.shownName));
    result.set("description", std::string(field.description));
    result.set("initial", std::string(field.initialText));
    return result;
}

val actionValue(const Action& action) {
    val result = val::object();
    result.set("name", std::string(action.name));
    result.set("keys", arrayOf(action.keys, keyText));
    result.set("keysText", keysText(action));
    // Any scope other than Chart is reported as "anywhere".
    result.set("scope", action.scope == KeyScope::Chart ? "chart" : "anywhere");
    result.set("caption", std::string(action.caption));
    result.set("menuGroup", action.menuGroup);
    result.set("help", std::string(action.help));
    return result;
}

val paintValue() {
    val result = val::object();
    result.set("edge", cssColor(kEdgePaint));
    result.set("readoutFill", cssColor(kReadoutFill));
    // Scales an alpha of 0 to 255 to an opacity of 0 to 1: 255 gives 1 and 51 gives 0.2. Dividing
    // by 255.0 rather than 255 keeps the fraction.
    result.set("readoutFillOpacity", kReadoutFill.alpha / 255.0);
    result.set("readoutText", cssColor(kReadoutText));
    return result;
}

val pageLayout() {
    val layout = val::object();
    layout.set("clientWidth", kClientWidth);
    layout.set("clientHeight", kClientHeight);
    val area = val::object();
    area.set("left", kAreaLeft);
    area.set("top", kAreaTop);
    area.set("size", kAreaSize);
    layout.set("area", area);
    layout.set("controls", arrayOf(layoutTable(), controlValue));
    layout.set("fields", arrayOf(panelFields(), fieldValue));
    layout.set("actions", arrayOf(actionTable(), actionValue));
    layout.set("paint", paintValue());
    return layout;
}

} // namespace
} // namespace nomogram

EMSCRIPTEN_BINDINGS(nomogram_page_layout) {
    emscripten::function("pageLayout", &nomogram::pageLayout);
}
