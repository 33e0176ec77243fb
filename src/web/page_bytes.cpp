/*
 * Copies a string's bytes into a new JavaScript array.
 */
#include "web/page_bytes.h"

#include <cstdint>

namespace nomogram {

emscripten::val bytesOf(const std::string& bytes) {
    emscripten::val array = emscripten::val::global("Uint8Array").new_(bytes.size());
    // The view only borrows the module's memory; `set` copies from it, so the array outlives
    // `bytes`.
    array.call<void>("set",
                     emscripten::val(emscripten::typed_memory_view(
                         bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()))));
    return array;
}

} // namespace nomogram
