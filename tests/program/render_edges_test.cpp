#include "support/program_run.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace nomogram {
namespace {

using testing::runProgram;

// A coordinate that rounds to zero from below is written 0: the same chart gives the same bytes
// whichever side of zero the arithmetic came from.
TEST(RenderEdges, NoCoordinateIsMinusZero) {
    const auto run =
        runProgram({"render", "testType4", "--mRvalue", "25", "--vAngle", "45", "--format", "svg"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("L681 0M"), std::string::npos);
    std::smatch minusZero;
    EXPECT_FALSE(std::regex_search(run.out, minusZero, std::regex(R"(-0(?![.0-9]))")))
        << minusZero.position(0);
}

// A lone "-" stands for standard output after -o, and is no chart's name.
TEST(RenderEdges, ADashIsNoChart) {
    const auto run = runProgram({"render", "-"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.starts_with("nomogram: unknown chart \"-\"")) << run.err;
    EXPECT_EQ(run.out, "");
}

} // namespace
} // namespace nomogram
