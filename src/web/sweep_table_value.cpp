#include "web/sweep_table_value.h"

#include "web/page_bytes.h"

#include <string>

namespace nomogram {
namespace {

using emscripten::val;

val textArray(const auto& texts) {
    val array = val::array();
    for (const auto& text : texts) {
        array.call<void>("push", val(std::string(text)));
    }
    return array;
}

} // namespace

val sweepTableValue(const SweepTableView& view) {
    val result = val::object();
    result.set("title", view.title);
    result.set("heading", view.heading);
    result.set("headings", textArray(view.headings));
    val rows = val::array();
    for (const std::vector<std::string>& cells : view.rows) {
        rows.call<void>("push", textArray(cells));
    }
    result.set("rows", rows);
    result.set("copyText", view.copyText);
    result.set("csv", bytesOf(view.csv));
    result.set("csvFileName", view.csvFileName);
    result.set("every", view.graduations == SweptGraduations::Every);
    return result;
}

} // namespace nomogram
