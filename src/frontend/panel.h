#pragma once

#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "layout/layout_table.h"

#include <span>
#include <string>
#include <string_view>

namespace nomogram {

// A chart button's tooltip: what the chart answers, then its relation's formula.
std::string chartToolTip(const ChartEntry& chart);

// A field as a person meets it: its shown name and what it changes (the label's and the
// tooltip's texts of the layout table), and its initial text; and as assistive technology names
// it and the box recommending its value.
struct PanelField {
    Field field;
    std::string_view name;
    std::string_view shownName;
    std::string_view description;
    std::string_view initialText;
    // The layout's name of the label beside the field, and that label's text without its trailing
    // blanks, the field's accessible name: "displaceY (up or down)".
    std::string_view labelName;
    std::string_view label;
    // The accessible name of the yellow box that recommends its value: "Recommended displaceY".
    std::string recommendationName;
};
std::span<const PanelField> panelFields();

} // namespace nomogram
