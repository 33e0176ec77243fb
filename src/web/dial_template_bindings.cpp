#include "dial/paper.h"
#include "dial/sheet_pages.h"
#include "frontend/dial_template_fields.h"
#include "frontend/hour_line_edge.h"
#include "web/dial_template_value.h"
#include "web/js_values.h"
#include "web/page_bytes.h"
#include "web/page_front_end.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <optional>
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

// The dialog's texts, by the names the model gives them.
val dialTemplateCaptions() {
    const DialTemplateCaptions& texts = kDialTemplateCaptions;
    val captions = val::object();
    const auto set = [&captions](const char* name, std::string_view text) {
        captions.set(name, std::string(text));
    };
    set("title", texts.title);
    set("kind", texts.kind);
    set("latitude", texts.latitude);
    set("declination", texts.declination);
    set("facing", texts.facing);
    set("size", texts.size);
    set("sizePlaceholder", texts.sizePlaceholder);
    set("paper", texts.paper);
    set("every", texts.every);
    set("place", texts.place);
    set("hourLine", texts.hourLine);
    set("layEdge", texts.layEdge);
    set("preview", texts.preview);
    set("previewHint", texts.previewHint);
    return captions;
}

// What the dialog offers: its texts, the kinds (name, title, whether each reads the declination
// and the facing), the papers, facings and line steps (minutes and caption).
val dialTemplateChoices() {
    val choices = val::object();
    choices.set("captions", dialTemplateCaptions());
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
    choices.set("every", arrayOf(kLineSteps, [](int minutes) {
                    val step = val::object();
                    step.set("minutes", minutes);
                    step.set("caption", lineStepCaption(minutes));
                    return step;
                }));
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

// The design and the template of the fields, where they make one.
struct DesignAndTemplate {
    DialDesign design;
    DialTemplate dial;
};

std::optional<DesignAndTemplate> designAndTemplateOf(const val& fields) {
    std::variant<DialDesign, std::string> read = dialDesignOf(dialFieldsOf(fields));
    auto* design = std::get_if<DialDesign>(&read);
    if (design == nullptr) {
        return std::nullopt;
    }
    auto made = makeDialTemplate(*design);
    auto* dial = std::get_if<DialTemplate>(&made);
    if (dial == nullptr) {
        return std::nullopt;
    }
    return DesignAndTemplate{std::move(*design), std::move(*dial)};
}

// The pages of paper the fields' template is printed on: { paperWidth, paperHeight } in mm and
// { rows, columns } of pages, as the PDF pages it; null without a template.
val dialTemplatePages(const val& fields) {
    const std::optional<DesignAndTemplate> made = designAndTemplateOf(fields);
    if (!made) {
        return val::null();
    }
    const PaperEntry& paper = paperEntry(made->dial.paper);
    const SheetPages pages = sheetPages(made->dial);
    val result = val::object();
    result.set("paperWidth", static_cast<double>(paper.width));
    result.set("paperHeight", static_cast<double>(paper.height));
    result.set("rows", pages.rows);
    result.set("columns", pages.columns);
    return result;
}

// The hour lines of the fields' template, [{ minutes, time }], in the order of the day; none
// without a template.
val dialHourLines(const val& fields) {
    const std::optional<DesignAndTemplate> made = designAndTemplateOf(fields);
    if (!made) {
        return val::array();
    }
    return arrayOf(templateHourLines(made->dial), [](const TemplateHourLine& line) {
        val entry = val::object();
        entry.set("minutes", line.minutes);
        entry.set("time", line.time);
        return entry;
    });
}

// The minutes of the hour line a click at (x, y) mm of the sheet chose, or null.
val dialHourLineAt(const val& fields, double x, double y) {
    const std::optional<DesignAndTemplate> made = designAndTemplateOf(fields);
    const std::optional<int> minutes =
        made ? hourLineAt(made->dial, Spot{Extended(x), Extended(y)}, kHourLineReach)
             : std::nullopt;
    return minutes ? val(*minutes) : val::null();
}

// The straight edge of the line `minutes` from noon: { address, note }, the address the page
// opens (without '#'), or null where no chart's scales reach the line.
val dialHourLineEdge(const val& fields, int minutes) {
    val result = val::object();
    const std::optional<DesignAndTemplate> made = designAndTemplateOf(fields);
    if (!made) {
        result.set("address", val::null());
        result.set("note", std::string());
        return result;
    }
    const HourLineEdge edge = hourLineEdge(made->design, minutes);
    result.set("address", edge.address ? val(addressText(*edge.address)) : val::null());
    result.set("note", edge.note);
    return result;
}

} // namespace
} // namespace nomogram

EMSCRIPTEN_BINDINGS(nomogram_dial_template) {
    emscripten::function("dialTemplateChoices", &nomogram::dialTemplateChoices);
    emscripten::function("dialTemplate", &nomogram::dialTemplateOf);
    emscripten::function("dialTemplatePages", &nomogram::dialTemplatePages);
    emscripten::function("dialHourLines", &nomogram::dialHourLines);
    emscripten::function("dialHourLineAt", &nomogram::dialHourLineAt);
    emscripten::function("dialHourLineEdge", &nomogram::dialHourLineEdge);
}
