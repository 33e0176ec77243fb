#include "charts/chart_registry.h"
#include "charts/fields.h"
#include "layout/layout_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace nomogram {
namespace {

std::vector<const ControlSpec*> controlsOf(ControlKind kind) {
    std::vector<const ControlSpec*> found;
    for (const ControlSpec& item : layoutTable()) {
        if (item.kind == kind) {
            found.push_back(&item);
        }
    }
    return found;
}

// A chart button row names its chart and nothing else: the registry gives its caption and what
// it answers, and every registered chart has its button.
TEST(LayoutTable, EveryChartHasOneButtonCaptionedByItsEntry) {
    const std::vector<const ControlSpec*> buttons = controlsOf(ControlKind::ChartButton);
    EXPECT_EQ(buttons.size(), allCharts().size());
    for (const ChartEntry& chart : allCharts()) {
        const auto found = std::ranges::find_if(
            buttons, [&](const ControlSpec* item) { return item->name == chart.controlName; });
        ASSERT_NE(found, buttons.end()) << chart.controlName;
        EXPECT_EQ((*found)->caption, chart.caption);
        EXPECT_EQ((*found)->toolTip, chart.answers);
        EXPECT_FALSE(chart.answers.empty()) << chart.controlName;
    }
    EXPECT_EQ(findChart("anaXY")->caption, "ana:x:y");
}

// RESET's tooltip gives the defaults by the names the labels show, in the order the window
// lists the fields; each field starts with its default.
TEST(LayoutTable, FieldsStartWithTheDefaultsResetNames) {
    const std::vector<const ControlSpec*> fields = controlsOf(ControlKind::ParameterField);
    ASSERT_EQ(fields.size(), kFieldDefaults.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i]->field, kFieldDefaults[i].field);
        EXPECT_EQ(fields[i]->name, kFieldDefaults[i].name);
        EXPECT_EQ(fields[i]->caption, kFieldDefaults[i].initialText);
    }
    const std::vector<const ControlSpec*> reset = controlsOf(ControlKind::Reset);
    ASSERT_EQ(reset.size(), 1U);
    EXPECT_EQ(reset[0]->toolTip,
              "Puts the four fields back to mRvalue 10, bValue 150, displaceY -150 and vAngle 60");
}

// The name a field goes by is the one on the label beside it.
TEST(LayoutTable, AFieldsShownNameIsOnItsLabel) {
    for (const FieldDefault& field : kFieldDefaults) {
        const auto labels = controlsOf(ControlKind::Label);
        EXPECT_TRUE(std::ranges::any_of(labels, [&](const ControlSpec* item) {
            return item->caption.starts_with(std::string(field.shownName) + " ");
        })) << field.name;
    }
}

} // namespace
} // namespace nomogram
