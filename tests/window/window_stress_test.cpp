/*
 * Drives one long-lived window through 1000 seeded random chart presses, with field texts that
 * change along the way. After each press the window must still be visible and its fields
 * unchanged. On some presses that raised no report, a new window given the same texts and the same
 * press must draw an identical picture, so nothing left from earlier presses may show.
 */
#include "charts/chart_registry.h"
#include "support/window_controls.h"
#include "window/drawing_area.h"
#include "window/tform1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

namespace nomogram {
namespace {

RgbImage drawingArea(const TForm1& form) {
    return form.drawingArea().areaImage();
}

QLineEdit* edit(const TForm1& form, Field field) {
    return &form.field(field);
}

QString randomText(std::mt19937& random) {
    static const std::array<const char*, 16> pool{
        "10",  "150",  "-150", "60",         "abc",         "",    " 7", "0", "-4",
        "$FF", "%101", "-15",  "2147483647", "-2147483648", "1.5", "300"};
    // The range is 0 to 19: 0 to 15 pick a pool text, and the last four, one draw in five, give a
    // plain number from -400 to 400.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(pool.size()) + 3);
    const int choice = pick(random);
    if (choice < static_cast<int>(pool.size())) {
        return QString::fromLatin1(pool[static_cast<std::size_t>(choice)]);
    }
    return QString::number(std::uniform_int_distribution<int>(-400, 400)(random));
}

// Presses the buttons many times in a seeded random order with random field texts, answering
// every report with OK, and checks the window keeps up with it.
TEST(WindowStress, RandomPressesLeaveAConsistentWindow) {
    TForm1 form;
    int reports = 0;
    bool lastFailed = false;
    form.setFailureReport([&](const std::string&) {
        ++reports;
        lastFailed = true;
        return true;
    });
    form.show();
    // The fixed seed makes a failure repeatable with the same standard library; distributions may
    // differ between libraries.
    std::mt19937 random(20091006);
    const auto charts = allCharts();
    std::uniform_int_distribution<std::size_t> pickChart(0, charts.size() - 1);
    std::uniform_int_distribution<int> pickField(0, 3);

    for (int press = 0; press < 1000; ++press) {
        if (press % 3 == 0) {
            const Field field = kAllFields[static_cast<std::size_t>(pickField(random))];
            edit(form, field)->setText(randomText(random));
        }
        // Listed in the order of kAllFields, because the loops below pair typed[i] with
        // kAllFields[i].
        const QString typed[] = {
            edit(form, Field::mRvalue)->text(), edit(form, Field::bValue)->text(),
            edit(form, Field::yDisp)->text(), edit(form, Field::vAngle)->text()};
        const ChartEntry& chart = charts[pickChart(random)];
        // Cleared after the typing, so that it tells about this press alone.
        lastFailed = false;
        QTest::mouseClick(control(form, chart.controlName), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_TRUE(form.isVisible()) << "after " << chart.controlName;
        for (std::size_t i = 0; i < kAllFields.size(); ++i) {
            ASSERT_EQ(edit(form, kAllFields[i])->text(), typed[i]);
        }

        // Presses 0, 10, 20 and so on qualify, at most 100 comparisons.
        if (!lastFailed && press % 10 == 0) {
            TForm1 fresh;
            fresh.setFailureReport([](const std::string&) { return true; });
            for (std::size_t i = 0; i < kAllFields.size(); ++i) {
                edit(fresh, kAllFields[i])->setText(typed[i]);
            }
            QTest::mouseClick(control(fresh, chart.controlName), Qt::LeftButton);
            ASSERT_EQ(drawingArea(form), drawingArea(fresh)) << "after " << chart.controlName;
        }
    }
    // Guards against a run in which no input ever reached the failure path.
    EXPECT_GT(reports, 0);
}

} // namespace
} // namespace nomogram
