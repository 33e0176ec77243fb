#include "frontend/panel.h"

#include <algorithm>
#include <array>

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

std::array<PanelField, kFieldDefaults.size()> makePanelFields() {
    std::array<PanelField, kFieldDefaults.size()> fields{};
    for (std::size_t i = 0; i < kFieldDefaults.size(); ++i) {
        const FieldDefault& entry = kFieldDefaults[i];
        fields[i] = PanelField{entry.field, entry.name, entry.shownName,
                               fieldDescription(entry.field), entry.initialText};
    }
    return fields;
}

} // namespace

std::string chartToolTip(const ChartEntry& chart) {
    return std::string(chart.answers) + ", " + std::string(chart.relation.formula);
}

std::span<const PanelField> panelFields() {
    static const std::array<PanelField, kFieldDefaults.size()> fields = makePanelFields();
    return fields;
}

} // namespace nomogram
