#pragma once

// Included before every source of the web edition. The C++ library emscripten ships (libc++ 13)
// lacks parts of C++20 the code uses: the range algorithms, and the floating-point overloads of
// std::to_chars and std::from_chars. They are supplied here with the standard's meaning, built on
// the iterator algorithms and on printf/strtold, which give the same digits: printf and strtold
// round correctly, as the standard's conversions do.

#include <version>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

namespace std {

namespace ranges {

struct identity_projection {
    template <class T> constexpr T&& operator()(T&& t) const noexcept { return std::forward<T>(t); }
};

// Written out rather than built on the iterator algorithms, so that they are constexpr.
template <class R, class T, class Proj = identity_projection>
constexpr auto find(R&& r, const T& value, Proj proj = {}) {
    auto it = std::begin(r);
    for (; it != std::end(r); ++it) {
        if (std::invoke(proj, *it) == value) {
            break;
        }
    }
    return it;
}

template <class R, class Pred, class Proj = identity_projection>
constexpr auto find_if(R&& r, Pred pred, Proj proj = {}) {
    auto it = std::begin(r);
    for (; it != std::end(r); ++it) {
        if (std::invoke(pred, std::invoke(proj, *it))) {
            break;
        }
    }
    return it;
}

template <class R, class Pred, class Proj = identity_projection>
constexpr bool any_of(R&& r, Pred pred, Proj proj = {}) {
    return ranges::find_if(r, pred, proj) != std::end(r);
}

template <class R, class Pred, class Proj = identity_projection>
constexpr bool all_of(R&& r, Pred pred, Proj proj = {}) {
    return !ranges::any_of(
        r, [&](const auto& x) { return !std::invoke(pred, x); }, proj);
}

template <class R, class T> auto count(R&& r, const T& value) {
    return std::count(std::begin(r), std::end(r), value);
}

template <class R, class Pred> auto count_if(R&& r, Pred pred) {
    return std::count_if(std::begin(r), std::end(r), std::ref(pred));
}

template <class R, class Out, class Op> auto transform(R&& r, Out out, Op op) {
    return std::transform(std::begin(r), std::end(r), out, std::ref(op));
}

template <class R, class Comp = std::less<>, class Proj = identity_projection>
void stable_sort(R&& r, Comp comp = {}, Proj proj = {}) {
    std::stable_sort(std::begin(r), std::end(r), [&](const auto& x, const auto& y) {
        return std::invoke(comp, std::invoke(proj, x), std::invoke(proj, y));
    });
}

template <class R1, class R2, class Pred> bool equal(R1&& a, R2&& b, Pred pred) {
    return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b), std::ref(pred));
}

template <class T> struct min_max_result {
    T min;
    T max;
};

// The first least element.
template <class R, class Comp = std::less<>, class Proj = identity_projection>
auto min_element(R&& r, Comp comp = {}, Proj proj = {}) {
    return std::min_element(std::begin(r), std::end(r), [&](const auto& x, const auto& y) {
        return std::invoke(comp, std::invoke(proj, x), std::invoke(proj, y));
    });
}

// Copies of the first least and the last greatest element of a non-empty range.
template <class R, class Comp = std::less<>, class Proj = identity_projection>
auto minmax(R&& r, Comp comp = {}, Proj proj = {}) {
    using Value = std::remove_cvref_t<decltype(*std::begin(r))>;
    auto less = [&](const auto& x, const auto& y) {
        return std::invoke(comp, std::invoke(proj, x), std::invoke(proj, y));
    };
    const auto [low, high] = std::minmax_element(std::begin(r), std::end(r), less);
    return min_max_result<Value>{*low, *high};
}

} // namespace ranges

namespace library_gaps {

inline to_chars_result copyText(char* first, char* last, const char* text, int length) {
    if (length < 0 || length > last - first) {
        return {last, errc::value_too_large};
    }
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, errc()};
}

