#include "click/marked_run.h"
#include "output/chart_images.h"
#include "reading/chart_reading.h"
#include "support/pdf_contents.h"
#include "support/pointer.h"
#include "support/rgb_images.h"
#include "support/window_controls.h"
#include "window/chart_export.h"
#include "window/chart_export_actions.h"
#include "window/chart_menu.h"
#include "window/drawing_area.h"
#include "window/tform1.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <tuple>
#include <variant>

namespace nomogram {
namespace {

// The window with its dialogs answered by the test.
class ExportFromWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        form.setFailureReport([](const std::string&) { return true; });
        form.drawingArea().exportActions().setDialogs({
            // Tries each answer in turn, as a user would, until the dialog takes one.
            .saveFileName =
                [this](const QString& suggested,
                       const std::function<QString(const QString&)>& refusal) {
                    suggestions << suggested;
                    for (const QString& name : answers()) {
                        const QString path = folder.filePath(name);
                        if (const QString problem = refusal(path); !problem.isEmpty()) {
                            refused << problem;
                            continue;
                        }
                        return path;
                    }
                    return QString();
                },
            .setUpPrinter =
                [this](QPrinter& printer) {
                    printer.setOutputFormat(QPrinter::PdfFormat);
                    printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
                    return !answer.isEmpty();
                },
            .tell = [this](const QString& message) { told << message; },
            .warn = [this](const QString& message) { warned << message; },
            .showMenu =
                [this](const QList<QAction*>& actions, const QPoint&) {
                    for (const QAction* action : actions) {
                        menu << action->text();
                    }
                },
        });
    }

    void click(const char* name) { QTest::mouseClick(control(form, name), Qt::LeftButton); }
    void setField(Field field, const char* text) {
        form.field(field).setText(QString::fromLatin1(text));
    }
    QByteArray saved(const char* name) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void saveAs(const char* name) {
        answer = QString::fromLatin1(name);
        form.drawingArea().exportActions().save();
    }
    // The names typed into the save dialog, one after another: "|" between them.
    QStringList answers() const {
        return answer.isEmpty() ? QStringList() : answer.split(QLatin1Char('|'));
    }

    TForm1 form;
    QTemporaryDir folder;
    QString answer;
    QStringList suggestions;
    QStringList told;
    QStringList warned;
    QStringList refused;
    QStringList menu;
};

TEST_F(ExportFromWindow, BeforeAnyChartThereIsNothingToSaveOrPrint) {
    answer = QStringLiteral("chart.png");
    form.drawingArea().perform(ActionId::SaveChart);
    form.drawingArea().perform(ActionId::PrintChart);
    EXPECT_EQ(told, QStringList({"Draw a chart first.", "Draw a chart first."}));
    EXPECT_TRUE(suggestions.isEmpty());
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("printed.pdf"))));
    // A chart that fails in its set-up draws nothing, so there is still nothing.
    setField(Field::mRvalue, "abc");
    click("testType1");
    EXPECT_FALSE(form.drawingArea().shownChart());
    form.drawingArea().perform(ActionId::SaveChart);
    EXPECT_EQ(told.size(), 3);
    EXPECT_TRUE(suggestions.isEmpty());
}

