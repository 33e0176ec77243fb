#include "charts/chart_registry.h"
#include "support/file_text.h"
#include "support/folder_test.h"
#include "support/pdf_contents.h"
#include "support/pdf_structure.h"
#include "support/program_run.h"
#include "window/chart_export.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace nomogram {
namespace {

using testing::fileText;
using testing::fixtureText;
using testing::ProgramSetting;
using testing::runProgram;

using PdfOutput = testing::FolderTest;

// The same chart gives the same bytes, run after run: the document carries no date unless
// SOURCE_DATE_EPOCH gives one, and then that one, in universal time.
TEST_F(PdfOutput, TheSameChartGivesTheSameBytes) {
    const auto first = runProgram({"render", "hdial", "-o", path("a.pdf")});
    // Past the next second, which a date of the time would show.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    const auto second = runProgram({"render", "hdial", "-o", path("b.pdf")});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(fileText(path("a.pdf")), fileText(path("b.pdf")));
    EXPECT_EQ(fileText(path("a.pdf")).find("/CreationDate"), std::string::npos);
    EXPECT_EQ(testing::crossReferenceFault(fileText(path("a.pdf"))), "");
    EXPECT_EQ(fileText(path("a.pdf")), fixtureText("render/hdial.pdf"));

    ProgramSetting dated;
    dated.environment = {{"SOURCE_DATE_EPOCH", "1700000000"}, {"TZ", "Asia/Kolkata"}};
    const auto run = runProgram({"render", "hdial", "-o", path("dated.pdf")}, dated);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string pdf = fileText(path("dated.pdf"));
    EXPECT_NE(pdf.find("\n/CreationDate (D:20231114221320Z)\n"), std::string::npos);
    EXPECT_EQ(testing::crossReferenceFault(pdf), "");

    dated.environment = {{"SOURCE_DATE_EPOCH", ""}};
    EXPECT_EQ(runProgram({"render", "hdial", "--format", "pdf"}, dated).out,
              fixtureText("render/hdial.pdf"));
}

// A SOURCE_DATE_EPOCH that is no date is a failure, as reproducible builds ask, and nothing is
// written.
TEST_F(PdfOutput, ASourceDateEpochThatIsNoDateFails) {
    ProgramSetting wrong;
    wrong.environment = {{"SOURCE_DATE_EPOCH", "yesterday\x1b[2J"}};
    const auto run = runProgram({"render", "hdial", "-o", path("chart.pdf")}, wrong);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "nomogram: SOURCE_DATE_EPOCH is \"yesterday\\x1B[2J\", not a number of "
                       "seconds since 1970 the PDF's date can hold\n");
    EXPECT_FALSE(std::filesystem::exists(path("chart.pdf")));
    // The other formats carry no date.
    EXPECT_EQ(runProgram({"render", "hdial", "-o", path("chart.svg")}, wrong).exitCode, 0);
}

// The program reads its arguments once and hands the module the chart, every byte of the fields
// and the straight edges: the PDF is the one drawn here from the same request.
TEST_F(PdfOutput, TheModuleDrawsTheRequestTheProgramRead) {
    const std::string field = "10\xff\x1b[31m";
    const auto run = runProgram({"render", "HDIAL3", "--bValue", field, "--isopleth", "40,3",
                                 "--isopleth=10,1.5", "--fan-right", "2", "--every", "--yDisp=-140",
                                 "-o", path("chart.pdf")});
    // hdial3 does not read bValue; the note shows it as it was typed.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ChartClick click(*findChart("hdial3"));
    click.setField(Field::bValue, field);
    click.setField(Field::yDisp, "-140");
    const StraightEdges edges{{{40, 3}, {10, 1.5L}},
                              SweepSettings{ScaleRole::Right, 2, SweptGraduations::Every}};
    EXPECT_EQ(testing::pdfPageContents(fileText(path("chart.pdf"))),
              testing::pdfPageContents(renderPdf(click, edges).bytes));

    const auto plain = runProgram({"render", "hdial3", "--yDisp=-140", "--isopleth", "40,3",
                                   "--fan-left", "40", "-o", path("plain.pdf")});
    EXPECT_EQ(plain.exitCode, 0) << plain.err;
    ChartClick shifted(*findChart("hdial3"));
    shifted.setField(Field::yDisp, "-140");
    EXPECT_EQ(fileText(path("plain.pdf")),
              renderPdf(shifted, {{{40, 3}}, SweepSettings{ScaleRole::Left, 40}}).bytes);
}

// The PDF uses the chart's own font only: no font setting of the system is read, so a broken one
// neither speaks on the terminal nor changes a byte.
TEST_F(PdfOutput, ABrokenFontSettingIsNeverRead) {
    const std::string broken = path("broken.conf");
    std::ofstream(broken) << "<fontconfig><include>\x1b[2J/nowhere</include><dir>";
    for (const std::string& setting : {broken, path("missing.conf")}) {
        ProgramSetting fonts;
        fonts.environment = {{"FONTCONFIG_FILE", setting}};
        const auto run = runProgram({"render", "hdial", "-o", path("chart.pdf")}, fonts);
        EXPECT_EQ(run.exitCode, 0) << setting;
        EXPECT_EQ(run.err, "") << setting;
        EXPECT_EQ(fileText(path("chart.pdf")), fixtureText("render/hdial.pdf")) << setting;
    }
}

} // namespace
} // namespace nomogram
