#include "support/file_text.h"
#include "support/folder_test.h"
#include "support/program_run.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace nomogram {
namespace {

using testing::fileText;
using testing::fixtureText;
using testing::ProgramRun;
using testing::ProgramSetting;
using testing::runProgram;
using testing::sanitizerOptionsWithPreload;

class FileReplacement : public testing::FolderTest {
  protected:
    // A shell script run in the folder, with the program as $N.
    ProgramRun shell(const std::string& script) const {
        ProgramSetting setting;
        setting.program = "/bin/sh";
        setting.environment["N"] = NOMOGRAM_BINARY;
        return runProgram({"-c", "cd \"$0\" && " + script, folder.path().toStdString()}, setting);
    }
    // The program with a call on its temporary file made to go wrong (see failing_calls.cpp).
    static ProgramSetting failing(const std::string& call) {
        ProgramSetting setting;
        setting.environment["LD_PRELOAD"] = NOMOGRAM_FAILING_CALLS;
        setting.environment["NOMOGRAM_FAIL"] = call;
        setting.environment["ASAN_OPTIONS"] = sanitizerOptionsWithPreload();
        return setting;
    }
};

// A path that names one of the program's descriptors writes where that descriptor stands: what
// the shell appends to, or writes around the program, is kept.
TEST_F(FileReplacement, ADescriptorPathIsWrittenWhereTheDescriptorStands) {
    const std::string chart = fixtureText("ops/testType1.ops");
    const std::string table = runProgram({"table", "hdial", "--left", "40"}).out;
    ASSERT_FALSE(table.empty());
    const struct {
        std::string command;
        std::string expected;
    } cases[] = {
        {"$N render testType1 -o /dev/stdout >> out", chart},
        {"$N render testType1 -o /dev/fd/1 >> out", chart},
        {"$N render testType1 -o /proc/self/fd/1 >> out", chart},
        {"$N table hdial --left 40 -o /dev/stdout >> out", table},
        {"$N render testType1 -o /dev/stderr 2>> out", chart},
        {"ln -s /dev/stdout link && $N render testType1 -o link >> out", chart},
        {"$N render testType1 -o /dev/fd/3 3>> out", chart},
        // Another process's descriptor on the same file: the shell's, which the program shares.
        {"$N render testType1 -o /proc/$$/fd/1 >> out", chart},
    };
    for (const auto& c : cases) {
        std::ofstream(path("out")) << "line1\n";
        const auto run = shell(c.command);
        EXPECT_EQ(run.exitCode, 0) << c.command << run.err;
        EXPECT_EQ(fileText(path("out")), "line1\n" + c.expected) << c.command;
        QDir(folder.path()).remove(QStringLiteral("link"));
        EXPECT_EQ(files(), QStringList{QStringLiteral("out")}) << c.command;
    }
    const auto grouped =
        shell("{ echo HEADER; $N render testType1 -o /dev/stdout; echo FOOTER; } > "
              "g.ops");
    EXPECT_EQ(grouped.exitCode, 0) << grouped.err;
    EXPECT_EQ(fileText(path("g.ops")), "HEADER\n" + chart + "FOOTER\n");
}

// As writing to standard output when it is closed fails, so does naming it.
TEST_F(FileReplacement, ADescriptorThatIsNotOpenForWritingIsAnError) {
    ProgramSetting closed;
    closed.closeStandardOutput = true;
    for (const auto& [name, setting] :
         {std::pair{"/dev/fd/9", ProgramSetting{}}, std::pair{"/dev/stdout", closed}}) {
        const auto run = runProgram({"render", "testType1", "-o", name}, setting);
        EXPECT_EQ(run.exitCode, 1) << name;
        EXPECT_EQ(run.err,
                  "nomogram: cannot write \"" + std::string(name) + "\": Bad file descriptor\n")
            << name;
    }
}

// A pipe cannot be replaced: its reader gets the chart, and it stays a pipe.
TEST_F(FileReplacement, APipeIsWrittenNotReplaced) {
    const std::string pipe = path("p");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opened first without waiting, so the program's open finds a reader.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const auto run = runProgram({"render", "testType1", "-o", pipe});
    std::string got;
    char buffer[4096];
    for (ssize_t n = 0; (n = ::read(reader, buffer, sizeof buffer)) > 0;) {
        got.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(reader);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(got, fixtureText("ops/testType1.ops"));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_EQ(files(), QStringList{QStringLiteral("p")});
}

// Links are followed as `>` follows them, also to a file that is not there yet.
TEST_F(FileReplacement, LinksAreFollowedToTheirEnd) {
    std::filesystem::create_directories(path("real"));
    std::filesystem::create_directories(path("links"));
    std::filesystem::create_symlink("nonexist.svg", path("d.svg"));
    // Relative to the folder of each link, through a second link.
    std::filesystem::create_symlink("../real/chart.ops", path("links/one"));
    std::filesystem::create_symlink("links/one", path("two"));
    auto run = runProgram({"render", "hdial", "-o", path("d.svg")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_symlink(path("d.svg")));
    EXPECT_TRUE(fileText(path("nonexist.svg")).starts_with("<?xml")) << run.err;
    run = runProgram({"render", "testType1", "--format", "ops", "-o", path("two")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(fileText(path("real/chart.ops")), fixtureText("ops/testType1.ops"));
    EXPECT_TRUE(std::filesystem::is_symlink(path("two")));
    EXPECT_TRUE(std::filesystem::is_symlink(path("links/one")));
    EXPECT_EQ(QDir(QString::fromStdString(path("real"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("chart.ops")});
}

TEST_F(FileReplacement, ALoopOfLinksIsAnError) {
    std::filesystem::create_symlink("b.ops", path("a.ops"));
    std::filesystem::create_symlink("a.ops", path("b.ops"));
    const auto run = runProgram({"render", "hdial", "-o", path("a.ops")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "nomogram: cannot write \"" + path("a.ops") +
                           "\": Too many levels of symbolic links\n");
    EXPECT_EQ(files(), (QStringList{QStringLiteral("a.ops"), QStringLiteral("b.ops")}));
}

// A flush or a close of the new file that fails is a failed write: the old file stays, and the
// new one is removed.
TEST_F(FileReplacement, AFailedFlushOrCloseKeepsTheOldFile) {
    for (const std::string call : {"fsync", "close"}) {
        for (const std::string command : {"render", "table"}) {
            const std::string file = path(command == "render" ? "chart.ops" : "table.txt");
            std::ofstream(file) << "the chart of yesterday\n";
            const std::vector<std::string> args =
                command == "render"
                    ? std::vector<std::string>{"render", "hdial", "-o", file}
                    : std::vector<std::string>{"table", "hdial", "--left", "40", "-o", file};
            const auto run = runProgram(args, failing(call));
            const std::string what = call + " " + command;
            EXPECT_EQ(run.exitCode, 1) << what;
            EXPECT_EQ(run.err, "nomogram: cannot write \"" + file + "\": Input/output error\n")
                << what;
            EXPECT_EQ(fileText(file), "the chart of yesterday\n") << what;
            EXPECT_TRUE(files().filter(QStringLiteral(".nomogram")).isEmpty()) << what;
        }
    }
}

// The folder is flushed after the rename, and a failure of that is told.
TEST_F(FileReplacement, AFailedFlushOfTheFolderIsTold) {
    const std::string file = path("chart.ops");
    const auto run = runProgram({"render", "hdial", "-o", file}, failing("fsync-folder"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "nomogram: cannot write \"" + file + "\": Input/output error\n");
    EXPECT_EQ(files(), QStringList{QStringLiteral("chart.ops")});
}

// Stopped between creating its new file and renaming it, then ended by a signal: the new file
// is removed, the old one kept, and the program ends as the signal ends it.
TEST_F(FileReplacement, ASignalWhileWritingLeavesNoTemporaryFile) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const std::string file = path("chart.png");
        std::ofstream(file) << "the chart of yesterday\n";
        int err[2];
        ASSERT_EQ(::pipe(err), 0);
        std::string preload = std::string("LD_PRELOAD=") + NOMOGRAM_FAILING_CALLS;
        std::string fail = "NOMOGRAM_FAIL=stop";
        std::string sanitizer = "ASAN_OPTIONS=" + sanitizerOptionsWithPreload();
        char* const environment[] = {preload.data(), fail.data(), sanitizer.data(), nullptr};
        std::string program = NOMOGRAM_BINARY;
        std::string render = "render";
        std::string chart = "hdial";
        std::string output = "-o";
        std::string name = file;
        char* const args[] = {program.data(), render.data(), chart.data(),
                              output.data(),  name.data(),   nullptr};
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(err[1], 2);
            ::close(err[0]);
            ::close(err[1]);
            // A shell runs a command in the background with SIGINT ignored; not so here.
            ::signal(signal, SIG_DFL);
            ::execve(args[0], args, environment);
            ::_exit(127);
        }
        ::close(err[1]);
        std::string said;
        char buffer[256];
        while (said.find("stopped\n") == std::string::npos) {
            const ssize_t n = ::read(err[0], buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            said.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(err[0]);
        EXPECT_EQ(said, "stopped\n") << signal;
        EXPECT_EQ(files().size(), 2) << signal; // the old file and the new one
        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_EQ(fileText(file), "the chart of yesterday\n") << signal;
        EXPECT_EQ(files(), QStringList{QStringLiteral("chart.png")}) << signal;
    }
}

} // namespace
} // namespace nomogram
