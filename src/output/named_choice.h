#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace nomogram {

// The choice a name stands for among `names`, compared without regard to ASCII case, as the
// command line takes format names.
template <typename Choice>
std::optional<Choice> namedChoice(std::span<const std::pair<Choice, std::string_view>> names,
                                  std::string_view name) {
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    for (const auto& [choice, choiceName] : names) {
        if (lower == choiceName) {
            return choice;
        }
    }
    return std::nullopt;
}

// The name `names` gives a choice; empty for a choice it does not list.
template <typename Choice>
std::string_view choiceName(std::span<const std::pair<Choice, std::string_view>> names,
                            Choice choice) {
    for (const auto& [candidate, name] : names) {
        if (candidate == choice) {
            return name;
        }
    }
    return {};
}

// The choice a file name's extension names among `names`; nothing without an extension or for
// one that names none.
template <typename Choice>
std::optional<Choice> choiceOfExtension(std::span<const std::pair<Choice, std::string_view>> names,
                                        std::string_view path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    if (extension.empty()) {
        return std::nullopt;
    }
    return namedChoice<Choice>(names, std::string_view(extension).substr(1));
}

} // namespace nomogram
