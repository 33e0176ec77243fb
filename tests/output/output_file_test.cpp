/*
 * Runs writeOutput against real files, links and devices, and checks what it returns, nothing on
 * success or a message naming the path and the system's reason, and what the file system holds
 * afterwards. The fixture gives every test an empty folder to work in and takes it away again. The
 * tests look beside the target as well as at it, so that a stray temporary file shows as an extra
 * name. Limits, signal handling and the umask belong to the whole process, so a test that changes
 * one puts it back before it checks the outcome.
 */
#include "output/output_file.h"
#include "support/access_control_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace nomogram {
namespace {

using testing::accessControlList;
using testing::attribute;

class OutputFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process ID keeps test programs running at the same time apart. Tests within one
        // process reuse the same name, one after another, and so rely on TearDown.
        folder = std::filesystem::temp_directory_path() /
                 ("nomogram-output-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    // GoogleTest calls this after a skipped test or a failed ASSERT too, so the next test does not
    // find old files.
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::string contents(const std::filesystem::path& path) {
        // Binary mode and the stream buffer keep all bytes, NUL included. A file that cannot be
        // opened reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
};

TEST_F(OutputFile, ReplacesTheFileWithTheBytes) {
    // The old text is 26 bytes and the new 10, so writing over it without cutting it short would
    // leave a tail.
    const std::string path = (folder / "chart.ops").string();
    // The unnamed stream closes at the end of the statement, so the text is in the file before
    // writeOutput runs.
    std::ofstream(path) << "an older and longer chart\n";
    // The length is given because a string made from the bare literal would stop at the NUL, after
    // "PNG".
    const std::string bytes("PNG\0bytes\n", 10);
    EXPECT_EQ(writeOutput(path, bytes), std::nullopt);
    EXPECT_EQ(contents(path), bytes);
}

TEST_F(OutputFile, AFailureSaysWhichFileAndWhy) {
    const std::string missing = (folder / "no-such-folder" / "chart.png").string();
    EXPECT_EQ(writeOutput(missing, "x"),
              "cannot write \"" + missing + "\": No such file or directory");
    const std::string aFolder = folder.string();
    EXPECT_EQ(writeOutput(aFolder, "x"), "cannot write \"" + aFolder + "\": Is a directory");
}

// The names in the folder, hidden ones too: no temporary file may be left.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives the names in no set order, so they are sorted to be compared with
    // a list.
    std::ranges::sort(names);
    return names;
}

TEST_F(OutputFile, AWriteThatFailsLeavesTheFileAsItWas) {
    const std::string path = (folder / "chart.png").string();
    std::ofstream(path) << "the chart of yesterday\n";
    // A limit on the size of files written fails the write as a full disk does.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, "File too large".
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered, since a process without privileges could not raise the hard
    // one again. The 5000 bytes below pass 1000 well before their end.
    limited.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The outcome is only stored here: the checks wait until the limit is lifted, as it would hold
    // for a test report written to a file too.
    const auto problem = writeOutput(path, std::string(5000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(problem, "cannot write \"" + path + "\": File too large");
    EXPECT_EQ(contents(path), "the chart of yesterday\n");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"chart.png"});
}

TEST_F(OutputFile, AFolderIsNotReplacedAndNothingIsLeftBeside) {
    std::filesystem::create_directory(folder / "charts");
    // A file inside shows that the folder's contents survive, not just its name.
    std::ofstream(folder / "charts" / "kept") << "kept";
    const std::string path = (folder / "charts").string();
    EXPECT_EQ(writeOutput(path, "x"), "cannot write \"" + path + "\": Is a directory");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"charts"});
    EXPECT_EQ(namesIn(folder / "charts"), std::vector<std::string>{"kept"});
}

TEST_F(OutputFile, AReplacedFileKeepsItsPermissionsAndANewOneTakesTheUmask) {
    const std::filesystem::path kept = folder / "kept.svg";
    std::ofstream(kept) << "old";
    // 0640 differs from the 0644 a new file gets under the common umask 022, so a mode that was
    // not carried over would show.
    std::filesystem::permissions(kept, std::filesystem::perms(0640));
    EXPECT_EQ(writeOutput(kept.string(), "new"), std::nullopt);
    EXPECT_EQ(std::filesystem::status(kept).permissions(), std::filesystem::perms(0640));

    // A new file asks for 0666, and the umask 027 takes away group write and all rights of others:
    // 0666 & ~027 = 0640.
    const mode_t mask = ::umask(027);
    const std::filesystem::path created = folder / "new.svg";
    EXPECT_EQ(writeOutput(created.string(), "new"), std::nullopt);
    ::umask(mask);
    EXPECT_EQ(std::filesystem::status(created).permissions(), std::filesystem::perms(0640));
}

