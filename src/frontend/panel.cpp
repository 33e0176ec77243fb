/*
 * Joins the table of field defaults with the layout table into one record per field, which other
 * code reads through panelFields(). The records are built once, on the first call. A field without
 * a tooltip gets an empty description, while one without a label stops the build with an
 * exception.
 */
#include "frontend/panel.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace nomogram {
namespace {

// The layout table's row of a field: its tooltip says what the field changes.
std::string_view fieldDescription(Field field) {
    const auto rows = layoutTable();
    const auto row = std::find_if(rows.begin(), rows.end(), [field](const ControlSpec& item) {
        return item.kind == ControlKind::ParameterField && item.field == field;
    });
    return row == rows.end() ? std::string_view() : row->toolTip;
}

// The layout table's label beside a field: the one-line label that begins with the field's shown
// name and a blank ("displaceY (up or down) ").
const ControlSpec& fieldLabel(std::string_view shownName) {
    const auto rows = layoutTable();
    const auto row = std::find_if(rows.begin(), rows.end(), [shownName](const ControlSpec& item) {
        // The blank required after the name keeps a field from taking the label of another whose
        // longer name begins the same way.
        return item.kind == ControlKind::Label && item.caption.starts_with(shownName) &&
               item.caption.substr(shownName.size()).starts_with(' ') &&
               item.caption.find('\n') == std::string_view::npos;
    });
    if (row == rows.end()) {
        throw std::logic_error("the layout has no label for the field " + std::string(shownName));
    }
    return *row;
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    // For "displaceY (up or down) " the last other character is at 21, so 22 characters stay. For
    // a text of blanks alone the search gives npos, which wraps to 0 on adding 1, and the result
    // is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::array<PanelField, kFieldDefaults.size()> makePanelFields() {
    std::array<PanelField, kFieldDefaults.size()> fields{};
    for (std::size_t i = 0; i < kFieldDefaults.size(); ++i) {
        const FieldDefault& entry = kFieldDefaults[i];
        const ControlSpec& label = fieldLabel(entry.shownName);
        // The values are matched to PanelField's members by position, and most are string views,
        // so two swapped ones would still compile.
        fields[i] = PanelField{entry.field,
                               entry.name,
                               entry.shownName,
                               fieldDescription(entry.field),
                               entry.initialText,
                               label.name,
                               withoutTrailingBlanks(label.caption),
                               "Recommended " + std::string(entry.shownName)};
    }
    return fields;
}

} // namespace

std::string chartToolTip(const ChartEntry& chart) {
    return std::string(chart.answers) + ", " + std::string(chart.relation.formula);
}

std::span<const PanelField> panelFields() {
    // Being static, the array outlives each span handed out. If building it throws, the next call
    // tries again.
    static const std::array<PanelField, kFieldDefaults.size()> fields = makePanelFields();
    return fields;
}

} // namespace nomogram
