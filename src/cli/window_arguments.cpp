/*
 * Checks the window's command line without acting on it, and gives the text of the first problem
 * found. One pass from left to right tries each argument as a help or version flag with a value,
 * then as an address, then as an option of the toolkit; what fits none of these is reported as
 * unknown. The value that follows a toolkit option is stepped over unchecked.
 */
#include "cli/window_arguments.h"

#include "cli/chart_arguments.h"
#include "frontend/address.h"
#include "text/text_escaping.h"

#include <algorithm>
#include <array>

namespace nomogram {
namespace {

// The toolkit's own options, written with one dash or two.
constexpr std::array<std::string_view, 16> kToolkitOptionsWithValue{"platform",
                                                                    "platformpluginpath",
                                                                    "platformtheme",
                                                                    "plugin",
                                                                    "qwindowgeometry",
                                                                    "qwindowicon",
                                                                    "qwindowtitle",
                                                                    "geometry",
                                                                    "title",
                                                                    "icon",
                                                                    "session",
                                                                    "display",
                                                                    "name",
                                                                    "visual",
                                                                    "style",
                                                                    "stylesheet"};
// Compared as prefixes with the '=' included: "-style=fusion" is complete in one argument, while
// "-style fusion" is matched by the list above and takes the next argument too.
constexpr std::array<std::string_view, 3> kToolkitOptionsWithJoinedValue{
    "style=", "stylesheet=", "qmljsdebugger="};
constexpr std::array<std::string_view, 7> kToolkitFlags{
    "reverse", "widgetcount", "testability", "dograb", "nograb", "qdevel", "qdebug"};

// The option's name without its dashes; nothing when the argument is no option of the toolkit's
// form.
std::optional<std::string_view> toolkitName(std::string_view arg) {
    if (!arg.starts_with('-')) {
        return std::nullopt;
    }
    // Both "-style" and "--style" become "style". What is left of "-" and "--" is empty, and
    // "---style" still begins with a dash, so these three give nothing.
    arg.remove_prefix(arg.starts_with("--") ? 2 : 1);
    if (arg.empty() || arg.starts_with('-')) {
        return std::nullopt;
    }
    return arg;
}

} // namespace

std::optional<std::string> flagValueError(std::string_view arg) {
    for (const std::string_view flag : {"--help", "-h", "--version"}) {
        // The size test guards the index after it, as a bare "--help" has no character there.
        // Looking for the '=' right after the flag keeps "--helpful" from matching.
        if (arg.starts_with(flag) && arg.size() > flag.size() && arg[flag.size()] == '=') {
            return "option " + quotedText(flag) + " takes no value";
        }
    }
    return std::nullopt;
}

std::optional<std::string> windowArgumentsError(std::span<const std::string_view> args) {
    bool addressGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (auto error = flagValueError(args[i])) {
            return error;
        }
        // The dash is tested first, so an option is never read as an address, even if its text
        // resembles one.
        if (!args[i].starts_with('-') && looksLikeAddress(args[i])) {
            // A second address is refused before it is read, so its own problems are not told.
            if (addressGiven) {
                return std::string("the window opens one address at a time");
            }
            addressGiven = true;
            if (const AddressReading reading = readAddress(args[i]); !reading.problems.empty()) {
                return addressProblems(reading.problems);
            }
            continue;
        }
        const std::optional<std::string_view> name = toolkitName(args[i]);
        // Generic because the lists differ in length and so in type. Without a name it matches
        // nothing, which sends a plain word that is no address on to the "unknown option" error.
        const auto named = [&name](const auto& names) {
            return name && std::find(names.begin(), names.end(), *name) != names.end();
        };
        const bool joined = name && std::any_of(kToolkitOptionsWithJoinedValue.begin(),
                                                kToolkitOptionsWithJoinedValue.end(),
                                                [&name](std::string_view prefix) {
                                                    return name->starts_with(prefix);
                                                });
        if (named(kToolkitFlags) || joined) {
            continue;
        }
        if (named(kToolkitOptionsWithValue)) {
            // Steps onto the value, and the loop then steps past it, so in "-title --help=x" the
            // second argument is not checked. When no argument follows, the option itself is the
            // last one, which is why args.back() names it.
            if (++i == args.size()) {
                return "option " + quotedText(args.back()) + " needs a value";
            }
            continue;
        }
        return "unknown option " + quotedText(args[i]);
    }
    return std::nullopt;
}

} // namespace nomogram