TEST_F(ExportFromWindow, SavesThePictureOnScreenInTheFormatOfTheExtension) {
    click("testType1");
    saveAs("chart.png");
    ASSERT_EQ(suggestions.size(), 1);
    EXPECT_TRUE(suggestions.front().endsWith("/testType1.png"));
    const QImage png = QImage::fromData(saved("chart.png"), "PNG");
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32),
              testing::qtImage(form.drawingArea().areaImage()));

    saveAs("chart.SVG");
    EXPECT_TRUE(saved("chart.SVG").contains(">TEST TYPE 1: NOMOGRAM</text>"));
    saveAs("chart.pdf");
    EXPECT_TRUE(saved("chart.pdf").startsWith("%PDF-"));
    EXPECT_TRUE(told.isEmpty()) << told.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(warned.isEmpty()) << warned.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ExportFromWindow, TheChartShownIsTheLastOneThatClearedTheArea) {
    click("testType1");
    // Fails in its set-up: the screen still shows testType1 as drawn with mRvalue 10.
    setField(Field::mRvalue, "abc");
    click("testType1");
    ASSERT_TRUE(form.drawingArea().shownChart());
    EXPECT_EQ(form.drawingArea().shownChart()->field(Field::mRvalue), "10");
    // Fails part way: what it drew is shown.
    setField(Field::mRvalue, "10");
    setField(Field::yDisp, "x");
    click("testType1");
    EXPECT_EQ(form.drawingArea().shownChart()->field(Field::yDisp), "x");
    // The fields may change afterwards; the saved drawing is the one on screen.
    setField(Field::yDisp, "-150");
    saveAs("chart.svg");
    EXPECT_EQ(saved("chart.svg"),
              QByteArray::fromStdString(renderSvg(*form.drawingArea().shownChart()).bytes));
    EXPECT_FALSE(saved("chart.svg").contains(">0</text>"));
}

// A name the window cannot save as is refused while the dialog is still open, so the user can
// put it right there; a write that fails is reported after.
TEST_F(ExportFromWindow, RefusesAnUnknownExtensionInTheDialogAndReportsAFailedWrite) {
    click("testType1");
    saveAs("chart.txt|chart|chart.ops|chart.Svg");
    EXPECT_EQ(refused,
              QStringList({"The chart cannot be saved as \"chart.txt\": name the file .png, .svg "
                           "or .pdf.",
                           "The chart cannot be saved as \"chart\": name the file .png, .svg or "
                           ".pdf.",
                           "The chart cannot be saved as \"chart.ops\": name the file .png, .svg "
                           "or .pdf."}));
    EXPECT_TRUE(saved("chart.Svg").contains(">TEST TYPE 1: NOMOGRAM</text>"));
    EXPECT_TRUE(saved("chart.txt").isEmpty());
    EXPECT_TRUE(warned.isEmpty());
    // Given up in the dialog: nothing at all.
    refused.clear();
    saveAs("chart.txt");
    EXPECT_EQ(refused.size(), 1);
    EXPECT_TRUE(warned.isEmpty());

    saveAs("no-folder/chart.png");
    // As a warning, not as information.
    EXPECT_TRUE(told.isEmpty());
    ASSERT_EQ(warned.size(), 1);
    EXPECT_TRUE(warned[0].startsWith("The chart was not saved: cannot write \""));
    EXPECT_TRUE(warned[0].endsWith("No such file or directory."));
    // Cancelled: nothing at all.
    saveAs("");
    EXPECT_EQ(warned.size(), 1);
}

