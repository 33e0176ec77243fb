#pragma once

#include <string>
#include <string_view>

namespace nomogram {

// Floating-point numbers to text and back, with a point whatever the locale. Every conversion
// of a floating type in the program goes through these, so that a standard library without the
// floating-point <charconv> (the WebAssembly build's) gives the same digits: printf and strtod
// round correctly, as <charconv> does.

// The shortest text that reads back as `v`, in fixed or scientific notation, whichever is shorter
// (fixed on a tie): "32.73243567842548", "1e-05".
std::string shortestText(double v);

// The fewest decimals in fixed notation that read back as `v`: "50.0000001", "3".
std::string shortestFixedText(long double v);

// `v` rounded to exactly `decimals` decimals in fixed notation: "12.500".
std::string fixedText(double v, int decimals);

// The same conversions built on printf and strtod, what the functions above are where the standard
// library has no floating-point <charconv>; compiled everywhere so that they are tested against it.
namespace printf_text {
std::string shortestText(double v);
std::string shortestFixedText(long double v);
std::string fixedText(double v, int decimals);
} // namespace printf_text

} // namespace nomogram
