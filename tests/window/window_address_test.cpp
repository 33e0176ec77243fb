#include "frontend/address.h"
#include "support/pointer.h"
#include "support/window_controls.h"
#include "window/chart_export_actions.h"
#include "window/chart_menu.h"
#include "window/drawing_area.h"
#include "window/tform1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace nomogram {
namespace {

// A window whose failure reports are answered OK and whose messages are recorded.
struct RecordingWindow {
    RecordingWindow() {
        form.setFailureReport([](const std::string&) { return true; });
        form.drawingArea().exportActions().setDialogs({
            .saveFileName = {},
            .setUpPrinter = {},
            .tell = [this](const QString& message) { told << message; },
            .warn = [this](const QString& message) { told << message; },
            .showMenu = {},
        });
        form.show();
    }
    const StraightEdgeModel& edge() const { return form.drawingArea().straightEdge(); }

    TForm1 form;
    QStringList told;
};

// `nomogram ADDRESS`: the window shows the address's chart and fields with its edge laid, reading
// what an edge laid there by hand reads, and its Copy link gives an address that opens the same.
TEST(WindowAddress, OpensTheChartFieldsAndEdgeAndCopiesThemBack) {
    RecordingWindow opened;
    opened.form.openAddress("hdial&mRvalue=10&edge=40,3");
    EXPECT_TRUE(opened.told.isEmpty()) << opened.told.join(" / ").toStdString();
    ASSERT_TRUE(opened.form.drawingArea().shownChart());
    EXPECT_EQ(opened.form.drawingArea().shownChart()->chart->controlName, "hdial");
    ASSERT_TRUE(opened.edge().isLaid());

    RecordingWindow byHand;
    QTest::mouseClick(control(byHand.form, "hdial"), Qt::LeftButton);
    const auto [latitude40, hours3] = testing::outerPoints("hdial", 40, 3);
    testing::dragAcross(byHand.form.drawingArea(), latitude40, hours3);
    EXPECT_EQ(opened.edge().readout(), byHand.edge().readout());
    ASSERT_TRUE(byHand.edge().isLaid());
    EXPECT_EQ(opened.edge().line()->from, byHand.edge().line()->from);
    EXPECT_EQ(opened.edge().line()->to, byHand.edge().line()->to);
    EXPECT_EQ(opened.form.drawingArea().areaImage(), byHand.form.drawingArea().areaImage());

    opened.form.drawingArea().chartMenu().item(ActionId::CopyLink)->trigger();
    const std::string link = QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(link, addressText(*opened.form.drawingArea().frontEnd().address()));
    RecordingWindow again;
    again.form.openAddress(link);
    EXPECT_TRUE(again.told.isEmpty());
    EXPECT_EQ(again.edge().readout(), byHand.edge().readout());
    EXPECT_EQ(again.form.drawingArea().frontEnd().address(),
              opened.form.drawingArea().frontEnd().address());
}

// The fields show the address's texts, a page's whole address opens as its part after '#' does,
// and what cannot be read is told while the rest is shown.
TEST(WindowAddress, ShowsTheFieldsAndTellsWhatCannotBeRead) {
    const struct {
        const char* address;
        const char* chart; // nullptr: none shown
        const char* bValue;
        bool edge;
        bool told;
    } cases[] = {
        {"https://nomogram.example.org/#vdial&bValue=100&edge=40,3", "vdial", "100", true, false},
        {"hdial&bValue=120", "hdial", "120", false, false},
        {"hdial&edge=abc", "hdial", "150", false, true},
        {"hdial&colour=red", "hdial", "150", false, true},
        {"nochart&edge=40,3", nullptr, "150", false, true},
        {"%zz", nullptr, "150", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        RecordingWindow window;
        window.form.openAddress(c.address);
        const auto& shown = window.form.drawingArea().shownChart();
        EXPECT_EQ(shown.has_value(), c.chart != nullptr);
        if (shown && c.chart != nullptr) {
            EXPECT_EQ(shown->chart->controlName, c.chart);
        }
        EXPECT_EQ(window.form.field(Field::bValue).text(), QString::fromLatin1(c.bValue));
        EXPECT_EQ(window.edge().isLaid(), c.edge);
        EXPECT_EQ(!window.told.isEmpty(), c.told) << window.told.join(" / ").toStdString();
    }
}

} // namespace
} // namespace nomogram
