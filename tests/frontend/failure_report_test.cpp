/*
 * Checks the texts a front end shows around its charts: failureReport wraps a message in a title,
 * advice and captions that depend on the kind of front end, while panelFields and chartToolTip
 * supply the panel's field names and chart tips.
 */
#include "charts/chart_registry.h"
#include "frontend/failure_report.h"
#include "frontend/panel.h"

#include <gtest/gtest.h>

namespace nomogram {
namespace {

// Each front end's report says what its Cancel does there; the message gets its full stop once.
TEST(FailureReport, TextsOfBothFrontEnds) {
    // This message has no full stop and gains one; "Division by zero." below ends with its own and
    // gets no second.
    const FailureReport window =
        failureReport("\"abc\" is an invalid integer", FrontEndKind::Window);
    EXPECT_EQ(window.title, "nomogram");
    EXPECT_EQ(window.text, "\"abc\" is an invalid integer.\n\n"
                           "Press Ok to ignore and risk data corruption.\n"
                           "Press Cancel to kill the program.");
    EXPECT_EQ(window.okCaption, "OK");
    EXPECT_EQ(window.cancelCaption, "Cancel");
    const FailureReport page = failureReport("Division by zero.", FrontEndKind::Page);
    EXPECT_EQ(page.text, "Division by zero.\n\n"
                         "Press OK (or Esc) to keep what was drawn.\n"
                         "Press Cancel to take the chart away.");
}

TEST(Panel, FieldsAndToolTips) {
    const auto fields = panelFields();
    // The loop indexes kFieldDefaults by the same number, so the sizes must agree first.
    ASSERT_EQ(fields.size(), kAllFields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The panel keeps the order of kFieldDefaults, entry by entry.
        EXPECT_EQ(fields[i].field, kFieldDefaults[i].field);
        EXPECT_EQ(fields[i].name, kFieldDefaults[i].name);
        EXPECT_EQ(fields[i].shownName, kFieldDefaults[i].shownName);
        EXPECT_EQ(fields[i].initialText, kFieldDefaults[i].initialText);
        EXPECT_FALSE(fields[i].description.empty()) << fields[i].name;
    }
    const ChartEntry& hdial = *findChart("hdial");
    // The tip is what the chart answers, a comma and its formula.
    EXPECT_EQ(chartToolTip(hdial),
              std::string(hdial.answers) + ", " + std::string(hdial.relation.formula));
}

} // namespace
} // namespace nomogram
