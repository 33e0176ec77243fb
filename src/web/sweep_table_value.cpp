/*
 * Copies a sweep table view into a JavaScript object that no longer depends on the view.
 */
#include "web/sweep_table_value.h"

#include "web/js_values.h"
#include "web/page_bytes.h"

#include <string>
#include <vector>

namespace nomogram {

using emscripten::val;

val sweepTableValue(const SweepTableView& view) {
    val result = val::object();
    result.set("title", view.title);
    result.set("heading", view.heading);
    result.set("headings", textArray(view.headings));
    // Each row is itself a list of texts, so `textArray` converts it, giving an array of arrays.
    result.set("rows", arrayOf(view.rows, textArray<std::vector<std::string>>));
    result.set("copyText", view.copyText);
    result.set("csv", bytesOf(view.csv));
    result.set("csvFileName", view.csvFileName);
    result.set("every", view.graduations == SweptGraduations::Every);
    return result;
}

} // namespace nomogram
