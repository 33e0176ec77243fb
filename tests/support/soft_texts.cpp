// Compiled with NOMOGRAM_SOFT_EXTENDED and the project's namespace renamed, so that the software
// type's texts live beside the hardware's in one test program.
#include "support/soft_texts.h"

#include "reading/value_text.h"
#include "text/decimal_reading.h"
#include "text/format_fixed.h"

#ifndef NOMOGRAM_EXTENDED_IS_SOFT
#error "the software type's texts are built with NOMOGRAM_SOFT_EXTENDED"
#endif

namespace soft_texts {

using nomogram::Extended;

std::string exactValueText(long double v) {
    return nomogram::exactValueText(Extended(v));
}

std::string valueText(long double v) {
    return nomogram::valueText(Extended(v));
}

std::string formatFixed(long double v, int decimals) {
    return nomogram::formatFixed(Extended(v), decimals);
}

std::optional<long double> readFixed(std::string_view text) {
    const std::optional<Extended> value = nomogram::readFixed(text);
    if (!value) {
        return std::nullopt;
    }
    return nomogram::toLongDouble(*value);
}

} // namespace soft_texts
