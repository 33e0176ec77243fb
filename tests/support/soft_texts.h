#pragma once

#include <optional>
#include <string>
#include <string_view>

// The texts of numbers computed in the software extended type, built apart from the rest (with
// the elementary functions), for comparison with the hardware type's texts.
namespace soft_texts {

std::string exactValueText(long double v);
std::string valueText(long double v);
std::string formatFixed(long double v, int decimals);
std::optional<long double> readFixed(std::string_view text);

} // namespace soft_texts
