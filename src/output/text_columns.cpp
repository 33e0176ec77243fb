/*
 * Measures and pads UTF-8 cells in two passes: the first finds each column's widest cell, the
 * second writes the lines to those widths.
 */
#include "output/text_columns.h"

#include <algorithm>

namespace nomogram {

std::size_t columnsOf(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: "°" is C2 B0, so
        // only C2 counts.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string alignedColumns(const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], columnsOf(row[i]));
        }
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size()) {
                // A cell of 3 columns where the widest takes 5 gets 5 + 2 - 3 = 4 blanks.
                line += std::string(widths[i] + 2 - columnsOf(row[i]), ' ');
            }
        }
        // For a line of blanks alone, npos + 1 wraps to 0 and the whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

} // namespace nomogram
