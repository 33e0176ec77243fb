#include "output/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace nomogram {
namespace {

TEST(JsonText, StringsHoldOnlyUtf8AndShowControlsAsEscapes) {
    const std::string fffd = "\xEF\xBF\xBD";
    const struct {
        std::string text;
        std::string json; // between the quotes
    } cases[] = {
        // C1 controls and bidirectional controls would act on a terminal or reorder the text.
        {"a\xC2\x85z \xC2\x9B \xE2\x80\xAE \xD8\x9C \xE2\x81\xA9",
         "a\\u0085z \\u009B \\u202E \\u061C \\u2069"},
        // The edges of UTF-8: U+07FF, U+0800, U+D7FF, U+E000, U+FFFF and U+10FFFF are characters.
        {"\xDF\xBF|\xE0\xA0\x80|\xED\x9F\xBF|\xEE\x80\x80|\xEF\xBF\xBF|\xF4\x8F\xBF\xBF",
         "\xDF\xBF|\xE0\xA0\x80|\xED\x9F\xBF|\xEE\x80\x80|\xEF\xBF\xBF|\xF4\x8F\xBF\xBF"},
        // U+DFFF (a surrogate), U+110000, an overlong U+07FF and a five-byte lead are not: each
        // byte of them one U+FFFD.
        {"\xED\xBF\xBF|\xF4\x90\x80\x80|\xE0\x9F\xBF|\xF8\x90\x80\x80",
         fffd + fffd + fffd + "|" + fffd + fffd + fffd + fffd + "|" + fffd + fffd + fffd + "|" +
             fffd + fffd + fffd + fffd},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(jsonString(c.text), "\"" + c.json + "\"") << c.json;
    }
}

} // namespace
} // namespace nomogram
