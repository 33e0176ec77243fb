/*
 * Runs the `render` command as a separate process and checks what it writes as a trace of drawing
 * operations (ops), PNG, SVG and PDF, on standard output or into a file. Most results are compared
 * with stored fixtures; the PNG is also compared with the picture that a TForm1 window, driven
 * inside the test process, shows for the same chart. The RenderToFile tests write into a temporary
 * folder of their own. Several tests pin what is still written when a chart or one of its
 * isopleths fails, and one checks which libraries each format loads.
 */
#include "output/chart_images.h"
#include "support/file_bytes.h"
#include "support/file_text.h"
#include "support/nomogram_process.h"
#include "support/program_run.h"
#include "support/rgb_images.h"
#include "support/window_controls.h"
#include "window/chart_export.h"
#include "window/drawing_area.h"
#include "window/tform1.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace nomogram {
namespace {

using testing::fileBytes;
using testing::fixtureText;
using testing::runNomogram;
using testing::sanitizerOptionsWithPreload;
using testing::withoutCreationDate;

// With neither --format nor -o the trace goes to standard output.
TEST(RenderCommand, TheTraceOfTestType1IsTheGoldenOne) {
    const auto run = runNomogram({"render", "testType1"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, fixtureText("ops/testType1.ops"));
    EXPECT_EQ(run.err, "");
}

// The chart is found whatever the case of its name. The bad yDisp is met only after part of the
// chart is drawn, so the fixture holds the operations up to that point, while standard error gives
// the reason and the status is 1.
TEST(RenderCommand, AFailedChartKeepsWhatItDrewAndSaysWhy) {
    const auto run = runNomogram({"render", "TESTTYPE1", "--yDisp", "x"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, fixtureText("render/testType1-yDisp-x.ops"));
    EXPECT_EQ(run.err, "nomogram: \"x\" is an invalid integer\n");
}

TEST(RenderCommand, ExitStatusesAndMessages) {
    struct Case {
        QStringList args;
        int exitCode;
        std::string out; // exactly, unless empty and `outContains` is given
        // When this is set, standard output need only contain it and `out` is not looked at. When
        // both are empty, standard output must be empty.
        std::string outContains;
        // Compared as a prefix, so an empty one holds for any text.
        std::string errStart;
    };
    // The trace puts a failure's message in quotes and escapes the quotes inside it: the message
    // "abc" is an invalid integer is written as Error "\"abc\" is an invalid integer". Standard
    // error carries the same message unescaped.
    const std::vector<Case> cases{
        // A failure in the set-up: nothing drawn but the failure.
        {{"render", "testType1", "--mRvalue", "abc"},
         1,
         "Error \"\\\"abc\\\" is an invalid integer\"\n",
         "",
         "nomogram: \"abc\" is an invalid integer\n"},
        {{"render", "testType1", "--bValue", "0"},
         1,
         "Error \"Division by zero\"\n",
         "",
         "nomogram: Division by zero\n"},
        {{"render", "nosuch"}, 2, "", "", "nomogram: unknown chart \"nosuch\"; the charts are: "},
        {{"render"}, 2, "", "", "nomogram: which chart?"},
        {{"render", "testType1", "--mRvalue"}, 2, "", "", "nomogram: option \"--mRvalue\""},
        {{"render", "testType1", "--format", "gif"}, 2, "", "", "nomogram: unknown format"},
        {{"render", "testType1", "--format", "png", "--bogus"}, 2, "", "", "nomogram: unknown"},
        {{"render", "testType1", "--isopleth", "5;5"},
         2,
         "",
         "",
         "nomogram: option \"--isopleth\""},
        {{"render", "testType1", "--isopleth", "nan,5", "-o", "x.png"},
         2,
         "",
         "",
         "nomogram: option \"--isopleth\""},
        {{"rendr", "testType1"},
         2,
         "",
         "",
         "nomogram: unknown command \"rendr\" (the commands are render, read, table and dial)"},
        // Usage errors whatever the display; the toolkit's own options are the window's.
        {{"-x"}, 2, "", "", "nomogram: unknown option \"-x\"\n"},
        {{"--"}, 2, "", "", "nomogram: unknown option \"--\"\n"},
        {{"-style"}, 2, "", "", "nomogram: option \"-style\" needs a value\n"},
        {{"--help=1"}, 2, "", "", "nomogram: option \"--help\" takes no value\n"},
        {{"--version=x"}, 2, "", "", "nomogram: option \"--version\" takes no value\n"},
        {{"render", "hdial", "--help=1"},
         2,
         "",
         "",
         "nomogram: option \"--help\" takes no value\n"},
        {{"-style", "Fusion", "-reverse"}, 1, "", "", "nomogram: no display to open the window on"},
        // The file's extension and --format must agree; "-" is standard output.
        {{"render", "testType1", "--format", "ops", "-o", "y.png"},
         2,
         "",
         "",
         "nomogram: --format ops contradicts the extension of \"y.png\", which names png\n"},
        {{"render", "testType1", "-o", "-"}, 0, fixtureText("ops/testType1.ops"), "", ""},
        {{"--version"}, 0, "nomogram " NOMOGRAM_VERSION "\n", "", ""},
        {{"--version", "extra"},
         2,
         "",
         "",
         "nomogram: option \"--version\" takes no arguments, not \"extra\"\n"},
        {{"--help"}, 0, "", "nomogram render CHART", ""},
        {{"render", "--help"}, 0, "", "Exit status", ""},
    };
    for (const Case& c : cases) {
        const auto run = runNomogram(c.args);
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << what;
        if (c.outContains.empty()) {
            EXPECT_EQ(run.out, c.out) << what;
        } else {
            EXPECT_NE(run.out.find(c.outContains), std::string::npos) << what;
        }
        EXPECT_TRUE(run.err.starts_with(c.errStart)) << what << ": " << run.err;
    }
}

// GoogleTest builds a new fixture object for each test, so each starts with an empty folder that
// is removed when the test ends. Tests can therefore use the same file names without seeing each
// other's files.
class RenderToFile : public ::testing::Test {
  protected:
    // Only joins the name to the folder's path; it creates nothing, so a name with a missing
    // subfolder can be used to make a write fail.
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    QTemporaryDir folder;
};

TEST_F(RenderToFile, WritesTheNamedFileOnly) {
    const auto run = runNomogram({"render", "testtype1", "-o", path("chart.ops")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(fileBytes(path("chart.ops")).toStdString(), fixtureText("ops/testType1.ops"));
    // The whole listing is compared, so a helper file left beside the chart would fail the test.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"chart.ops"});
}

TEST_F(RenderToFile, AUsageErrorWritesNothing) {
    // The output file is named before the faulty option, which is last and lacks its value. The
    // whole command line must be judged before the file is created.
    const auto run = runNomogram({"render", "testType1", "-o", path("chart.png"), "--yDisp"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_FALSE(QFile::exists(path("chart.png")));
}

TEST_F(RenderToFile, AFileThatCannotBeWrittenIsAFailure) {
    // The trace and the image must fail alike, with the same status and the system's own reason.
    for (const char* name : {"no-folder/chart.ops", "no-folder/chart.png"}) {
        const auto run = runNomogram({"render", "testType1", "-o", path(name)});
        EXPECT_EQ(run.exitCode, 1) << name;
        EXPECT_EQ(run.err, "nomogram: cannot write \"" + path(name).toStdString() +
                               "\": No such file or directory\n");
    }
    // Both failures are told.
    const auto both =
        runNomogram({"render", "testType1", "--yDisp", "x", "-o", path("no-folder/chart.ops")});
    EXPECT_EQ(both.exitCode, 1);
    // The two messages are searched for separately, so their order is left open.
    EXPECT_NE(both.err.find("cannot write"), std::string::npos);
    EXPECT_NE(both.err.find("\"x\" is an invalid integer"), std::string::npos);
}

// What a fresh window shows in its drawing area after one click with the fields so set.
QImage windowArea(const char* chart, const std::vector<std::pair<const char*, QString>>& fields) {
    // A new window for each call, so no field or drawing carries over from an earlier chart.
    TForm1 form;
    // Some callers want a chart that fails, as with yDisp set to "x". The callback takes the
    // message and drops it, which leaves the partial picture to be compared.
    form.setFailureReport([](const std::string&) { return true; });
    // The fields must be filled before the click, since the click draws the chart from what they
    // hold then.
    for (const auto& [name, text] : fields) {
        control<QLineEdit>(form, name)->setText(text);
    }
    QTest::mouseClick(control(form, chart), Qt::LeftButton);
    return testing::qtImage(form.drawingArea().areaImage());
}

TEST_F(RenderToFile, PngIsTheWindowsPicturePixelForPixel) {
    const auto run = runNomogram({"render", "testType1", "-o", path("chart.png")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const QImage png(path("chart.png"));
    // A file that is missing or unreadable gives a null image of size 0 by 0, so the test stops
    // here before any pixels are compared.
    ASSERT_EQ(png.size(), QSize(680, 680));
    // QImage counts two images as equal only if their pixel formats agree too, so the picture read
    // from the file is brought to RGB32 first.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), windowArea("testType1", {}));

    // A failed chart, as far as it went.
    const auto failed = runNomogram(
        {"render", "testType1", "--yDisp", "x", "--format", "png", "-o", path("failed")});
    EXPECT_EQ(failed.exitCode, 1);
    // The file has no extension: --format alone chose PNG for the program, and the reader is told
    // the format in the same way.
    EXPECT_EQ(QImage(path("failed"), "PNG").convertToFormat(QImage::Format_RGB32),
              windowArea("testType1", {{"yDisp", "x"}}));
}

// Without --isopleth every format is byte for byte its fixture in tests/fixtures/render/. The PNG
// holds the pixels the window has always shown for hdial; its encoding and the SVG are the
// program's own writers'.
TEST_F(RenderToFile, WithoutIsoplethsEveryFormatIsUnchanged) {
    for (const char* format : {"ops", "png", "svg", "pdf"}) {
        // No --format is given, so the extension alone picks the writer.
        const QString file = path("chart.") + QLatin1String(format);
        const auto run = runNomogram({"render", "hdial", "-o", file});
        EXPECT_EQ(run.exitCode, 0) << format;
        EXPECT_EQ(run.err, "") << format;
        const std::string bytes = fileBytes(file).toStdString();
        // The hdial trace lies with the other traces under ops/, the remaining formats under
        // render/.
        const std::string expected = fixtureText(
            std::string(format == std::string("ops") ? "ops" : "render") + "/hdial." + format);
        // A PDF records when it was made, so the date is taken out of both sides before they are
        // compared.
        if (format == std::string("pdf")) {
            EXPECT_EQ(withoutCreationDate(bytes), withoutCreationDate(expected));
        } else {
            EXPECT_EQ(bytes, expected) << format;
        }
    }
}

TEST_F(RenderToFile, IsoplethsFollowTheChartAndOneOffItsScaleFailsAfterwards) {
    const std::string hdial = fixtureText("ops/hdial.ops");
    // The edge that fails stands between two that read, so this shows that it does not stop the
    // one after it. Both ways of writing the option, with a space and with "=", are used.
    const auto run = runNomogram({"render", "hdial", "--isopleth", "40,3", "--isopleth", "60,3",
                                  "--isopleth=20,1", "-o", path("chart.ops")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "nomogram: --isopleth 60,3: Latitude: 60° lies outside the range its scale "
                       "draws, 1° to 50°\n");
    // The chart and the two edges that read are written all the same, the edges in order.
    EXPECT_EQ(fileBytes(path("chart.ops")).toStdString(),
              hdial + "PenColor 13395456\nMoveTo 380 434\nLineTo 720 488\n"
                      "PenColor 13395456\nMoveTo 380 370\nLineTo 720 339\n");

    // So too in the image formats: here the only edge asked for is off its scale.
    const auto png =
        runNomogram({"render", "hdial", "--isopleth", "40,9", "-o", path("chart.png")});
    EXPECT_EQ(png.exitCode, 1);
    EXPECT_EQ(png.err, "nomogram: --isopleth 40,9: Hour from local noon: 9 h lies outside the "
                       "range its scale draws, 0.25 h to 5.25 h\n");
    // The file equals the picture made without any isopleth, so the failed edge leaves no mark on
    // it.
    EXPECT_EQ(fileBytes(path("chart.png")).toStdString(), fixtureText("render/hdial.png"));
}

// A chart as PNG or SVG is drawn without the graphics toolkit: no Qt library, no platform plugin,
// no fontconfig and no window module in the process; only the PDF loads them. Each run leaves the
// list of what its process had mapped when it exited.
TEST_F(RenderToFile, OnlyThePdfStartsTheGraphicsToolkit) {
    // For each format the flag says whether the toolkit's libraries must be present; they are
    // checked both ways, so the PDF run also proves that the names searched for are the right
    // ones.
    const struct {
        const char* format;
        bool toolkit;
    } cases[] = {{"ops", false}, {"png", false}, {"svg", false}, {"pdf", true}};
    for (const auto& c : cases) {
        const QString maps = path("maps");
        // A list left by the previous format would otherwise pass for this run's if the preloaded
        // library wrote nothing.
        QFile::remove(maps);
        const auto run =
            runNomogram({"render", "hdial", "--format", c.format, "-o", path("chart")},
                        {{"LD_PRELOAD", NOMOGRAM_MAPS_AT_EXIT},
                         {"NOMOGRAM_MAPS_FILE", maps},
                         {"ASAN_OPTIONS", QString::fromStdString(sanitizerOptionsWithPreload())}});
        // The library named in LD_PRELOAD writes the list to NOMOGRAM_MAPS_FILE. AddressSanitizer
        // normally refuses to start when another library comes before its runtime, which is why
        // ASAN_OPTIONS is passed along with the preload.
        EXPECT_EQ(run.exitCode, 0) << c.format << ": " << run.err;
        const std::string loaded = fileBytes(maps).toStdString();
        // The preloaded library must find itself in the list. Without this an empty or missing
        // list would pass for a process that loaded no toolkit.
        ASSERT_NE(loaded.find("maps_at_exit"), std::string::npos) << c.format;
        for (const char* library :
             {"libQt6Core", "libQt6Gui", "/platforms/", "libfontconfig", "nomogram-gui.so"}) {
            EXPECT_EQ(loaded.find(library) != std::string::npos, c.toolkit)
                << c.format << " " << library;
        }
    }
    // Nor does the program itself need them.
    QProcess ldd;
    // ldd shows what the binary is linked against, directly or through other libraries, while the
    // runs above show what was loaded by the time of exit.
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(NOMOGRAM_BINARY)});
    ASSERT_TRUE(ldd.waitForFinished(60'000));
    const std::string needed = ldd.readAllStandardOutput().toStdString();
    // Proof that ldd gave a real list, since the checks below look only for absent names.
    EXPECT_NE(needed.find("libc.so"), std::string::npos) << needed;
    for (const char* library : {"libQt6", "libfontconfig", "libGL"}) {
        EXPECT_EQ(needed.find(library), std::string::npos) << library;
    }
}

// The field's text holds the characters that XML reserves and an escape character, 0x1B, which XML
// 1.0 forbids even as a character reference. Escaping the reserved ones is therefore not enough:
// the control character must not reach the file in either form.
TEST_F(RenderToFile, TheSvgIsXmlThatXmllintReads) {
    const auto run =
        runNomogram({"render", "hdial3", "--mRvalue", "<&'\"\x1b>", "-o", path("chart.svg")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path("chart.svg")});
    // False also when the tool could not be started, hence the hint about the package.
    ASSERT_TRUE(xmllint.waitForFinished(60'000)) << "xmllint (libxml2-utils) is needed";
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

// Edges are laid only on a finished chart. The output is the same fixture as without --isopleth,
// and only the chart's own failure is told.
TEST(RenderCommand, AChartThatFailsLaysNoEdge) {
    const auto run = runNomogram({"render", "testType1", "--yDisp", "x", "--isopleth", "5,5"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, fixtureText("render/testType1-yDisp-x.ops"));
    EXPECT_EQ(run.err, "nomogram: \"x\" is an invalid integer\n");
}

TEST_F(RenderToFile, SvgAndPdfAreWrittenWithoutADisplay) {
    const auto svg = runNomogram({"render", "testType3", "-o", path("chart.svg")});
    EXPECT_EQ(svg.exitCode, 0);
    EXPECT_EQ(svg.err, "");
    QXmlStreamReader xml(fileBytes(path("chart.svg")));
    int texts = 0;
    // The reader reports its end on an error as well, so the loop stops on broken XML and hasError
    // afterwards tells the two apart.
    while (!xml.atEnd()) {
        xml.readNext();
        // The conditional covers the whole && expression: 1 is added for a start tag named text
        // and 0 for anything else.
        texts += xml.isStartElement() && xml.name() == QLatin1String("text") ? 1 : 0;
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(texts, 0);

    const auto pdf = runNomogram({"render", "testType3", "--format", "pdf"});
    EXPECT_EQ(pdf.exitCode, 0);
    // On failure only the first 16 bytes are shown, as the rest of a PDF is largely binary.
    EXPECT_TRUE(pdf.out.starts_with("%PDF-")) << pdf.out.substr(0, 16);
}

} // namespace
} // namespace nomogram
