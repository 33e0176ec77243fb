#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nomogram {

// Columns a text takes on a terminal: one for each character of its UTF-8 ("°" is two bytes).
std::size_t columnsOf(std::string_view text);

// Rows of cells as lines of aligned columns, each column two blanks wider than its widest cell,
// with no blanks at the end of a line.
std::string alignedColumns(const std::vector<std::vector<std::string>>& rows);

} // namespace nomogram
