#pragma once

#include <algorithm>
#include <cctype>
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

} // namespace nomogram
