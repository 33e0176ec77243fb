/*
 * Drives the dial template dialog through its widgets and compares what it shows, saves and prints
 * with where that should come from: the chart's pinned value, the model's captions and messages,
 * and the files the command line program writes. Widgets are found by object name, so renaming one
 * in the dialog breaks these tests. Callbacks given to setDialogs stand in for the file and
 * printer dialogs, and have to be in place before save() or print() is called.
 */
#include "window/dial_template_window.h"
#include "window/drawing_area.h"
#include "window/qt_text.h"
#include "window/tform1.h"

#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace nomogram {
namespace {

// Empty when the file cannot be opened, so a caller that compares two files must also check that
// one of them holds something.
QByteArray savedTemplateBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The window's action opens the dialog on the chart's pinned value, and then on what it showed
// last.
TEST(DialTemplateWindow, StartsFromThePinnedValueThenFromTheLastTemplate) {
    TForm1 form;
    form.setFailureReport([](const std::string&) { return true; });
    // The edge joins 52 on the left scale to 3 on the right one; pinning the left value hands 52
    // to the dialog as its latitude.
    form.openAddress("vdial&edge=52,3");
    DrawingArea& area = form.drawingArea();
    area.perform(ActionId::PinLeft);
    area.perform(ActionId::DialTemplateDialog);
    auto* dialog = form.findChild<DialTemplateWindow*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->fields().kind, "vertical");
    EXPECT_EQ(dialog->fields().latitude, "52");
    EXPECT_TRUE(dialog->problem().isEmpty());

    dialog->findChild<QLineEdit*>(QStringLiteral("dialPlace"))->setText(QStringLiteral("Wall"));
    dialog->close();
    // A deferred deletion waits for the event loop, which does not run between these calls, so it
    // is carried out by hand. Otherwise the closed dialog could still be found beside the new one.
    // The old pointer must not be used until it is looked up again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    area.perform(ActionId::RemoveEdge);
    area.perform(ActionId::DialTemplateDialog);
    ASSERT_EQ(form.findChildren<DialTemplateWindow*>().size(), 1);
    dialog = form.findChild<DialTemplateWindow*>();
    EXPECT_EQ(dialog->fields().kind, "vertical");
    EXPECT_EQ(dialog->fields().place, "Wall");
}

// A field the model refuses, or a site no dial can be drawn at, says why, and nothing can be
// saved or printed.
// The dialog's texts are the model's, which the page shows too.
TEST(DialTemplateWindow, LabelsItsFieldsWithTheModelsCaptions) {
    DialTemplateWindow dialog(
        defaultDialDesign(), [](const DialDesign&) {}, nullptr);
    const DialTemplateCaptions& captions = kDialTemplateCaptions;
    EXPECT_EQ(dialog.windowTitle(), qtText(captions.title));
    const std::vector<std::pair<const char*, std::string_view>> labelled{
        {"dialKind", captions.kind},
        {"dialLatitude", captions.latitude},
        {"dialDeclination", captions.declination},
        {"dialFacing", captions.facing},
        {"dialSize", captions.size},
        {"dialPaper", captions.paper},
        {"dialEvery", captions.every},
        {"dialPlace", captions.place}};
    for (const auto& [name, caption] : labelled) {
        auto* field = dialog.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        QWidget* label = nullptr;
        // labelForField gives null in a layout that does not hold the field, so each form layout
        // of the dialog is asked.
        for (QFormLayout* layout : dialog.findChildren<QFormLayout*>()) {
            if (QWidget* found = layout->labelForField(field)) {
                label = found;
            }
        }
        ASSERT_NE(qobject_cast<QLabel*>(label), nullptr) << name;
        EXPECT_EQ(qobject_cast<QLabel*>(label)->text(), qtText(caption)) << name;
    }
    EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("dialHourLine"))->accessibleName(),
              qtText(captions.hourLine));
    EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("dialEvery"))->itemText(0),
              qtText(lineStepCaption(kLineSteps.front())));
}

