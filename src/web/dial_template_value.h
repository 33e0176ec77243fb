#pragma once

#include "dial/dial_template.h"

#include <emscripten/val.h>

namespace nomogram {

// The dialog's fields for a template, as an object of texts { kind, latitude, declination, facing,
// size, paper, every, place }: what the page's "Dial template..." dialog shows and hands back.
emscripten::val dialTemplateFieldsValue(const DialDesign& design);

} // namespace nomogram
