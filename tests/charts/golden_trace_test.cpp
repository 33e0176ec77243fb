#include "support/chart_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace nomogram {
namespace {

// Every chart with a recorded trace of its default picture in tests/fixtures/ops/ must still
// draw exactly that. NOMOGRAM_UPDATE_GOLDEN=1 records the traces anew, for a deliberate change.
TEST(GoldenTrace, DefaultPicturesAreUnchanged) {
    const bool update = std::getenv("NOMOGRAM_UPDATE_GOLDEN") != nullptr;
    int compared = 0;
    for (const ChartEntry& chart : allCharts()) {
        const std::filesystem::path file = std::filesystem::path(NOMOGRAM_FIXTURES) / "ops" /
                                           (std::string(chart.controlName) + ".ops");
        const std::string trace = testing::runChartWith(chart.handler).trace;
        if (update && !trace.empty()) {
            std::ofstream(file) << trace;
        }
        if (!std::filesystem::exists(file)) {
            continue;
        }
        std::ifstream in(file);
        std::stringstream golden;
        golden << in.rdbuf();
        EXPECT_EQ(trace, golden.str()) << chart.controlName;
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

} // namespace
} // namespace nomogram