// Two kinds of refusal in turn: text that is no number, then a number no dial can be drawn for.
// The dialog has to react to setText alone, with no Enter pressed and no change of focus.
TEST(DialTemplateWindow, TellsWhyThereIsNoTemplate) {
    DialTemplateWindow dialog(
        defaultDialDesign(), [](const DialDesign&) {}, nullptr);
    auto* save = dialog.findChild<QPushButton*>(QStringLiteral("dialSave"));
    auto* latitude = dialog.findChild<QLineEdit*>(QStringLiteral("dialLatitude"));
    EXPECT_TRUE(save->isEnabled());
    latitude->setText(QStringLiteral("forty"));
    EXPECT_EQ(dialog.problem(), "The latitude must be a decimal number such as 40, 3.5 or -2.");
    EXPECT_FALSE(save->isEnabled());
    // Zero parses, but the tangent of a horizontal dial's hour line is sin(latitude) times that of
    // the hour angle, and sin 0 = 0 lets the lines fall together on noon.
    latitude->setText(QStringLiteral("0"));
    EXPECT_TRUE(dialog.problem().startsWith("a horizontal dial needs a latitude"));
    EXPECT_FALSE(save->isEnabled());
    // The declination is read only for a declining dial.
    auto* declination = dialog.findChild<QLineEdit*>(QStringLiteral("dialDeclination"));
    EXPECT_FALSE(declination->isEnabled());
    // The enum's value serves as the list's index, so the list has to keep the order of DialKind.
    dialog.findChild<QComboBox*>(QStringLiteral("dialKind"))
        ->setCurrentIndex(static_cast<int>(DialKind::Declining));
    EXPECT_TRUE(declination->isEnabled());
}

// Save writes, by the name's extension, the bytes `nomogram dial` writes for the same fields.
TEST(DialTemplateWindow, SavesTheCommandLinesBytes) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DialTemplateWindow dialog(
        defaultDialDesign(), [](const DialDesign&) {}, nullptr);
    // The program below gets the same values as options, apart from the facing, which that call
    // leaves out. A value changed here has to change there too.
    dialog.setFields({"declining", "-33.9", "-35.5", "east", "70", "letter", "15", "Cape Town"});
    ASSERT_TRUE(dialog.problem().isEmpty()) << dialog.problem().toStdString();
    // The upper-case extension has to lead the dialog and the program to the same format.
    for (const QString& extension : {QStringLiteral("svg"), QStringLiteral("PDF")}) {
        SCOPED_TRACE(extension.toStdString());
        const QString saved = folder.filePath(QStringLiteral("saved.") + extension);
        const QString written = folder.filePath(QStringLiteral("written.") + extension);
        // The callback refers to this pass's `saved`, so it is set anew for each extension.
        dialog.setDialogs(
            {.saveFileName =
                 [&](const QString& suggested) {
                     EXPECT_TRUE(suggested.endsWith("declining-dial.svg"));
                     return saved;
                 },
             .setUpPrinter = [](QPrinter&) { return false; },
             .warn = [](const QString& message) { ADD_FAILURE() << message.toStdString(); }});
        dialog.save();
        QProcess program;
        program.start(QStringLiteral(NOMOGRAM_BINARY),
                      {"dial", "declining", "--latitude", "-33.9", "--declination", "-35.5",
                       "--size", "70", "--paper", "letter", "--every", "15", "--place", "Cape Town",
                       "-o", written});
        ASSERT_TRUE(program.waitForFinished());
        ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        const QByteArray bytes = savedTemplateBytes(saved);
        // Two unreadable files would compare equal, hence this check first. Equality to the byte
        // also means that neither format may carry the time of writing or a random identifier.
        EXPECT_FALSE(bytes.isEmpty());
        EXPECT_EQ(bytes, savedTemplateBytes(written));
    }
}

// Print draws on a page of the template's paper, from its corner, with no margin.
TEST(DialTemplateWindow, PrintsOnThePaperAtTrueScale) {
    QTemporaryDir folder;
    DialDesign letter = defaultDialDesign();
    letter.paper = Paper::Letter;
    DialTemplateWindow dialog(
        letter, [](const DialDesign&) {}, nullptr);
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
    QPageSize printedSize;
    bool fullPage = false;
    dialog.setDialogs(
        {.saveFileName = [](const QString&) { return QString(); },
         .setUpPrinter =
             [&](QPrinter& printer) {
                 printer.setOutputFormat(QPrinter::PdfFormat);
                 printer.setOutputFileName(pdf);
                 // The page size and the full-page mode are read inside the callback, so the
                 // dialog has to set both before it calls setUpPrinter; setting them afterwards
                 // would fail the checks below.
                 printedSize = printer.pageLayout().pageSize();
                 fullPage = printer.fullPage();
                 return true;
             },
         .warn = [](const QString& message) { ADD_FAILURE() << message.toStdString(); }});
    dialog.print();
    EXPECT_EQ(printedSize.id(), QPageSize::Letter);
    // In full-page mode the painter's origin is the corner of the paper and not of the printable
    // area, so the drawing is not shifted by the printer's margins.
    EXPECT_TRUE(fullPage);
    EXPECT_TRUE(savedTemplateBytes(pdf).startsWith("%PDF"));
}

} // namespace
} // namespace nomogram
