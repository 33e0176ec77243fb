#pragma once

#include <algorithm>
#include <string_view>

namespace nomogram {

// Whether two names are the same but for the case of ASCII letters, as users type chart and
// format names. ASCII only: the C library's tolower follows the locale, where it may fold a
// letter to one outside ASCII.
constexpr bool sameIgnoringCase(std::string_view a, std::string_view b) {
    constexpr auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [lower](char x, char y) { return lower(x) == lower(y); });
}

} // namespace nomogram
