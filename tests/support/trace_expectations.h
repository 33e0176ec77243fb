#pragma once

#include "support/chart_run.h"
#include "support/straight_edge.h"
#include "support/trace_lines.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace nomogram::testing {

// Where each scale's graduations run: first and last value, and how many there are.
struct ScaleSpan {
    ScaleRole role;
    long double first;
    long double last;
    std::size_t count;
};

inline void expectScaleSpans(const ChartMarks& marks, std::initializer_list<ScaleSpan> spans) {
    for (const ScaleSpan& span : spans) {
        const auto& scale = graduationsOf(marks, span.role);
        ASSERT_EQ(scale.size(), span.count);
        EXPECT_EQ(scale.front().value, span.first);
        EXPECT_EQ(scale.back().value, span.last);
    }
}

// A chart drawn with yDisp 0 and moduli of the opposite sign has each tick and axis point
// mirrored about the zero row, with the same operations in the same order.
inline void expectMirrored(const ChartRun& run, const ChartRun& mirror, std::int32_t zeroRow) {
    ASSERT_FALSE(run.failure);
    ASSERT_FALSE(mirror.failure);
    const auto lines = run.lines();
    const auto mirrored = mirror.lines();
    ASSERT_EQ(lines.size(), mirrored.size());
    for (std::size_t i = kPrologueLineCount; i < lines.size(); ++i) {
        const TraceOp a = parseOp(lines[i]);
        const TraceOp b = parseOp(mirrored[i]);
        ASSERT_EQ(a.name, b.name) << "line " << i;
        if (a.name == "MoveTo" || a.name == "LineTo") {
            EXPECT_EQ(b.x, a.x) << lines[i];
            EXPECT_EQ(b.y - zeroRow, zeroRow - a.y) << lines[i] << " / " << mirrored[i];
        }
    }
}

// A chart that failed with `message` after drawing `drawn` lines, the prologue first when it got
// that far, and showed the error last.
inline void expectFailure(const ChartRun& run, const std::string& message,
                          const std::vector<std::string>& prologue, std::size_t drawn) {
    EXPECT_EQ(run.failure, message);
    const auto lines = run.lines();
    ASSERT_EQ(lines.size(), drawn + 1);
    EXPECT_EQ(lines.back(), "Error " + quotedText(message));
    if (drawn > 0) {
        ASSERT_GE(drawn, prologue.size());
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + prologue.size()),
                  prologue);
    }
}

} // namespace nomogram::testing
