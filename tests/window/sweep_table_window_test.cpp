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

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QPushButton>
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

// By keyboard alone: the arrows move in the table, Tab leaves it for the buttons and Shift+Tab
// comes back, Space presses Copy, Ctrl+S saves the CSV, and the table reads without a bad cell.
TEST_F(SweepTableFromWindow, TheKeyboardReachesAndLeavesTheTable) {
    click("hdial");
    testing::doubleClickAt(form.drawingArea(), testing::outerPoints("hdial", 40, 3).first);
    SweepTableWindow* window = openTable();
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    QTableWidget& table = window->table();
    table.setFocus(Qt::TabFocusReason);
    table.setCurrentCell(0, 0);
    QTest::keyClick(&table, Qt::Key_Down);
    EXPECT_EQ(table.currentRow(), 1);
    EXPECT_EQ(window->focusWidget(), &table);

    // Tab goes on from the table through the buttons and back round to the table.
    QStringList reached;
    for (int press = 0; press < 8; ++press) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        reached << window->focusWidget()->objectName();
        if (window->focusWidget() == &table) {
            break;
        }
    }
    EXPECT_TRUE(reached.contains(QStringLiteral("copyTable"))) << reached.join(' ').toStdString();
    EXPECT_TRUE(reached.contains(QStringLiteral("saveTable"))) << reached.join(' ').toStdString();
    EXPECT_EQ(reached.back(), table.objectName()) << reached.join(' ').toStdString();
    ASSERT_EQ(window->focusWidget(), &table);
    QTest::keyClick(&table, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_NE(window->focusWidget(), &table);

    // Copy pressed with Space, then Save as CSV by its shortcut.
    QApplication::clipboard()->clear();
    auto* copy = window->findChild<QPushButton*>(QStringLiteral("copyTable"));
    copy->setFocus(Qt::TabFocusReason);
    QTest::keyClick(copy, Qt::Key_Space);
    EXPECT_EQ(QApplication::clipboard()->text(), window->tableText());
    QTemporaryDir folder;
    window->setDialogs(
        {.csvFileName =
             [&folder](const QString&) { return folder.filePath(QStringLiteral("keyed.csv")); },
         .warn = {}});
    QTest::keyClick(&table, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("keyed.csv"))));
    const auto* saveButton = window->findChild<QPushButton*>(QStringLiteral("saveTable"));
    EXPECT_TRUE(saveButton->toolTip().contains(
        QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)));

    // Every cell of the accessible table is one: headings and rows, none missing.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&table);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->tableInterface(), nullptr);
    EXPECT_EQ(accessible->tableInterface()->rowCount(), table.rowCount());
    EXPECT_EQ(accessible->tableInterface()->columnCount(), table.columnCount());
    for (int i = 0; i < accessible->childCount(); ++i) {
        EXPECT_NE(accessible->child(i), nullptr) << i;
    }
}

} // namespace
} // namespace nomogram
