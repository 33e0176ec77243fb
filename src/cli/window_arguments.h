#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace nomogram {

// The usage error of the arguments of the window: it takes the options of its toolkit (-style
// NAME, -platform NAME, -reverse, ...), which the toolkit takes out itself, and one address to
// open ("hdial&edge=40,3", or a whole page address with it after a '#'), which must read without
// a problem. Told before any display is looked for, so a wrong argument is a usage error with a
// display or without.
std::optional<std::string> windowArgumentsError(std::span<const std::string_view> args);

// "option "--help" takes no value" for --help=..., -h=... and --version=...; nothing for any
// other argument.
std::optional<std::string> flagValueError(std::string_view arg);

} // namespace nomogram
