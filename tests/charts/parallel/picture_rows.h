#pragma once

#include "support/chart_run.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace nomogram::testing {

inline constexpr std::size_t kPrologueLength = 12;

// What a chart drew after its prologue.
inline std::vector<std::string> scaleLines(const ChartRun& run) {
    const std::vector<std::string> lines = run.lines();
    return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(kPrologueLength, lines.size())),
            lines.end()};
}

// Only the MoveTo and LineTo lines.
inline std::vector<std::string> strokes(const std::vector<std::string>& lines) {
    std::vector<std::string> result;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(result), [](const std::string& l) {
        return l.starts_with("MoveTo ") || l.starts_with("LineTo ");
    });
    return result;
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

// The texts written with their left edge at x, in drawing order, in double quotes.
inline std::vector<std::string> textsAt(const std::vector<std::string>& lines, long long x) {
    std::vector<std::string> result;
    const std::string prefix = "TextOut " + std::to_string(x) + " ";
    for (const std::string& line : lines) {
        if (line.starts_with(prefix)) {
            result.push_back(line.substr(line.find('"')));
        }
    }
    return result;
}

// How many lines begin with `prefix`.
inline long countStarting(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::count_if(lines.begin(), lines.end(),
                         [&prefix](const std::string& l) { return l.starts_with(prefix); });
}

// Whether `group` appears in `lines` as consecutive lines.
inline bool hasRun(const std::vector<std::string>& lines, const std::vector<std::string>& group) {
    return std::search(lines.begin(), lines.end(), group.begin(), group.end()) != lines.end();
}

} // namespace nomogram::testing
