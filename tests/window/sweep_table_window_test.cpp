#include "charts/chart_registry.h"
#include "click/marked_run.h"
#include "frontend/sweep_table_view.h"
#include "output/sweep_table.h"
#include "output/table_csv.h"
#include "support/pointer.h"
#include "support/window_controls.h"
#include "text/format_fixed.h"
#include "window/chart_export_actions.h"
#include "window/chart_menu.h"
#include "window/drawing_area.h"
#include "window/sweep_table_window.h"
#include "window/tform1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <variant>

namespace nomogram {
namespace {

// The table the command line makes for the same chart and held value.
ChartSweep commandLineSweep(const char* chart, ScaleRole held, long double value,
                            SweptGraduations graduations = SweptGraduations::Labelled) {
    const FieldTexts fields;
    return std::get<ChartSweep>(sweepChart(*findChart(chart), fields, {held, value, graduations}));
}

class SweepTableFromWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        form.setFailureReport([](const std::string&) { return true; });
        form.show();
    }

    void click(const char* name) { QTest::mouseClick(control(form, name), Qt::LeftButton); }

    // The context menu's entries, as the drawing area offers them, with "(disabled)" after an
    // entry that cannot be chosen now.
    QStringList menu() {
        QStringList texts;
        auto& actions = form.drawingArea().exportActions();
        actions.setDialogs({.saveFileName = {},
                            .setUpPrinter = {},
                            .tell = {},
                            .warn = {},
                            .showMenu = [&texts](const QList<QAction*>& offered, const QPoint&) {
                                for (const QAction* action : offered) {
                                    texts << action->text() + (action->isEnabled()
                                                                   ? QString()
                                                                   : QStringLiteral(" (disabled)"));
                                }
                            }});
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(600, 300),
                                form.drawingArea().mapToGlobal(QPoint(600, 300)));
        QApplication::sendEvent(&form.drawingArea(), &event);
        return texts;
    }

    SweepTableWindow* openTable() {
        form.drawingArea().chartMenu().item(ActionId::SweepTable)->trigger();
        return form.drawingArea().sweepTableWindow();
    }

    TForm1 form;
};

// With the edge pinned at latitude 40 on hdial, the table holds the command line's rows: the
// hour-line angle for every labelled hour.
TEST_F(SweepTableFromWindow, PinnedAtALatitudeItListsEveryLabelledHour) {
    click("hdial");
    EXPECT_TRUE(menu().contains("Table of the sweep... (disabled)"));
    const QAction* item = form.drawingArea().chartMenu().item(ActionId::SweepTable);
    EXPECT_EQ(item->toolTip().toStdString(), kNoPinnedEnd);
    const auto [latitude40, hours3] = testing::outerPoints("hdial", 40, 3);
    testing::doubleClickAt(form.drawingArea(), latitude40);
    ASSERT_TRUE(form.drawingArea().straightEdge().isPinned());
    // Pinned, the edge has no other end yet and so no readings to copy.
    EXPECT_EQ(menu().mid(0, 3),
              QStringList({"Copy readings (disabled)", "Copy link", "Table of the sweep..."}));

    SweepTableWindow* window = openTable();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    const ChartSweep expected = commandLineSweep("hdial", ScaleRole::Left, 40);
    const SweepTable rows = sweepTable(expected);
    QTableWidget& table = window->table();
    ASSERT_EQ(table.rowCount(), static_cast<int>(rows.rows.size()));
    ASSERT_EQ(table.columnCount(), 7);
    EXPECT_EQ(table.horizontalHeaderItem(0)->text().toStdString(), rows.headings[0]);
    EXPECT_EQ(table.horizontalHeaderItem(4)->text().toStdString(), rows.headings[4]);
    bool threeHours = false;
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.item(row, 0)->text() == "3") {
            threeHours = true;
            EXPECT_EQ(table.item(row, 4)->text(), "32.7324");
        }
    }
    EXPECT_TRUE(threeHours);
    EXPECT_TRUE(window->heading().startsWith(QString::fromUtf8("hdial: tan H = sin φ")));
    EXPECT_TRUE(window->heading().contains(QString::fromUtf8("held: Latitude = 40°")));

    // Copy: the headings and the rows, cells separated by tabs.
    window->copy();
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.front().split(QLatin1Char('\t')).size(), 7);
    EXPECT_EQ(lines.size(), table.rowCount() + 2);

    // Save as CSV: the command line's CSV, whatever the locale.
    QTemporaryDir folder;
    QStringList warned;
    window->setDialogs({.csvFileName =
                            [&folder](const QString& suggested) {
                                EXPECT_TRUE(suggested.endsWith("/hdial-table.csv"));
                                return folder.filePath(QStringLiteral("hours.csv"));
                            },
                        .warn = [&warned](const QString& message) { warned << message; }});
    window->saveCsv();
    QFile saved(folder.filePath(QStringLiteral("hours.csv")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), tableCsv(expected));
    EXPECT_TRUE(warned.isEmpty());
    EXPECT_EQ(ChartExportActions::saveFolder(), folder.path());
    // A file that cannot be written is said with a warning.
    window->setDialogs({.csvFileName =
                            [&folder](const QString&) {
                                return folder.filePath(QStringLiteral("no-folder/hours.csv"));
                            },
                        .warn = [&warned](const QString& message) { warned << message; }});
    window->saveCsv();
    ASSERT_EQ(warned.size(), 1);
    EXPECT_TRUE(warned.front().startsWith("The table was not saved: "));
}

