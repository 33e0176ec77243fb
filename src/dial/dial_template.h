#pragma once

#include "dial/dial_drawing.h"
#include "dial/dial_site.h"
#include "dial/paper.h"

#include <array>
#include <optional>
#include <string>
#include <variant>

namespace nomogram {

// The steps --every takes, in minutes.
inline constexpr std::array<int, 5> kLineSteps{60, 30, 20, 15, 10};

// A template asked for.
struct DialDesign {
    DialSite site;
    // In mm, what the kind's --size means; nothing for the largest that fits the paper.
    std::optional<Extended> size;
    Paper paper = Paper::A4;
    int every = 60;
    // Written on the plate's sheet: the dial's place.
    std::string place;
};

// A template at true scale: one sheet of the paper, or a larger one where the size asked for does
// not fit it.
struct DialTemplate {
    Extended width;
    Extended height;
    Paper paper;
    Drawing drawing;
    // The documents' title, e.g. "Horizontal dial, latitude 40° N".
    std::string title;
};

// The least size a template draws, in mm: below it the labels crowd the lines.
inline const Extended kLeastDialSize = 10;

// The template, or why there is none (the site's problem, a size below the least).
std::variant<DialTemplate, std::string> makeDialTemplate(const DialDesign& design);

} // namespace nomogram
