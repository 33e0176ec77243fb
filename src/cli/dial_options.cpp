/*
 * Parses the dial command's arguments into a design, a format and an output path. The pass over
 * the arguments only gathers values and keeps the first error. The checks that need several
 * options together come afterwards: the kind must be present, then the options must suit it, then
 * format and file extension must agree. Last, defaults fill the gaps and the finished site is
 * checked as a whole.
 */
#include "cli/dial_options.h"

#include "cli/decimal_number.h"
#include "output/format_table.h"
#include "text/ascii_case.h"
#include "text/format_fixed.h"
#include "text/text_escaping.h"

#include <algorithm>
#include <array>

namespace nomogram {
namespace {

// Names are looked up here before a value is taken. A name added to this list also needs a branch
// in readOption, whose final return would otherwise read its value as an output path.
constexpr std::array<std::string_view, 10> kDialOptions{
    "--latitude", "--declination", "--facing", "--size", "--paper",
    "--every",    "--place",       "--format", "-o",     "--output"};

// What the arguments give, before they are checked against one another.
struct DialArguments {
    // Optionals keep "not given" apart from a given value, which kindProblem relies on:
    // "--declination 0" is still refused for a dial that is not declining.
    std::optional<DialKind> kind;
    std::optional<Extended> latitude;
    std::optional<Extended> declination;
    std::optional<Facing> facing;
    std::optional<Extended> size;
    std::optional<Paper> paper;
    std::optional<int> every;
    std::string place;
    std::optional<DialFormat> format;
    std::optional<std::string> output;
};

std::string kindNames() {
    return listOf(dialKinds(), &DialKindEntry::name);
}

// Compares text with each step written as a number, so only the exact spelling passes: "30" is
// taken, "030" and "30.0" are not.
std::optional<std::string> readEvery(std::string_view value, std::optional<int>& every) {
    for (const int step : kLineSteps) {
        if (value == std::to_string(step)) {
            every = step;
            return std::nullopt;
        }
    }
    return "option \"--every\" takes 60, 30, 20, 15 or 10 (minutes), not " + quotedText(value);
}

std::optional<std::string> readOption(std::string_view name, std::string_view value,
                                      DialArguments& given) {
    if (name == "--latitude") {
        return readDecimalOption(name, value, given.latitude);
    }
    if (name == "--declination") {
        return readDecimalOption(name, value, given.declination);
    }
    if (name == "--size") {
        return readDecimalOption(name, value, given.size);
    }
    if (name == "--facing") {
        if (sameIgnoringCase(value, "east") || sameIgnoringCase(value, "west")) {
            given.facing = sameIgnoringCase(value, "east") ? Facing::East : Facing::West;
            return std::nullopt;
        }
        return "option \"--facing\" takes east or west, not " + quotedText(value);
    }
    if (name == "--paper") {
        // An unknown name leaves the paper empty, and that emptiness is what selects the error.
        given.paper = paperNamed(value);
        return given.paper ? std::nullopt
                           : std::optional("unknown paper " + quotedText(value) + " (" +
                                           listOf(papers(), &PaperEntry::name) + ")");
    }
    if (name == "--every") {
        return readEvery(value, given.every);
    }
    if (name == "--place") {
        given.place = std::string(value);
        return std::nullopt;
    }
    if (name == "--format") {
        const DialFormatEntry* entry = entryNamed(dialFormats(), value);
        if (entry == nullptr) {
            return "unknown dial format " + quotedText(value) + " (" +
                   listOf(dialFormats(), &DialFormatEntry::name) + ")";
        }
        given.format = entry->format;
        return std::nullopt;
    }
    // The list of known options leaves just -o and --output for this line.
    return readOutputPath(name, value, given.output);
}

// The format --format names, else the output file's extension; SVG where neither does.
std::variant<DialFormat, UsageError> formatOf(const DialArguments& given) {
    // Null when there is no output file, as after "-o -", or when its extension names no dial
    // format. Neither case can contradict --format.
    const DialFormatEntry* named =
        given.output ? entryOfExtension(dialFormats(), *given.output) : nullptr;
    if (given.format && named && named->format != *given.format) {
        return UsageError{
            formatContradiction(dialFormat(*given.format).name, *given.output, named->name)};
    }
    if (given.format) {
        return *given.format;
    }
    return named ? named->format : DialFormat::Svg;
}

// The usage error of options that the kind does not take or lacks.
std::optional<std::string> kindProblem(const DialArguments& given) {
    // The caller must have made sure that a kind was given, since it is dereferenced without a
    // test.
    const DialKind kind = *given.kind;
    const std::string name(dialKind(kind).name);
    if (!given.latitude) {
        return "a " + name + " dial needs --latitude";
    }
    if (kind == DialKind::Declining && !given.declination) {
        return "a declining dial needs --declination (degrees from facing the equator, west "
               "positive)";
    }
    if (kind != DialKind::Declining && given.declination) {
        return "--declination is for a declining dial, not a " + name + " one";
    }
    if (kind == DialKind::Meridian && !given.facing) {
        return "a meridian dial needs --facing east or --facing west";
    }
    if (kind != DialKind::Meridian && given.facing) {
        return "--facing is for a meridian dial, not a " + name + " one";
    }
    // Written as a negated comparison so that a NaN, which compares false with everything, is
    // refused as well. The least size itself is accepted.
    if (given.size && !(*given.size >= kLeastDialSize)) {
        return "option \"--size\" takes at least 10 (mm), not " + formatFixed(*given.size, 2);
    }
    return std::nullopt;
}

} // namespace

// Help and version return at once, so whichever comes first wins, even over an error already
// noted. Other problems let the loop go on, but only the first is reported.
DialCommand parseDialArguments(std::span<const std::string_view> args, Paper defaultPaper) {
    DialArguments given;
    std::optional<std::string> firstError;
    const auto fail = [&firstError](std::string message) {
        if (!firstError) {
            firstError = std::move(message);
        }
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "-h" || arg == "--help") {
            return ShowHelp{};
        }
        if (arg == "--version") {
            return ShowVersion{};
        }
        // An empty argument lands here and is reported as an unknown dial, while a lone "-" goes
        // on as an option name.
        if (!arg.starts_with('-')) {
            if (given.kind) {
                fail("one dial at a time: " + quotedText(arg) + " after the kind");
            } else if (const auto kind = dialKindNamed(arg)) {
                given.kind = kind;
            } else {
                fail("unknown dial " + quotedText(arg) + " (" + kindNames() + ")");
            }
            continue;
        }
        const std::string_view name = arg.substr(0, arg.find('='));
        // The plain forms returned above, so only spellings such as "--help=x" reach this test.
        if (name == "--help" || name == "--version") {
            fail("option " + quotedText(name) + " takes no value");
            continue;
        }
        if (std::find(kDialOptions.begin(), kDialOptions.end(), name) == kDialOptions.end()) {
            fail("unknown option " + quotedText(name) + " of dial");
            continue;
        }
        std::optional<std::string_view> value;
        // A shorter name means there was an equals sign, so "--place=" gives an empty value, not a
        // missing one.
        if (name.size() < arg.size()) {
            value = arg.substr(name.size() + 1);
        } else if (i + 1 < args.size()) {
            // Takes the next argument whatever it starts with, so "--latitude -33" works, and
            // steps past it so that the loop does not read it again.
            value = args[++i];
        }
        if (!value) {
            fail("option " + quotedText(name) + " needs a value");
        } else if (auto problem = readOption(name, *value, given)) {
            fail(*std::move(problem));
        }
    }
    if (firstError) {
        return UsageError{*firstError};
    }
    if (!given.kind) {
        return UsageError{"dial needs a kind: " + kindNames()};
    }
    // Needs the test for a kind above, and must come before the design below, which dereferences
    // the latitude this call proves present.
    if (auto problem = kindProblem(given)) {
        return UsageError{*std::move(problem)};
    }
    const std::variant<DialFormat, UsageError> format = formatOf(given);
    if (const auto* error = std::get_if<UsageError>(&format)) {
        return *error;
    }
    DialDesign design{{*given.kind, *given.latitude, given.declination.value_or(0),
                       given.facing.value_or(Facing::East)},
                      given.size,
                      given.paper.value_or(defaultPaper),
                      given.every.value_or(60),
                      given.place};
    // Runs on the assembled site because it judges the values together, after the defaults are in
    // place.
    if (auto problem = siteProblem(design.site)) {
        return UsageError{*std::move(problem)};
    }
    return DialRequest{std::move(design), std::get<DialFormat>(format), given.output};
}

} // namespace nomogram