TEST_F(ExportFromWindow, PrintsThroughThePrinterItSetUp) {
    click("testType3");
    answer = QString();
    form.drawingArea().exportActions().print();
    EXPECT_TRUE(saved("printed.pdf").isEmpty());
    answer = QStringLiteral("yes");
    form.drawingArea().exportActions().print();
    EXPECT_TRUE(saved("printed.pdf").startsWith("%PDF-"));
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(ExportFromWindow, ShortcutsAreCtrlSAndCtrlP) {
    const ChartMenu& items = form.drawingArea().chartMenu();
    EXPECT_EQ(items.item(ActionId::SaveChart)->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(items.item(ActionId::PrintChart)->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Before a chart they say why they do nothing, from the window or a field.
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&form.field(Field::mRvalue), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(told, QStringList({"Draw a chart first.", "Draw a chart first."}));
    click("testType3");
    answer = QString();
    QTest::keyClick(&form.field(Field::mRvalue), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(suggestions.size(), 1);
}

TEST_F(ExportFromWindow, TheDrawingAreaHasTheContextMenu) {
    // Sent where the pointer is: to the drawing area, also where a label shown before the first
    // chart lies on it, which the pointer goes through.
    const auto rightClick = [this](QWidget* widget, QPoint at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
    };
    rightClick(&form.drawingArea(), QPoint(100, 300)); // among the controls
    EXPECT_TRUE(menu.isEmpty());
    const QStringList offered{"Copy readings",    "Copy link", "Table of the sweep...",
                              "Dial template...", "",          "Save chart...",
                              "Print chart...",   "",          "Help",
                              "About nomogram"};
    rightClick(&form.drawingArea(), QPoint(335, 300));
    EXPECT_EQ(menu, offered);
    menu.clear();
    const QWidget* advisory = control(form, "advisory");
    const QPoint onAdvisory = advisory->geometry().topLeft() + QPoint(10, 10);
    ASSERT_EQ(form.clientArea().childAt(onAdvisory), &form.drawingArea());
    rightClick(&form.drawingArea(), onAdvisory);
    EXPECT_EQ(menu, offered);
}

// The save dialog opens in the folder last saved to, kept between runs; before any, in the
// pictures folder or the home folder, never the working directory.
TEST_F(ExportFromWindow, TheSaveDialogOpensInTheFolderLastUsed) {
    QSettings(QStringLiteral("nomogram"), QStringLiteral("nomogram")).clear();
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString first = QDir(pictures).exists() ? pictures : QDir::homePath();
    click("hdial");
    answer = QString();
    form.drawingArea().exportActions().save();
    EXPECT_EQ(suggestions, QStringList{QDir(first).filePath("hdial.png")});
    saveAs("chart.png");
    suggestions.clear();
    answer = QString();
    form.drawingArea().exportActions().save();
    EXPECT_EQ(suggestions, QStringList{QDir(folder.path()).filePath("hdial.png")});
    EXPECT_EQ(ChartExportActions::saveFolder(), folder.path());
    // A folder that has gone since is not offered.
    QTemporaryDir gone;
    QSettings(QStringLiteral("nomogram"), QStringLiteral("nomogram"))
        .setValue(QStringLiteral("saveFolder"), gone.path());
    gone.remove();
    EXPECT_EQ(ChartExportActions::saveFolder(), first);
}

// A straight edge on the chart goes into the file as the isopleth of the two outer values it
// reads, as render --isopleth draws it.
TEST_F(ExportFromWindow, SaveAndPrintCarryTheStraightEdge) {
    click("hdial");
    const auto [from, to] = testing::outerPoints("hdial", 40, 3);
    testing::dragAcross(form.drawingArea(), from, to);
    ASSERT_TRUE(form.drawingArea().straightEdge().isLaid());
    const ChartClick& shown = *form.drawingArea().shownChart();
    const StraightEdges edge{{{40, 3}}, std::nullopt};
    saveAs("edge.png");
    EXPECT_EQ(QImage::fromData(saved("edge.png"), "PNG").convertToFormat(QImage::Format_RGB32),
              QImage::fromData(QByteArray::fromStdString(renderPng(shown, edge).bytes), "PNG")
                  .convertToFormat(QImage::Format_RGB32));
    saveAs("edge.svg");
    EXPECT_TRUE(saved("edge.svg").contains("stroke=\"#0066cc\""));
    saveAs("edge.pdf");
    const QString page = testing::pdfPageContents(saved("edge.pdf").toStdString());
    EXPECT_EQ(page, testing::pdfPageContents(renderPdf(shown, edge).bytes));
    EXPECT_NE(page, testing::pdfPageContents(renderPdf(shown).bytes));
    // The window's own picture is left as it was.
    EXPECT_EQ(testing::qtImage(form.drawingArea().areaImage()),
              QImage::fromData(QByteArray::fromStdString(renderPng(shown).bytes), "PNG")
                  .convertToFormat(QImage::Format_RGB32));
}

} // namespace
} // namespace nomogram
