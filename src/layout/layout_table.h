#pragma once

#include "charts/fields.h"
#include "drawing/canvas.h"

#include <optional>
#include <span>
#include <string_view>

namespace nomogram {

// What a control of the main window is, and so what a click on it does.
enum class ControlKind {
    Label,
    // A yellow label that shows the value a chart suggests for `field`.
    Recommendation,
    // Runs the chart the registry holds under the control's name.
    ChartButton,
    // Edits the parameter field `field`.
    ParameterField,
    // Clickable texts: STOP closes the window, RESET puts the four fields back to their initial
    // texts.
    Stop,
    Reset,
};

// One control of the main window, with its place in client-area pixels.
struct ControlSpec {
    ControlKind kind;
    std::string_view name;
    std::string_view caption; // lines separated by '\n'
    int left;
    int top;
    int width;
    int height;
    std::optional<int> tabOrder = std::nullopt;
    std::optional<Field> field = std::nullopt;
    std::optional<Color> background = std::nullopt;
    std::optional<Color> fontColor = std::nullopt;
    std::optional<int> fontHeight = std::nullopt;
    // What the control does; a chart button's tooltip goes on with its chart's relation.
    std::string_view toolTip = {};
};

// Every control in the order the window creates them: the labels, then the buttons, fields and
// static texts in their stored tab sequence.
std::span<const ControlSpec> layoutTable();

inline constexpr int kClientWidth = 1035;
inline constexpr int kClientHeight = 698;
inline constexpr std::string_view kSiteAddress = "http://nomogram.example.org";

} // namespace nomogram