// The set-user-ID, set-group-ID and sticky bits too, which a change of owner would clear.
TEST_F(OutputFile, AReplacedFileKeepsItsSpecialModeBits) {
    for (const unsigned mode : {04755U, 02775U, 06750U, 01644U}) {
        const std::filesystem::path file = folder / "f.png";
        std::ofstream(file) << "old";
        // The mode is set after the old text is written, because a write by an ordinary user can
        // clear the set-ID bits.
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        EXPECT_EQ(writeOutput(file.string(), "new"), std::nullopt);
        struct stat status {};
        ASSERT_EQ(::stat(file.c_str(), &status), 0);
        // st_mode also holds the file's type; 07777 keeps the nine permission bits and the three
        // special ones.
        EXPECT_EQ(status.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(contents(file), "new");
    }
}

// A file readable by one more group through its access control list stays so, and keeps the
// attributes a user gave it.
TEST_F(OutputFile, AReplacedFileKeepsItsAccessControlListAndAttributes) {
    const std::filesystem::path file = folder / "f.svg";
    std::ofstream(file) << "old";
    const std::string list = accessControlList(54321);
    // The 7 counts "sundial" without its closing NUL. If either attribute is refused, the test is
    // skipped, with errno from the call that failed.
    if (::setxattr(file.c_str(), "user.origin", "sundial", 7, 0) != 0 ||
        ::setxattr(file.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0) {
        GTEST_SKIP() << "no extended attributes here: " << std::strerror(errno);
    }
    // Taken once the list is set, because setting an access control list can change the group bits
    // of the mode.
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    EXPECT_EQ(writeOutput(file.string(), "new"), std::nullopt);
    EXPECT_EQ(contents(file), "new");
    EXPECT_EQ(attribute(file, "user.origin"), "sundial");
    EXPECT_EQ(attribute(file, "system.posix_acl_access"), list);
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
}

// A list the folder would give a new file by default is not what the old file had.
TEST_F(OutputFile, AReplacedFileTakesNoAccessControlListFromItsFolder) {
    // The file is made before the folder gets its default list, so it has no list of its own. A
    // file created there later inherits one, as a temporary replacement would.
    const std::filesystem::path file = folder / "f.svg";
    std::ofstream(file) << "old";
    const std::string list = accessControlList(54321);
    if (::setxattr(folder.c_str(), "system.posix_acl_default", list.data(), list.size(), 0) != 0) {
        GTEST_SKIP() << "no access control lists here: " << std::strerror(errno);
    }
    EXPECT_EQ(writeOutput(file.string(), "new"), std::nullopt);
    EXPECT_EQ(attribute(file, "system.posix_acl_access"), std::nullopt);
}

TEST_F(OutputFile, ALinkIsFollowedAndStaysALink) {
    std::filesystem::create_directory(folder / "real");
    std::ofstream(folder / "real" / "chart.ops") << "old";
    // A relative target is resolved from the link's own folder, not from the working directory of
    // the test.
    std::filesystem::create_symlink("real/chart.ops", folder / "link.ops");
    EXPECT_EQ(writeOutput((folder / "link.ops").string(), "new"), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.ops"));
    EXPECT_EQ(contents(folder / "real" / "chart.ops"), "new");
    // The folder of the real file is the one to look in for leftovers, as well as the link's.
    EXPECT_EQ(namesIn(folder / "real"), std::vector<std::string>{"chart.ops"});
}

// As the kernel does, 40 links are followed one after another and the 41st is a loop.
TEST_F(OutputFile, AChainOfFortyLinksIsFollowedAndOneMoreIsALoop) {
    const struct {
        int links;
        std::optional<std::string> error;
    } cases[] = {{40, std::nullopt}, {41, "Too many levels of symbolic links"}};
    for (const auto& c : cases) {
        // The second case uses the names link0, link1 and so on again, and create_symlink throws
        // if one exists.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "chart.ops") << "old";
        // link0 -> link1 -> ... -> the file.
        for (int i = 0; i < c.links; ++i) {
            // The last link points to the file: with 40 links, link39 leads to chart.ops.
            const std::string next =
                i + 1 == c.links ? "chart.ops" : "link" + std::to_string(i + 1);
            std::filesystem::create_symlink(next, folder / ("link" + std::to_string(i)));
        }
        const std::string first = (folder / "link0").string();
        const auto failure = writeOutput(first, "new");
        if (c.error) {
            // The message names the path the caller gave, not the link at which following stopped.
            EXPECT_EQ(failure, "cannot write \"" + first + "\": " + *c.error) << c.links;
            EXPECT_EQ(contents(folder / "chart.ops"), "old") << c.links;
        } else {
            EXPECT_EQ(failure, std::nullopt) << c.links;
            EXPECT_EQ(contents(folder / "chart.ops"), "new") << c.links;
        }
        // The links and the one file, 41 or 42 names, and no temporary file.
        EXPECT_EQ(namesIn(folder).size(), static_cast<std::size_t>(c.links) + 1) << c.links;
    }
}

// A device cannot be replaced: it is written.
TEST_F(OutputFile, ADeviceIsWrittenNotReplaced) {
    EXPECT_EQ(writeOutput("/dev/null", "x"), std::nullopt);
    // Were the node replaced, which root could do, an ordinary file would stand here.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST_F(OutputFile, AFullDeviceIsAFailure) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    // /dev/full can be opened, but writing to it fails with ENOSPC, so the error must be caught at
    // the write or later.
    const auto problem = writeOutput("/dev/full", std::string(1 << 16, 'x'));
    // Fatal, because the next line dereferences the message.
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("No space left on device"), std::string::npos) << *problem;
}

} // namespace
} // namespace nomogram
