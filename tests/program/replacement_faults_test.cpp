#include "support/access_control_list.h"
#include "support/file_text.h"
#include "support/folder_test.h"
#include "support/program_run.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace nomogram {
namespace {

using testing::accessControlList;
using testing::attribute;
using testing::fileText;
using testing::ProgramSetting;
using testing::runProgram;
using testing::sanitizerOptionsWithPreload;

class ReplacementFaults : public testing::FolderTest {};

// A list of who may read the old file that cannot be given to the new one fails the write: the
// old file stays with its list, and the new one is removed.
TEST_F(ReplacementFaults, AnAccessControlListThatCannotBeCopiedKeepsTheOldFile) {
    const std::string file = path("chart.ops");
    std::ofstream(file) << "the chart of yesterday\n";
    const std::string list = accessControlList(54321);
    if (::setxattr(file.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0) {
        GTEST_SKIP() << "no access control lists here: " << std::strerror(errno);
    }
    ProgramSetting setting;
    setting.environment["LD_PRELOAD"] = NOMOGRAM_FAILING_CALLS;
    setting.environment["NOMOGRAM_FAIL"] = "fsetxattr";
    setting.environment["ASAN_OPTIONS"] = sanitizerOptionsWithPreload();
    const auto run = runProgram({"render", "hdial", "-o", file}, setting);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "nomogram: cannot write \"" + file + "\": Input/output error\n");
    EXPECT_EQ(fileText(file), "the chart of yesterday\n");
    EXPECT_EQ(attribute(file, "system.posix_acl_access"), list);
    EXPECT_EQ(files(), QStringList{QStringLiteral("chart.ops")});
}

// The program under umask 022, stopped at its first write to its new file: what that file's
// mode was, as the fault module reports it; then ended by SIGTERM.
struct StoppedWrite {
    std::string said;
    bool endedBySignal = false;
};

StoppedWrite stopAtFirstWrite(const std::string& file) {
    int err[2];
    if (::pipe(err) != 0) {
        return {};
    }
    std::string preload = std::string("LD_PRELOAD=") + NOMOGRAM_FAILING_CALLS;
    std::string fail = "NOMOGRAM_FAIL=stop-at-write";
    std::string sanitizer = "ASAN_OPTIONS=" + sanitizerOptionsWithPreload();
    char* const environment[] = {preload.data(), fail.data(), sanitizer.data(), nullptr};
    std::vector<std::string> words = {NOMOGRAM_BINARY, "render", "hdial", "-o", file};
    std::vector<char*> args;
    for (std::string& word : words) {
        args.push_back(word.data());
    }
    args.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(err[1], 2);
        ::close(err[0]);
        ::close(err[1]);
        ::umask(022);
        ::signal(SIGTERM, SIG_DFL);
        ::execve(args[0], args.data(), environment);
        ::_exit(127);
    }
    ::close(err[1]);
    StoppedWrite stopped;
    char buffer[256];
    while (stopped.said.find('\n') == std::string::npos) {
        const ssize_t n = ::read(err[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        stopped.said.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(err[0]);
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    stopped.endedBySignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
    return stopped;
}

// While it is written the new file is the user's alone where it replaces one (its own mode comes
// last, with its owner and access control list); a file that was not there takes the umask.
TEST_F(ReplacementFaults, TheNewFileIsReadableByOthersOnlyWhereTheUmaskLetsANewFileBe) {
    const struct {
        const char* what;
        std::optional<unsigned> oldMode;
        std::string said;
    } cases[] = {
        {"over a file of mode 600", 0600U, "mode 600\n"},
        {"over a file of mode 644", 0644U, "mode 600\n"},
        {"a new file", std::nullopt, "mode 644\n"},
    };
    for (const auto& c : cases) {
        const std::string file = path("chart.ops");
        ::unlink(file.c_str());
        if (c.oldMode) {
            std::ofstream(file) << "the chart of yesterday\n";
            ASSERT_EQ(::chmod(file.c_str(), *c.oldMode), 0);
        }
        const StoppedWrite stopped = stopAtFirstWrite(file);
        const std::string what = c.what;
        EXPECT_EQ(stopped.said, c.said) << what;
        EXPECT_TRUE(stopped.endedBySignal) << what;
        if (c.oldMode) {
            EXPECT_EQ(fileText(file), "the chart of yesterday\n") << what;
        }
        EXPECT_EQ(files(), c.oldMode ? QStringList{QStringLiteral("chart.ops")} : QStringList{})
            << what;
    }
}

} // namespace
} // namespace nomogram
