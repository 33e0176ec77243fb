#include "frontend/dial_template_start.h"
#include "frontend/hour_line_edge.h"
#include "window/dial_template_window.h"
#include "window/drawing_area.h"
#include "window/tform1.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace nomogram {
namespace {

// The main window with the dial template's dialog open on a horizontal dial at latitude 40.
struct DialogOverWindow {
    DialogOverWindow() {
        form.setFailureReport([](const std::string&) { return true; });
        form.drawingArea().perform(ActionId::DialTemplateDialog);
        dialog = form.findChild<DialTemplateWindow*>();
    }

    std::optional<Address> shown() const { return form.drawingArea().frontEnd().address(); }

    TForm1 form;
    DialTemplateWindow* dialog = nullptr;
};

std::string chartAndEdge(const std::optional<Address>& address) {
    if (!address || !address->edge) {
        return "no edge";
    }
    return std::string(address->chart->controlName) + " " + address->edge->left + "," +
           address->edge->right;
}

// Chosen from the list by keys and laid with the button pressed by Space: the window shows hdial
// with the edge through latitude 40 and 3 h, and the dialog stays open.
TEST(DialEdgeWindow, TheListsHourLineLaysTheEdgeOnItsChart) {
    DialogOverWindow open;
    ASSERT_NE(open.dialog, nullptr);
    EXPECT_EQ(open.dialog->fields().latitude, "40");
    auto* list = open.dialog->findChild<QComboBox*>(QStringLiteral("dialHourLine"));
    auto* lay = open.dialog->findChild<QPushButton*>(QStringLiteral("dialLayEdge"));
    ASSERT_TRUE(list && lay);
    EXPECT_EQ(list->accessibleName(), "Hour line");
    EXPECT_EQ(lay->accessibleName(), "Lay the edge on the chart");
    EXPECT_EQ(list->currentText(), "13:00");
    EXPECT_EQ(list->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    EXPECT_EQ(lay->focusPolicy() & Qt::TabFocus, Qt::TabFocus);

    for (int step = 0; step < 2; ++step) {
        QTest::keyClick(list, Qt::Key_Down);
    }
    EXPECT_EQ(list->currentText(), "15:00");
    EXPECT_TRUE(open.dialog->edgeNote().contains("32.7324°"))
        << open.dialog->edgeNote().toStdString();
    QTest::keyClick(lay, Qt::Key_Space);
    EXPECT_EQ(chartAndEdge(open.shown()), "hdial 40,3");
    EXPECT_TRUE(open.dialog->isVisible());

    // A line no chart reaches says so, and offers nothing to press.
    ASSERT_TRUE(open.dialog->chooseHourLine(420));
    EXPECT_FALSE(lay->isEnabled());
    EXPECT_TRUE(open.dialog->edgeNote().startsWith("No chart's scales reach"));
    open.dialog->layEdge();
    EXPECT_EQ(chartAndEdge(open.shown()), "hdial 40,3");
}

// A click on a line of the preview lays that line's edge.
TEST(DialEdgeWindow, ClickingALineOfThePreviewLaysItsEdge) {
    DialogOverWindow open;
    ASSERT_NE(open.dialog, nullptr);
    open.dialog->setFields({"vertical", "51.5", "", "east", "", "a4", "60", ""});
    auto* preview = open.dialog->findChild<QWidget*>(QStringLiteral("dialPreview"));
    ASSERT_NE(preview, nullptr);
    preview->resize(400, 560);

    // The sheet drawn whole and centred in the preview, as it paints it.
    DialDesign design = defaultDialDesign();
    design.site = {DialKind::Vertical, 51.5_ext, 0, Facing::East};
    design.paper = Paper::A4;
    const auto made = makeDialTemplate(design);
    const auto& dial = std::get<DialTemplate>(made);
    const double scale = std::min(preview->width() / static_cast<double>(dial.width),
                                  preview->height() / static_cast<double>(dial.height));
    const QPointF corner((preview->width() - static_cast<double>(dial.width) * scale) / 2,
                         (preview->height() - static_cast<double>(dial.height) * scale) / 2);
    for (const Stroke& stroke : dial.drawing.strokes) {
        if (stroke.name == "hour-10-00") {
            const double x = static_cast<double>(stroke.points[0].x + stroke.points[1].x) / 2;
            const double y = static_cast<double>(stroke.points[0].y + stroke.points[1].y) / 2;
            QTest::mouseClick(preview, Qt::LeftButton, {},
                              (corner + QPointF(x, y) * scale).toPoint());
        }
    }
    EXPECT_EQ(chartAndEdge(open.shown()), "vdial 51.5,2");
    EXPECT_EQ(open.dialog->findChild<QComboBox*>(QStringLiteral("dialHourLine"))->currentText(),
              "10:00");

    // A click away from every line changes nothing.
    QTest::mouseClick(preview, Qt::LeftButton, {}, (corner + QPointF(2, 2) * scale).toPoint());
    EXPECT_EQ(chartAndEdge(open.shown()), "vdial 51.5,2");
}

} // namespace
} // namespace nomogram