// Pinned on the right scale, the left one is swept; numbers are shown with the locale's
// separator.
TEST_F(SweepTableFromWindow, PinnedOnTheRightScaleItSweepsTheLeftOne) {
    setDecimalSeparator(",");
    click("hdial");
    const auto [latitude40, hours3] = testing::outerPoints("hdial", 40, 3);
    testing::doubleClickAt(form.drawingArea(), hours3);
    SweepTableWindow* window = openTable();
    setDecimalSeparator(".");
    ASSERT_NE(window, nullptr);
    const SweepTable rows = sweepTable(commandLineSweep("hdial", ScaleRole::Right, 3));
    EXPECT_EQ(window->table().rowCount(), static_cast<int>(rows.rows.size()));
    EXPECT_EQ(window->table().horizontalHeaderItem(0)->text().toStdString(), rows.headings[0]);
    bool decimalComma = false;
    for (int row = 0; row < window->table().rowCount(); ++row) {
        decimalComma = decimalComma || window->table().item(row, 4)->text().contains(',');
    }
    EXPECT_TRUE(decimalComma);
}

// "Every graduation" switches the table between the labelled graduations and all of them, as
// `nomogram table --every` lists them, and back.
TEST_F(SweepTableFromWindow, EveryGraduationListsThemAll) {
    click("hdial");
    testing::doubleClickAt(form.drawingArea(), testing::outerPoints("hdial", 40, 3).first);
    SweepTableWindow* window = openTable();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->everyGraduation().isChecked());
    const auto labelled = sweepTable(commandLineSweep("hdial", ScaleRole::Left, 40));
    const auto every =
        sweepTable(commandLineSweep("hdial", ScaleRole::Left, 40, SweptGraduations::Every));
    ASSERT_GT(every.rows.size(), labelled.rows.size());
    window->everyGraduation().setChecked(true);
    EXPECT_EQ(window->table().rowCount(), static_cast<int>(every.rows.size()));
    EXPECT_EQ(window->tableText().count(QLatin1Char('\n')), every.rows.size() + 1);
    window->everyGraduation().setChecked(false);
    EXPECT_EQ(window->table().rowCount(), static_cast<int>(labelled.rows.size()));
    // The table keeps the sweep it opened with when the edge moves on.
    testing::doubleClickAt(form.drawingArea(), QPointF(800, 300));
    window->everyGraduation().setChecked(true);
    EXPECT_EQ(window->table().rowCount(), static_cast<int>(every.rows.size()));
}

} // namespace
} // namespace nomogram
