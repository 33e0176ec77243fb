#include "frontend/sweep_table_view.h"
#include "web/page_front_end.h"
#include "web/sweep_table_value.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <variant>

// The table of the sweep again with the graduations the page's "Every graduation" asks for.
namespace nomogram {
namespace {

using emscripten::val;

// The table, or { error } saying why there is none.
val sweepTableOf(bool every) {
    const FrontEnd& frontEnd = pageFrontEnd().frontEnd;
    const auto& shown = frontEnd.shownChart();
    val result = val::object();
    if (!shown) {
        result.set("error", frontEnd.unavailableReason(ActionId::SweepTable).value_or(""));
        return result;
    }
    const auto view = sweepTableView(*shown, frontEnd.edge(),
                                     every ? SweptGraduations::Every : SweptGraduations::Labelled);
    if (const auto* why = std::get_if<std::string>(&view)) {
        result.set("error", *why);
        return result;
    }
    return sweepTableValue(std::get<SweepTableView>(view));
}

} // namespace
} // namespace nomogram

EMSCRIPTEN_BINDINGS(nomogram_sweep_table) {
    emscripten::function("sweepTable", &nomogram::sweepTableOf);
}
