#include "support/file_text.h"
#include "support/folder_test.h"
#include "support/program_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace nomogram {
namespace {

using testing::fileText;
using testing::fixtureText;
using testing::ProgramSetting;
using testing::runProgram;

using RenderOutput = testing::FolderTest;

// On a full disk the file that was there stays as it was, and nothing else is left behind.
TEST_F(RenderOutput, AFailedWriteLeavesTheOldFileWhole) {
    for (const std::string format : {"ops", "png", "svg", "pdf"}) {
        const std::string file = path("chart." + format);
        const std::string good = "a good chart, drawn before\n";
        std::ofstream(file, std::ios::binary) << good;
        ProgramSetting fullDisk;
        fullDisk.fileSizeLimit = 1024;
        const auto run = runProgram({"render", "hdial", "-o", file}, fullDisk);
        EXPECT_EQ(run.exitCode, 1) << format;
        // The font library may complain too that it cannot write its cache.
        EXPECT_TRUE(run.err.ends_with("nomogram: cannot write \"" + file + "\": File too large\n"))
            << format << ": " << run.err;
        EXPECT_EQ(fileText(file), good) << format;
        EXPECT_EQ(files(), QStringList{QString::fromStdString("chart." + format)}) << format;
        QFile::remove(QString::fromStdString(file));
    }
}

// Several renders to one file at once leave one whole chart, whichever came last.
TEST_F(RenderOutput, WritersAtOnceLeaveOneWholeChart) {
    const std::vector<std::string> charts{"testType1", "hdial", "anaXY", "mPdial2", "testType3"};
    std::set<std::string> wholeCharts;
    for (const std::string& chart : charts) {
        wholeCharts.insert(fixtureText("ops/" + chart + ".ops"));
    }
    const std::string file = path("chart.ops");
    for (int round = 0; round < 10; ++round) {
        std::vector<std::thread> writers;
        std::vector<int> exitCodes(charts.size());
        for (std::size_t i = 0; i < charts.size(); ++i) {
            writers.emplace_back([&, i] {
                exitCodes[i] = runProgram({"render", charts[i], "-o", file}).exitCode;
            });
        }
        for (std::thread& writer : writers) {
            writer.join();
        }
        EXPECT_EQ(exitCodes, std::vector<int>(charts.size(), 0));
        EXPECT_TRUE(wholeCharts.contains(fileText(file))) << "round " << round;
        EXPECT_EQ(files(), QStringList{"chart.ops"});
    }
}

// The program's own module, which it has mapped while it draws, is replaced, not rewritten under
// it.
TEST_F(RenderOutput, AFileInUseIsReplacedNotRewritten) {
    const std::filesystem::path built(NOMOGRAM_BINARY);
    ProgramSetting copy;
    copy.program = path("nomogram");
    std::filesystem::copy_file(built, copy.program);
    std::filesystem::copy_file(built.parent_path() / "nomogram-gui.so", path("nomogram-gui.so"));
    const auto run =
        runProgram({"render", "hdial", "--format", "png", "-o", path("nomogram-gui.so")}, copy);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(fileText(path("nomogram-gui.so")), fixtureText("render/hdial.png"));
}

TEST_F(RenderOutput, DashWritesToStandardOutput) {
    const auto ops = runProgram({"render", "hdial", "-o", "-"});
    EXPECT_EQ(ops.exitCode, 0);
    EXPECT_EQ(ops.out, fixtureText("ops/hdial.ops"));
    const auto png = runProgram({"render", "hdial", "--format", "png", "-o", "-"});
    EXPECT_EQ(png.exitCode, 0);
    EXPECT_EQ(png.out, fixtureText("render/hdial.png"));
    EXPECT_TRUE(files().isEmpty());
}

// A closed standard output is no place to write: no descriptor the program opens takes its place.
TEST_F(RenderOutput, AClosedStandardOutputIsAnError) {
    ProgramSetting closed;
    closed.closeStandardOutput = true;
    for (const std::string format : {"ops", "png", "svg", "pdf"}) {
        const auto run = runProgram({"render", "hdial", "--format", format}, closed);
        EXPECT_EQ(run.exitCode, 1) << format;
        EXPECT_EQ(run.err, "nomogram: cannot write to standard output: Bad file descriptor\n")
            << format;
    }
    const auto read = runProgram({"read", "hdial", "--left", "40", "--right", "3"}, closed);
    EXPECT_EQ(read.exitCode, 1);
    EXPECT_EQ(read.err, "nomogram: cannot write to standard output: Bad file descriptor\n");
}

} // namespace
} // namespace nomogram
