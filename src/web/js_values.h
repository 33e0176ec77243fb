#pragma once

#include <emscripten/val.h>

#include <string>

namespace nomogram {

// A JavaScript array of `convert(item)` for each item of `range`.
template <typename Range, typename Convert>
emscripten::val arrayOf(const Range& range, Convert convert) {
    emscripten::val array = emscripten::val::array();
    for (const auto& item : range) {
        array.call<void>("push", convert(item));
    }
    return array;
}

// A JavaScript array of the texts.
template <typename Range> emscripten::val textArray(const Range& texts) {
    return arrayOf(texts, [](const auto& text) { return emscripten::val(std::string(text)); });
}

} // namespace nomogram
