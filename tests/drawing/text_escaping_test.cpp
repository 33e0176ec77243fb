#include "drawing/text_escaping.h"

#include <gtest/gtest.h>

#include <string>

namespace nomogram {
namespace {

// A text and how each format writes it.
struct EscapeCase {
    std::string text;
    std::string controls; // on standard error
    std::string ops;      // between the quotes of the ops format
    std::string xml;
    std::string xmlCharacters;
};

TEST(TextEscaping, EachFormatWritesAHostileTextSafely) {
    const std::string fffd = "\xEF\xBF\xBD";
    const EscapeCase cases[] = {
        {"40,3.5 ° Latitude:", "40,3.5 ° Latitude:", "40,3.5 ° Latitude:", "40,3.5 ° Latitude:",
         "40,3.5 ° Latitude:"},
        {"1\nMoveTo 0 0\r", "1\\nMoveTo 0 0\\r", "1\\nMoveTo 0 0\\r", "1&#10;MoveTo 0 0&#13;",
         "1\nMoveTo 0 0\r"},
        {"\\ \"q\"", "\\ \"q\"", "\\\\ \\\"q\\\"", "\\ &quot;q&quot;", "\\ \"q\""},
        {"tab\t", "tab\t", "tab\t", "tab&#9;", "tab\t"},
        {std::string("\0\x01\x1b[2J\x1f\x7f", 8), "\\x00\\x01\\x1B[2J\\x1F\\x7F",
         "\\x00\\x01\\x1B[2J\\x1F\\x7F", fffd + fffd + fffd + "[2J" + fffd + "\x7f",
         fffd + fffd + fffd + "[2J" + fffd + "\x7f"},
        {"</desc><script>&amp;'", "</desc><script>&amp;'", "</desc><script>&amp;'",
         "&lt;/desc&gt;&lt;script&gt;&amp;amp;&apos;", "</desc><script>&amp;'"},
        // Bytes that are no UTF-8 (a stray continuation, a cut sequence, an overlong form, a
        // surrogate) and the two characters U+FFFE, U+FFFF pass as bytes, but XML holds none.
        {"\x80|\xC3|\xC0\xAF|\xED\xA0\x80|\xEF\xBF\xBE|\xEF\xBF\xBF",
         "\x80|\xC3|\xC0\xAF|\xED\xA0\x80|\xEF\xBF\xBE|\xEF\xBF\xBF",
         "\x80|\xC3|\xC0\xAF|\xED\xA0\x80|\xEF\xBF\xBE|\xEF\xBF\xBF",
         fffd + "|" + fffd + "|" + fffd + fffd + "|" + fffd + fffd + fffd + "|" + fffd + "|" + fffd,
         fffd + "|" + fffd + "|" + fffd + fffd + "|" + fffd + fffd + fffd + "|" + fffd + "|" +
             fffd},
        // The characters XML does hold, to the last one.
        {"\xC2\x80 \xEE\x80\x80 \xF4\x8F\xBF\xBF", "\xC2\x80 \xEE\x80\x80 \xF4\x8F\xBF\xBF",
         "\xC2\x80 \xEE\x80\x80 \xF4\x8F\xBF\xBF", "\xC2\x80 \xEE\x80\x80 \xF4\x8F\xBF\xBF",
         "\xC2\x80 \xEE\x80\x80 \xF4\x8F\xBF\xBF"},
        {"", "", "", "", ""},
    };
    for (const EscapeCase& c : cases) {
        EXPECT_EQ(escapedControls(c.text), c.controls) << c.controls;
        EXPECT_EQ(quoted(c.text), "\"" + c.ops + "\"") << c.controls;
        EXPECT_EQ(xmlEscaped(c.text), c.xml) << c.controls;
        EXPECT_EQ(xmlCharacters(c.text), c.xmlCharacters) << c.controls;
    }
}

// No byte can end an ops line, move a terminal's cursor or end a quoted text early.
TEST(TextEscaping, NoByteLeavesItsQuotes) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string text(1, static_cast<char>(byte));
        const std::string inQuotes = quoted(text).substr(1, quoted(text).size() - 2);
        for (const std::string& escaped : {inQuotes, escapedControls(text)}) {
            for (const char c : escaped) {
                const auto written = static_cast<unsigned char>(c);
                EXPECT_TRUE(written == '\t' || (written >= 0x20 && written != 0x7F)) << byte;
            }
        }
        if (byte == '"' || byte == '\\') {
            EXPECT_EQ(inQuotes, "\\" + text);
        } else if (inQuotes.size() > 1) {
            EXPECT_TRUE(inQuotes.starts_with('\\')) << byte;
        }
    }
}

} // namespace
} // namespace nomogram
