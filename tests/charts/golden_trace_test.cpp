#include "support/chart_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace nomogram {
namespace {

namespace fs = std::filesystem;

const fs::path kGoldenTraces = fs::path(NOMOGRAM_FIXTURES) / "ops";
// Outside the sources, so that a failing run leaves nothing to commit by mistake.
const fs::path kActualTraces = NOMOGRAM_ACTUAL_TRACES;

std::optional<std::string> contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// Written beside the file and renamed into place, so that a reader never sees half a trace.
void writeTrace(const fs::path& file, const std::string& trace) {
    const fs::path partial = fs::path(file).concat(".partial");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << trace;
        out.close();
        ASSERT_TRUE(out) << "cannot write " << partial;
    }
    fs::rename(partial, file);
}

// Every chart still draws its default picture exactly as its trace in tests/fixtures/ops/ records
// it. A chart that draws otherwise, or has no trace recorded, leaves what it drew as
// NAME.ops.actual in the build's actual-traces folder, to compare or, after a deliberate change, to
// copy over the fixture. NOMOGRAM_UPDATE_GOLDEN=1 records the traces anew.
TEST(GoldenTrace, DefaultPicturesAreUnchanged) {
    const bool update = std::getenv("NOMOGRAM_UPDATE_GOLDEN") != nullptr;
    fs::create_directories(kActualTraces);
    for (const ChartEntry& chart : allCharts()) {
        const std::string name = std::string(chart.controlName) + ".ops";
        SCOPED_TRACE(name);
        const fs::path golden = kGoldenTraces / name;
        const fs::path actual = kActualTraces / (name + ".actual");
        const std::string trace = testing::runChartWith(chart).trace;
        if (update) {
            writeTrace(golden, trace);
        }
        const std::optional<std::string> recorded = contentsOf(golden);
        if (recorded == trace) {
            fs::remove(actual);
            continue;
        }
        writeTrace(actual, trace);
        if (recorded) {
            EXPECT_EQ(trace, *recorded) << "what the chart draws now is in " << actual;
        } else {
            ADD_FAILURE() << "no trace recorded in " << golden << "; what the chart draws is in "
                          << actual;
        }
    }
}

// A recorded trace that no chart draws would never be compared; nor may anything else land there.
TEST(GoldenTrace, EveryRecordedTraceIsOfAChart) {
    for (const fs::directory_entry& entry : fs::directory_iterator(kGoldenTraces)) {
        const fs::path file = entry.path().filename();
        EXPECT_EQ(file.extension().string(), ".ops") << file;
        EXPECT_NE(findChart(file.stem().string()), nullptr) << file;
    }
}

} // namespace
} // namespace nomogram
