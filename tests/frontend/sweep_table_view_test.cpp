/*
 * Checks the table a front end shows for a pinned straight edge against one computed directly from
 * the chart. A helper runs hdial, gives the marks to an edge model and pins one end;
 * sweepTableView then works from that click and edge, while sweepChart gets the same chart, field
 * texts and end value spelled out. The result is a variant, either the finished view or a text
 * saying why there is none.
 */
#include "charts/chart_registry.h"
#include "click/marked_run.h"
#include "frontend/sweep_table_view.h"
#include "output/table_csv.h"
#include "output/table_text.h"
#include "reading/local_value_text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace nomogram {
namespace {

struct Shown {
    ChartClick click;
    StraightEdgeModel edge;
};

// hdial with the initial fields and its edge's left end pinned at latitude 40°.
Shown hdialPinnedAt40() {
    Shown shown{ChartClick(*findChart("hdial")), StraightEdgeModel()};
    const MarkedRun run = runMarked(*shown.click.chart, shown.click.fieldTexts);
    shown.edge.setChart(run.marks, run.vars, &shown.click.chart->relation);
    // EXPECT rather than ASSERT, since a fatal assertion returns void and cannot stand in a
    // function that returns a value.
    EXPECT_TRUE(shown.edge.pin(Point{400, 437}, false));
    return shown;
}

// The view holds what `nomogram table hdial --left 40 [--every]` writes: its heading lines and, to
// save, its CSV; the rows as the readout writes numbers.
TEST(SweepTableView, IsTheTableCommandsTable) {
    const Shown shown = hdialPinnedAt40();
    for (const SweptGraduations graduations :
         {SweptGraduations::Labelled, SweptGraduations::Every}) {
        const auto view = sweepTableView(shown.click, shown.edge, graduations);
        ASSERT_TRUE(std::holds_alternative<SweepTableView>(view));
        const SweepTableView& table = std::get<SweepTableView>(view);
        // The 40 has to match the latitude under the helper's pin point; moving one without the
        // other makes the two tables differ.
        const SweepOutcome outcome = sweepChart(*shown.click.chart, shown.click.fieldTexts,
                                                SweepSettings{ScaleRole::Left, 40, graduations});
        const ChartSweep& sweep = std::get<ChartSweep>(outcome);
        const std::string text = tableText(shown.click, sweep);
        EXPECT_EQ(table.title, "Table of the sweep: hdial");
        // The +2 keeps the blank line that ends the heading. Were there none, npos + 2 would wrap
        // to 1 and the one character left could not match.
        EXPECT_EQ(table.heading + "\n\n", text.substr(0, text.find("\n\n") + 2));
        EXPECT_TRUE(table.heading.starts_with("hdial: "));
        EXPECT_EQ(table.csv, tableCsv(sweep));
        EXPECT_EQ(table.csvFileName, "hdial-table.csv");
        EXPECT_EQ(table.graduations, graduations);
        ASSERT_EQ(table.rows.size(), sweep.rows.size());
        ASSERT_EQ(table.headings.size(), 7U);

        // Copy: the headings, then a line a row, cells separated by tabs.
        std::istringstream copied(table.copyText);
        std::string line;
        std::getline(copied, line);
        EXPECT_EQ(line.substr(0, line.find('\t')), table.headings.front());
        for (const std::vector<std::string>& row : table.rows) {
            ASSERT_EQ(row.size(), table.headings.size());
            std::getline(copied, line);
            std::string joined;
            for (const std::string& cell : row) {
                // Comparing addresses finds the first cell by position, so a later cell with the
                // same text still gets its tab.
                joined += (&cell == &row.front() ? "" : "\t") + cell;
            }
            EXPECT_EQ(line, joined);
        }
        EXPECT_EQ(table.rows.front().front(), localValueText(sweep.rows.front().swept));
    }
    const auto labelled = sweepTableView(shown.click, shown.edge, SweptGraduations::Labelled);
    const auto every = sweepTableView(shown.click, shown.edge, SweptGraduations::Every);
    // Strictly fewer rows, so a view that ignored the graduations setting would fail here.
    EXPECT_LT(std::get<SweepTableView>(labelled).rows.size(),
              std::get<SweepTableView>(every).rows.size());
}

TEST(SweepTableView, NoneWithoutAPinnedEnd) {
    Shown shown = hdialPinnedAt40();
    shown.edge.remove();
    const auto view = sweepTableView(shown.click, shown.edge, SweptGraduations::Labelled);
    // std::get throws if a table came back instead, which fails the test too.
    EXPECT_EQ(std::get<std::string>(view), std::string(kNoPinnedEnd));
}

} // namespace
} // namespace nomogram
