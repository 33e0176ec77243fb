#pragma once

#include "support/chart_run.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace nomogram::testing {

// The prologue's lines come first in every trace of a chart that got past its set-up.
inline constexpr std::size_t kPrologueLineCount = 12;

// Whether `expected` appears as consecutive lines of the trace.
inline bool hasSequence(const std::vector<std::string>& lines,
                        const std::vector<std::string>& expected) {
    return !std::ranges::search(lines, expected).empty();
}

// Whether a tick from `moveTo` to `lineTo` is drawn with no label after it.
inline bool hasUnlabelledTick(const std::vector<std::string>& lines, const std::string& moveTo,
                              const std::string& lineTo) {
    const auto at = std::ranges::search(lines, std::vector<std::string>{moveTo, lineTo});
    return at.begin() != lines.end() &&
           (at.end() == lines.end() || !at.end()->starts_with("TextOut"));
}

// The texts drawn with their left edge at x, in drawing order, without their quotes.
inline std::vector<std::string> textsAt(const std::vector<std::string>& lines, std::int32_t x) {
    std::vector<std::string> texts;
    const std::string prefix = "TextOut " + std::to_string(x) + " ";
    for (const std::string& line : lines) {
        if (line.starts_with(prefix)) {
            const std::size_t open = line.find('"');
            texts.push_back(line.substr(open + 1, line.size() - open - 2));
        }
    }
    return texts;
}

// How many lines begin with `prefix`.
inline long countStarting(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::ranges::count_if(lines,
                                 [&prefix](const std::string& l) { return l.starts_with(prefix); });
}

// The operation of a trace line and its first two numbers, where it has them.
struct TraceOp {
    std::string name;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

inline TraceOp parseOp(const std::string& line) {
    std::istringstream stream(line);
    TraceOp op;
    stream >> op.name >> op.x >> op.y;
    return op;
}

// What a chart drew after its prologue.
inline std::vector<std::string> scaleLines(const ChartRun& run) {
    const std::vector<std::string> lines = run.lines();
    return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(kPrologueLineCount, lines.size())),
            lines.end()};
}

// The lines with the row of every MoveTo, LineTo and TextOut passed through `row`.
inline std::vector<std::string> withRows(const std::vector<std::string>& lines,
                                         const std::function<long long(long long)>& row) {
    std::vector<std::string> result;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string op;
        long long x = 0;
        long long y = 0;
        in >> op >> x >> y;
        if (op != "MoveTo" && op != "LineTo" && op != "TextOut") {
            result.push_back(line);
            continue;
        }
        std::string rest;
        std::getline(in, rest);
        result.push_back(op + " " + std::to_string(x) + " " + std::to_string(row(y)) + rest);
    }
    return result;
}

} // namespace nomogram::testing
