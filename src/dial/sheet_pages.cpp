#include "dial/sheet_pages.h"

#include "dial/paper.h"

namespace nomogram {
namespace {

// How many pages of `page` mm it takes to cover `sheet` mm.
int pagesAcross(Extended sheet, Extended page) {
    int count = 1;
    // A hundredth of a millimetre over is the rounding of the paper's size in points.
    while (page * count + 0.01_ext < sheet) {
        ++count;
    }
    return count;
}

} // namespace

SheetPages sheetPages(const DialTemplate& dial) {
    const PaperEntry& paper = paperEntry(dial.paper);
    return {pagesAcross(dial.height, paper.height), pagesAcross(dial.width, paper.width)};
}

} // namespace nomogram
