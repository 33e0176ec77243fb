#include "drawing/text_escaping.h"

#include <gtest/gtest.h>

#include <string>

namespace nomogram {
namespace {

TEST(TextEscaping, ControlBytesAreWrittenOutAndQuotesKeepTheirText) {
    const struct {
        std::string text;
        std::string controls; // on standard error
        std::string ops;      // between the quotes of the ops format
    } cases[] = {
        {"40,3.5 ° Latitude:", "40,3.5 ° Latitude:", "40,3.5 ° Latitude:"},
        {"1\nMoveTo 0 0\r", "1\\nMoveTo 0 0\\r", "1\\nMoveTo 0 0\\r"},
        {"\\ \"q\"", "\\ \"q\"", "\\\\ \\\"q\\\""},
        {"tab\t", "tab\t", "tab\t"},
        {std::string("\0\x01\x1b[2J\x1f\x7f", 8), "\\x00\\x01\\x1B[2J\\x1F\\x7F",
         "\\x00\\x01\\x1B[2J\\x1F\\x7F"},
        // Bytes from 0x80 on, UTF-8 or not, are written as they are.
        {"\xC2\x9B\x80\xFF", "\xC2\x9B\x80\xFF", "\xC2\x9B\x80\xFF"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapedControls(c.text), c.controls) << c.controls;
        EXPECT_EQ(quoted(c.text), "\"" + c.ops + "\"") << c.controls;
    }
}

TEST(TextEscaping, XmlHoldsEveryTextAsItWasOrWithTheReplacementCharacter) {
    const std::string fffd = "\xEF\xBF\xBD";
    const struct {
        std::string text;
        std::string xml;
    } cases[] = {
        {"</desc><script>&amp;'\"", "&lt;/desc&gt;&lt;script&gt;&amp;amp;&apos;&quot;"},
        {"1\nMoveTo\r\t", "1&#10;MoveTo&#13;&#9;"},
        {std::string("\0\x1b[2J\x7f", 6), fffd + fffd + "[2J\x7f"},
        // Bytes that are no UTF-8 (a stray continuation, a cut sequence, an overlong form, a
        // surrogate), and U+FFFE, U+FFFF.
        {"\x80|\xC3|\xC0\xAF|\xED\xA0\x80|\xEF\xBF\xBE|\xEF\xBF\xBF",
         fffd + "|" + fffd + "|" + fffd + fffd + "|" + fffd + fffd + fffd + "|" + fffd + "|" +
             fffd},
        // What XML holds, to the last character.
        {"\xC2\x80 \xEE\x80\x80 \xF4\x8F\xBF\xBF", "\xC2\x80 \xEE\x80\x80 \xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(xmlEscaped(c.text), c.xml) << c.xml;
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
