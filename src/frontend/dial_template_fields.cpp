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

std::string_view facingName(Facing facing) {
    return facing == Facing::East ? "east" : "west";
}

bool readsDeclination(DialKind kind) {
    return kind == DialKind::Declining;
}

bool readsFacing(DialKind kind) {
    return kind == DialKind::Meridian;
}

DialTemplateFields dialTemplateFields(const DialSpec& spec) {
    return {
        .kind = std::string(dialKind(spec.site.kind).name),
        .latitude = exactValueText(spec.site.latitude),
        .declination = exactValueText(spec.site.declination),
        .facing = std::string(facingName(spec.site.facing)),
        .size = spec.size ? exactValueText(*spec.size) : std::string(),
        .paper = std::string(paperEntry(spec.paper).name),
        .every = std::to_string(spec.every),
        .place = spec.place,
    };
}

std::variant<DialSpec, std::string> dialSpecOf(const DialTemplateFields& fields) {
    DialSpec spec;
    const std::optional<DialKind> kind = dialKindNamed(fields.kind);
    if (!kind) {
        return "There is no dial \"" + fields.kind + "\".";
    }
    spec.site.kind = *kind;
    const std::optional<Extended> latitude = parseDecimal(fields.latitude);
    if (!latitude) {
        return dialDecimalProblem("latitude");
    }
    spec.site.latitude = *latitude;
    if (readsDeclination(*kind)) {
        const std::optional<Extended> declination = parseDecimal(fields.declination);
        if (!declination) {
            return dialDecimalProblem("declination");
        }
        spec.site.declination = *declination;
    }
    if (readsFacing(*kind)) {
        if (!sameIgnoringCase(fields.facing, "east") && !sameIgnoringCase(fields.facing, "west")) {
            return std::string("The wall faces east or west.");
        }
        spec.site.facing = sameIgnoringCase(fields.facing, "east") ? Facing::East : Facing::West;
    }
    if (!fields.size.empty()) {
        spec.size = parseDecimal(fields.size);
        if (!spec.size) {
            return dialDecimalProblem("size");
        }
    }
    const std::optional<Paper> paper = paperNamed(fields.paper);
    if (!paper) {
        return "There is no paper \"" + fields.paper + "\".";
    }
    spec.paper = *paper;
    const auto step = std::find_if(kLineSteps.begin(), kLineSteps.end(), [&](int minutes) {
        return fields.every == std::to_string(minutes);
    });
    if (step == kLineSteps.end()) {
        return std::string("The hour lines are every 60, 30, 20, 15 or 10 minutes.");
    }
    spec.every = *step;
    spec.place = fields.place;
    return spec;
}

std::string dialTemplateFileName(DialKind kind, DialFormat format) {
    return std::string(dialKind(kind).name) + "-dial." + std::string(dialFormat(format).extension);
}

std::variant<DialTemplateFile, std::string> dialTemplateFile(const DialSpec& spec,
                                                             DialFormat format) {
    std::variant<DialTemplate, std::string> made = makeDialTemplate(spec);
    if (auto* problem = std::get_if<std::string>(&made)) {
        return std::move(*problem);
    }
    return DialTemplateFile{dialFormat(format).write(std::get<DialTemplate>(made)),
                            dialTemplateFileName(spec.site.kind, format)};
}

} // namespace nomogram
