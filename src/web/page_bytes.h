#pragma once

#include <emscripten/val.h>

#include <string>

namespace nomogram {

// Bytes handed to the page as a Uint8Array: a file to download or pixels, never decoded as text.
emscripten::val bytesOf(const std::string& bytes);

} // namespace nomogram
