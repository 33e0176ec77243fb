#include "output/number_text.h"

#include <array>
#include <charconv>
#include <limits>

namespace nomogram {

std::optional<std::string> roundTripText(Extended v) {
    // Checked before narrowing: an extended value beyond the range of double has no double to be.
    if (!extendedIsFinite(v) || extendedFabs(v) > std::numeric_limits<double>::max()) {
        return std::nullopt;
    }
    const auto shown = static_cast<double>(v);
    // The longest shortest form of a double, "-2.2250738585072014e-308", takes 24 characters.
    std::array<char, 32> text{};
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), shown == 0 ? 0.0 : shown);
    if (error != std::errc()) {
        return std::nullopt;
    }
    return std::string(text.data(), end);
}

} // namespace nomogram
