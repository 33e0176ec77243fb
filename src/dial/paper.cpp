#include "dial/paper.h"

#include "output/format_table.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace nomogram {
namespace {

const std::array<PaperEntry, 2> kPapers{{
    {Paper::A4, "a4", 210, 297, "595.28", "841.89"},
    {Paper::Letter, "letter", 215.9_ext, 279.4_ext, "612", "792"},
}};

// The territories whose locales take letter paper.
constexpr std::array<std::string_view, 14> kLetterTerritories{
    "US", "CA", "MX", "CL", "CO", "CR", "DO", "GT", "NI", "PA", "PR", "PH", "SV", "VE"};

} // namespace

std::span<const PaperEntry> papers() {
    return kPapers;
}

const PaperEntry& paperEntry(Paper paper) {
    return kPapers[static_cast<std::size_t>(paper)];
}

std::optional<Paper> paperNamed(std::string_view name) {
    const PaperEntry* entry = entryNamed(papers(), name);
    return entry == nullptr ? std::nullopt : std::optional(entry->paper);
}

Paper paperOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::size_t underscore = locale.find('_');
    if (underscore == std::string_view::npos) {
        return Paper::A4;
    }
    std::string_view territory = locale.substr(underscore + 1);
    territory = territory.substr(0, territory.find_first_of(".@"));
    const bool letter = std::find(kLetterTerritories.begin(), kLetterTerritories.end(),
                                  territory) != kLetterTerritories.end();
    return letter ? Paper::Letter : Paper::A4;
}

Paper paperFromEnvironment(const char* all, const char* paper, const char* lang) {
    for (const char* value : {all, paper, lang}) {
        if (value != nullptr && *value != '\0') {
            return paperOfLocale(value);
        }
    }
    return Paper::A4;
}

Paper localePaper() {
#ifdef __EMSCRIPTEN__
    // The WebAssembly run time's environment is its own, its LANG taken from the language of the
    // browser or of node, not the user's locale: A4, as --help says.
    return Paper::A4;
#else
    return paperFromEnvironment(std::getenv("LC_ALL"), std::getenv("LC_PAPER"),
                                std::getenv("LANG"));
#endif
}

} // namespace nomogram
