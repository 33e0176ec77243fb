/*
 * Checks that writeOutput replaces a file byte for byte and otherwise returns a message with the
 * path and the system's reason, using a temporary folder made anew for each test.
 */
#include "app/command/output_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace nomogram {
namespace {

class OutputFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() /
                 ("nomogram-output-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static std::string contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
};

TEST_F(OutputFile, ReplacesTheFileWithTheBytes) {
    const std::string path = (folder / "chart.ops").string();
    // The temporary stream closes at the end of this statement, before writeOutput opens the file.
    // The old text has 26 bytes, so any left over after the new 10 would show.
    std::ofstream(path) << "an older and longer chart\n";
    // The length is given because the text would otherwise end at its zero byte.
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

TEST_F(OutputFile, AFullDeviceIsAFailure) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    // Opening this device succeeds and writing to it fails, so the error must be noticed after the
    // open.
    const auto problem = writeOutput("/dev/full", std::string(1 << 16, 'x'));
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("No space left on device"), std::string::npos) << *problem;
}

} // namespace
} // namespace nomogram
