#include "frontend/dial_template_fields.h"
#include "web/dial_template_value.h"
#include "web/js_values.h"
#include "web/page_bytes.h"
#include "web/page_front_end.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <string>
#include <variant>

// The "Dial template..." dialog of the page: its choices, its fields read by the model, the
// template's files made as `nomogram dial` makes them.
namespace nomogram {
namespace {

using emscripten::val;

DialTemplateFields dialFieldsOf(const val& fields) {
    const auto text = [&](const char* name) { return fields[name].as<std::string>(); };
    return {text("kind"), text("latitude"), text("declination"), text("facing"),
            text("size"), text("paper"),    text("every"),       text("place")};
}

// What the dialog offers: the kinds (name, title, whether each reads the declination and the
// facing), the papers, facings and line steps.
val dialTemplateChoices() {
    val choices = val::object();
    choices.set("kinds", arrayOf(dialKinds(), [](const DialKindEntry& entry) {
                    val kind = val::object();
                    kind.set("name", std::string(entry.name));
                    kind.set("title", std::string(entry.title));
                    kind.set("readsDeclination", readsDeclination(entry.kind));
                    kind.set("readsFacing", readsFacing(entry.kind));
                    return kind;
                }));
    choices.set("papers", arrayOf(papers(), [](const PaperEntry& entry) {
                    return val(std::string(entry.name));
                }));
    choices.set("facings",
                textArray(std::array{facingName(Facing::East), facingName(Facing::West)}));
    choices.set("every", arrayOf(kLineSteps, [](int minutes) { return val(minutes); }));
    return choices;
}

// The template of the fields in `format` ("svg" or "pdf"): { bytes, fileName }, or { error }.
// A template made is the one the action starts from next time.
val dialTemplateOf(const val& fields, const std::string& format) {
    val result = val::object();
    std::variant<DialDesign, std::string> read = dialDesignOf(dialFieldsOf(fields));
    if (const auto* problem = std::get_if<std::string>(&read)) {
        result.set("error", *problem);
        return result;
    }
    const DialDesign& design = std::get<DialDesign>(read);
    const auto file = dialTemplateFile(design, format == "pdf" ? DialFormat::Pdf : DialFormat::Svg);
    if (const auto* problem = std::get_if<std::string>(&file)) {
        result.set("error", *problem);
        return result;
    }
    pageFrontEnd().frontEnd.rememberDialDesign(design);
    const DialTemplateFile& made = std::get<DialTemplateFile>(file);
    result.set("bytes", bytesOf(made.bytes));
    result.set("fileName", made.fileName);
    return result;
}

} // namespace
} // namespace nomogram

EMSCRIPTEN_BINDINGS(nomogram_dial_template) {
    emscripten::function("dialTemplateChoices", &nomogram::dialTemplateChoices);
    emscripten::function("dialTemplate", &nomogram::dialTemplateOf);
}
