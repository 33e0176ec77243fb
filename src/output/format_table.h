#pragma once

#include "text/ascii_case.h"

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace nomogram {

// Lookups in a table of output formats, whose entries have a `name` (what --format takes) and an
// `extension` (of their files, without the dot). Names and extensions are compared without regard
// to ASCII case, as users type them.

// Whether each entry stands at the index of its `format`, so that a format finds its entry by
// its value.
template <typename Entries> constexpr bool listedInFormatOrder(const Entries& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (static_cast<std::size_t>(entries[i].format) != i) {
            return false;
        }
    }
    return true;
}

// The entry `name` names; null for none.
template <typename Entry>
const Entry* entryNamed(std::span<const Entry> formats, std::string_view name) {
    const auto found = std::find_if(formats.begin(), formats.end(), [name](const Entry& entry) {
        return sameIgnoringCase(entry.name, name);
    });
    return found == formats.end() ? nullptr : &*found;
}

// The entry a file name's extension names; null for a name without an extension, or with one
// that names none.
template <typename Entry>
const Entry* entryOfExtension(std::span<const Entry> formats, std::string_view path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    if (extension.empty()) {
        return nullptr;
    }
    const auto found =
        std::find_if(formats.begin(), formats.end(), [&extension](const Entry& entry) {
            return sameIgnoringCase(entry.extension, std::string_view(extension).substr(1));
        });
    return found == formats.end() ? nullptr : &*found;
}

// "ops, png, svg or pdf": a member of every entry, `prefix` before each, the last after `last`.
template <typename Entry>
std::string listOf(std::span<const Entry> formats, std::string_view Entry::*member,
                   std::string_view last = " or ", std::string_view prefix = "") {
    std::string list;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (i > 0) {
            list += i + 1 == formats.size() ? last : ", ";
        }
        list += prefix;
        list += formats[i].*member;
    }
    return list;
}

} // namespace nomogram
