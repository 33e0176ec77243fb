#pragma once

#include "dial/dial_format.h"
#include "dial/dial_template.h"

#include <string>
#include <string_view>
#include <variant>

namespace nomogram {

// The "Dial template..." dialog's fields as texts, as the window and the page show them and as
// `nomogram dial` takes them: the kind's and the paper's names as the command line spells them,
// the numbers in the user's decimals, an empty size for the largest that fits the paper.
struct DialTemplateFields {
    std::string kind;
    std::string latitude;
    std::string declination;
    std::string facing;
    std::string size;
    std::string paper;
    std::string every;
    std::string place;

    bool operator==(const DialTemplateFields&) const = default;
};

// The dialog's texts, the same in the window and the page.
struct DialTemplateCaptions {
    std::string_view title;
    std::string_view kind;
    std::string_view latitude;
    std::string_view declination;
    std::string_view facing;
    std::string_view size;
    // Shown in the empty size field.
    std::string_view sizePlaceholder;
    std::string_view paper;
    std::string_view every;
    std::string_view place;
    std::string_view hourLine;
    std::string_view layEdge;
    std::string_view preview;
    std::string_view previewHint;
};
inline constexpr DialTemplateCaptions kDialTemplateCaptions{
    "Dial template",
    "Dial",
    "Latitude (°, north +)",
    "Wall declination (°, west +)",
    "Wall facing",
    "Size (mm)",
    "largest that fits",
    "Paper",
    "Hour lines every",
    "Place",
    "Hour line",
    "Lay the edge on the chart",
    "Preview of the template",
    "Click an hour line to lay the straight edge on its chart.",
};
// A choice of the "Hour lines every" list: "15 minutes".
std::string lineStepCaption(int minutes);

// "east" and "west", as --facing takes them.
std::string_view facingName(Facing facing);

DialTemplateFields dialTemplateFields(const DialDesign& design);
// The template the fields ask for, or what is wrong with them ("The latitude must be a decimal
// number such as 40, 3.5 or -2."). A field the kind does not read (a declination but for a
// declining dial, a facing but for a meridian one) is not read.
std::variant<DialDesign, std::string> dialDesignOf(const DialTemplateFields& fields);

// Whether the kind reads the declination field, and the facing one.
bool readsDeclination(DialKind kind);
bool readsFacing(DialKind kind);

// A template's file: the bytes `nomogram dial` writes for the same template, and a name to offer.
struct DialTemplateFile {
    std::string bytes;
    std::string fileName;
};
// "horizontal-dial.svg".
std::string dialTemplateFileName(DialKind kind, DialFormat format);
// The file, or why no template can be drawn for the design.
std::variant<DialTemplateFile, std::string> dialTemplateFile(const DialDesign& design,
                                                             DialFormat format);

} // namespace nomogram