// The shortest significand digits that read back as `value`, as printf's %.*e writes them.
inline int shortestPrecision(double value, char (&text)[64]) {
    for (int precision = 0; precision < 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision, value);
        if (std::strtod(text, nullptr) == value) {
            return precision;
        }
    }
    std::snprintf(text, sizeof text, "%.16e", value);
    return 16;
}

} // namespace library_gaps

// The shortest text that reads back as `value`: fixed or scientific, whichever is shorter, fixed
// on a tie.
inline to_chars_result to_chars(char* first, char* last, double value) {
    char scientific[64];
    library_gaps::shortestPrecision(value, scientific);
    // Digits and the decimal exponent of the shortest form.
    const char* e = std::strchr(scientific, 'e');
    const int exponent = std::atoi(e + 1);
    std::string digits;
    for (const char* p = scientific; p != e; ++p) {
        if (*p >= '0' && *p <= '9') {
            digits += *p;
        }
    }
    const bool negative = scientific[0] == '-';
    // Scientific as the standard writes it: at least two exponent digits.
    std::string sci = negative ? "-" : "";
    sci += digits.substr(0, 1);
    if (digits.size() > 1) {
        sci += '.';
        sci += digits.substr(1);
    }
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+',
                  exponent < 0 ? -exponent : exponent);
    sci += exponentText;
    std::string fixed = negative ? "-" : "";
    const int count = static_cast<int>(digits.size());
    if (exponent >= count - 1) {
        fixed += digits;
        fixed.append(static_cast<std::size_t>(exponent - (count - 1)), '0');
    } else if (exponent >= 0) {
        fixed += digits.substr(0, static_cast<std::size_t>(exponent + 1));
        fixed += '.';
        fixed += digits.substr(static_cast<std::size_t>(exponent + 1));
    } else {
        fixed += "0.";
        fixed.append(static_cast<std::size_t>(-exponent - 1), '0');
        fixed += digits;
    }
    const std::string& chosen = sci.size() < fixed.size() ? sci : fixed;
    return library_gaps::copyText(first, last, chosen.data(), static_cast<int>(chosen.size()));
}

// The fewest decimals in fixed notation that read back as `value`.
inline to_chars_result to_chars(char* first, char* last, long double value, chars_format format) {
    if (format != chars_format::fixed) {
        return {last, errc::invalid_argument};
    }
    std::string text;
    for (int precision = 0; precision <= 5000; ++precision) {
        const int length = std::snprintf(nullptr, 0, "%.*Lf", precision, value);
        text.assign(static_cast<std::size_t>(length) + 1, '\0');
        std::snprintf(text.data(), text.size(), "%.*Lf", precision, value);
        text.pop_back();
        if (std::strtold(text.c_str(), nullptr) == value) {
            break;
        }
    }
    return library_gaps::copyText(first, last, text.data(), static_cast<int>(text.size()));
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
    char text[400];
    int length = -1;
    if (format == chars_format::fixed) {
        length = std::snprintf(text, sizeof text, "%.*f", precision, value);
    } else if (format == chars_format::scientific) {
        length = std::snprintf(text, sizeof text, "%.*e", precision, value);
    } else {
        length = std::snprintf(text, sizeof text, "%.*g", precision, value);
    }
    return library_gaps::copyText(first, last, text, length);
}

// Reads digits with at most one decimal point (what chars_format::fixed accepts without a sign).
inline from_chars_result from_chars(const char* first, const char* last, long double& value,
                                    chars_format format = chars_format::general) {
    (void)format;
    const char* end = first;
    bool point = false;
    bool digit = false;
    while (end != last && ((*end >= '0' && *end <= '9') || (*end == '.' && !point))) {
        point = point || *end == '.';
        digit = digit || *end != '.';
        ++end;
    }
    if (!digit) {
        return {first, errc::invalid_argument};
    }
    const std::string text(first, end);
    errno = 0;
    const long double read = std::strtold(text.c_str(), nullptr);
    if (errno == ERANGE) {
        return {end, errc::result_out_of_range};
    }
    value = read;
    return {end, errc()};
}

} // namespace std

#endif
