/*
 * Keeps the table that ties each template format to its name, extension, help text and writer, and
 * hands it out whole or one row at a time.
 */
#include "dial/dial_format.h"

#include "dial/dial_pdf.h"
#include "dial/dial_svg.h"
#include "output/format_table.h"

#include <array>

namespace nomogram {
namespace {

constexpr std::array<DialFormatEntry, 2> kDialFormats{{
    {DialFormat::Svg, "svg", "svg",
     "the sheet at true size in mm, one layer a colour: cut, etch, text", dialSvg},
    {DialFormat::Pdf, "pdf", "pdf",
     "pages of the paper at true scale, Helvetica text; a sheet larger\nthan the paper is "
     "spread over pages, in rows from the top",
     dialPdf},
}};
static_assert(listedInFormatOrder(kDialFormats));

} // namespace

std::span<const DialFormatEntry> dialFormats() {
    return kDialFormats;
}

// The enumerator is the index, so the rows must follow DialFormat's order: Pdf is 1, the second
// row.
const DialFormatEntry& dialFormat(DialFormat format) {
    return kDialFormats[static_cast<std::size_t>(format)];
}

} // namespace nomogram
