/*
 * Translates between a dial design and the texts its dialog and command line use, and turns a
 * finished design into the bytes and name of a file. One direction writes a design out as texts;
 * the other reads the texts back in a fixed order and stops at the first that does not fit,
 * returning a sentence in place of the design. The functions keep no state, so a caller may use
 * them in any order.
 */
#include "frontend/dial_template_fields.h"

#include "reading/value_text.h"
#include "text/ascii_case.h"
#include "text/decimal_reading.h"

#include <algorithm>

namespace nomogram {
namespace {

std::string dialDecimalProblem(std::string_view what) {
    return "The " + std::string(what) + " must be a decimal number such as 40, 3.5 or -2.";
}

} // namespace

std::string lineStepCaption(int minutes) {
    return std::to_string(minutes) + " minutes";
}

std::string_view facingName(Facing facing) {
    return facing == Facing::East ? "east" : "west";
}

bool readsDeclination(DialKind kind) {
    return kind == DialKind::Declining;
}

bool readsFacing(DialKind kind) {
    return kind == DialKind::Meridian;
}

// An unset size becomes an empty text, which dialDesignOf reads back as unset. Declination and
// facing are written for every kind, even one that reads neither.
DialTemplateFields dialTemplateFields(const DialDesign& design) {
    return {
        .kind = std::string(dialKind(design.site.kind).name),
        .latitude = exactValueText(design.site.latitude),
        .declination = exactValueText(design.site.declination),
        .facing = std::string(facingName(design.site.facing)),
        .size = design.size ? exactValueText(*design.size) : std::string(),
        .paper = std::string(paperEntry(design.paper).name),
        .every = std::to_string(design.every),
        .place = design.place,
    };
}

std::variant<DialDesign, std::string> dialDesignOf(const DialTemplateFields& fields) {
    DialDesign design;
    const std::optional<DialKind> kind = dialKindNamed(fields.kind);
    if (!kind) {
        return "There is no dial \"" + fields.kind + "\".";
    }
    // The kind is settled first because it decides which later fields are read. A field it skips
    // keeps DialDesign's own default, so stray text in the declination does not stop a horizontal
    // dial.
    design.site.kind = *kind;
    const std::optional<Extended> latitude = parseDecimal(fields.latitude);
    if (!latitude) {
        return dialDecimalProblem("latitude");
    }
    design.site.latitude = *latitude;
    if (readsDeclination(*kind)) {
        const std::optional<Extended> declination = parseDecimal(fields.declination);
        if (!declination) {
            return dialDecimalProblem("declination");
        }
        design.site.declination = *declination;
    }
    if (readsFacing(*kind)) {
        if (!sameIgnoringCase(fields.facing, "east") && !sameIgnoringCase(fields.facing, "west")) {
            return std::string("The wall faces east or west.");
        }
        // The check above let through only the two words, in any case of letters, so whatever is
        // not "east" here is "west".
        design.site.facing = sameIgnoringCase(fields.facing, "east") ? Facing::East : Facing::West;
    }
    // Empty is a valid answer and leaves the size unset; only a text that is there but does not
    // parse is a problem.
    if (!fields.size.empty()) {
        design.size = parseDecimal(fields.size);
        if (!design.size) {
            return dialDecimalProblem("size");
        }
    }
    const std::optional<Paper> paper = paperNamed(fields.paper);
    if (!paper) {
        return "There is no paper \"" + fields.paper + "\".";
    }
    design.paper = *paper;
    // Compares texts, not numbers: a step of 15 is matched by "15" but not by "015", "15.0" or "
    // 15".
    const auto step = std::find_if(kLineSteps.begin(), kLineSteps.end(), [&](int minutes) {
        return fields.every == std::to_string(minutes);
    });
    if (step == kLineSteps.end()) {
        return std::string("The hour lines are every 60, 30, 20, 15 or 10 minutes.");
    }
    design.every = *step;
    design.place = fields.place;
    return design;
}

std::string dialTemplateFileName(DialKind kind, DialFormat format) {
    return std::string(dialKind(kind).name) + "-dial." + std::string(dialFormat(format).extension);
}

std::variant<DialTemplateFile, std::string> dialTemplateFile(const DialDesign& design,
                                                             DialFormat format) {
    std::variant<DialTemplate, std::string> made = makeDialTemplate(design);
    // A problem is passed on unchanged, so the std::get below is reached only when a template was
    // made.
    if (auto* problem = std::get_if<std::string>(&made)) {
        return std::move(*problem);
    }
    return DialTemplateFile{dialFormat(format).write(std::get<DialTemplate>(made)),
                            dialTemplateFileName(design.site.kind, format)};
}

} // namespace nomogram
