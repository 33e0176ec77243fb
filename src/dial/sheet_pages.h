#pragma once

#include "dial/dial_template.h"

namespace nomogram {

// How many pages of its paper a template's sheet takes: a sheet larger than the paper is printed
// in rows from the top, columns from the left, the page in row r and column c showing the part of
// the sheet from (c × the paper's width, r × its height) mm.
struct SheetPages {
    int rows;
    int columns;
};
SheetPages sheetPages(const DialTemplate& dial);

} // namespace nomogram
