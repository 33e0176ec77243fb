#include "text/text_escaping.h"

#include <gtest/gtest.h>

#include <string>

namespace nomogram {
namespace {

TEST(TextEscaping, ControlsAreWrittenOutAndQuotesKeepTheirText) {
    const struct {
        std::string text;
        std::string controls; // on standard error
        std::string ops;      // between the quotes of the ops format
    } cases[] = {
        {"40,3.5 ° Latitude:", "40,3.5 ° Latitude:", "40,3.5 ° Latitude:"},
        {"1\nMoveTo 0 0\r", "1\\nMoveTo 0 0\\r", "1\\nMoveTo 0 0\\r"},
        // A backslash typed is told from an escape.
        {"\\ \"q\" a\\nb", "\\\\ \"q\" a\\\\nb", "\\\\ \\\"q\\\" a\\\\nb"},
        {"tab\t", "tab\t", "tab\t"},
        {std::string("\0\x01\x1b[2J\x1f\x7f", 8), "\\x00\\x01\\x1B[2J\\x1F\\x7F",
         "\\x00\\x01\\x1B[2J\\x1F\\x7F"},
        // C1 controls (NEL, CSI) as characters, and a CSI byte that is no UTF-8.
        {"a\xC2\x85z \xC2\x9B"
         "2J \xC2\x80\xC2\x9F \x9B"
         "2J",
         "a\\u0085z \\u009B2J \\u0080\\u009F \\x9B2J",
         "a\\u0085z \\u009B2J \\u0080\\u009F \\x9B2J"},
        // Every bidirectional control; the characters beside them stay as they are.
        {"\xD8\x9C \xE2\x80\x8E\xE2\x80\x8F "
         "\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD\xE2\x80"
         "\xAE \xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9",
         "\\u061C \\u200E\\u200F \\u202A\\u202B\\u202C\\u202D\\u202E \\u2066\\u2067\\u2068\\u2069",
         "\\u061C \\u200E\\u200F \\u202A\\u202B\\u202C\\u202D\\u202E \\u2066\\u2067\\u2068\\u2069"},
        {"\xC2\xA0 \xD8\x9B \xE2\x80\x8D \xE2\x80\xAF \xE2\x81\xA5 \xE2\x81\xAA",
         "\xC2\xA0 \xD8\x9B \xE2\x80\x8D \xE2\x80\xAF \xE2\x81\xA5 \xE2\x81\xAA",
         "\xC2\xA0 \xD8\x9B \xE2\x80\x8D \xE2\x80\xAF \xE2\x81\xA5 \xE2\x81\xAA"},
        // Bytes that are no UTF-8, each written out: a stray continuation, a cut sequence, U+DFFF
        // (a surrogate), a five-byte lead; U+0800 and U+10FFFF are characters.
        {"\x80\xFF|\xC3|\xED\xBF\xBF|\xF8\x90\x80\x80|\xE0\xA0\x80|\xF4\x8F\xBF\xBF",
         "\\x80\\xFF|\\xC3|\\xED\\xBF\\xBF|\\xF8\\x90\\x80\\x80|\xE0\xA0\x80|\xF4\x8F\xBF\xBF",
         "\\x80\\xFF|\\xC3|\\xED\\xBF\\xBF|\\xF8\\x90\\x80\\x80|\xE0\xA0\x80|\xF4\x8F\xBF\xBF"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapedControls(c.text), c.controls) << c.controls;
        EXPECT_EQ(quotedText(c.text), "\"" + c.ops + "\"") << c.controls;
    }
}

// A message quotes what the user gave escaped, and passes through as it is; a control character
// that reached it some other way is still shown.
TEST(TextEscaping, AMessageKeepsItsQuotedTextsAndShowsItsControls) {
    const std::string typed = "a\" or \"b\\n\n";
    const std::string message = "unknown chart " + quotedText(typed);
    EXPECT_EQ(message, "unknown chart \"a\\\" or \\\"b\\\\n\\n\"");
    EXPECT_EQ(withControlsShown(message), message);
    EXPECT_NE(quotedText("a\\nb"), quotedText("a\nb"));
    EXPECT_EQ(withControlsShown("x\ny\x1b\xC2\x9B\xE2\x80\xAE\xff \\ \""),
              "x\\ny\\x1B\\u009B\\u202E\\xFF \\ \"");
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
        // What XML holds, to the last character, and each edge of UTF-8: U+07FF, U+0800, U+D7FF,
        // U+E000 and U+10FFFF are characters; U+DFFF (a surrogate), U+110000, an overlong U+07FF
        // and a five-byte lead are not, each byte of them one U+FFFD.
        {"\xC2\x80 \xEE\x80\x80 \xF4\x8F\xBF\xBF", "\xC2\x80 \xEE\x80\x80 \xF4\x8F\xBF\xBF"},
        {"\xDF\xBF|\xE0\xA0\x80|\xED\x9F\xBF|\xEE\x80\x80",
         "\xDF\xBF|\xE0\xA0\x80|\xED\x9F\xBF|\xEE\x80\x80"},
        {"\xED\xBF\xBF|\xF4\x90\x80\x80|\xE0\x9F\xBF|\xF8\x90\x80\x80",
         fffd + fffd + fffd + "|" + fffd + fffd + fffd + fffd + "|" + fffd + fffd + fffd + "|" +
             fffd + fffd + fffd + fffd},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(xmlEscaped(c.text), c.xml) << c.xml;
    }
}

// No byte can end an ops line, move a terminal's cursor or end a quoted text early: a byte alone
// is written as printable ASCII.
TEST(TextEscaping, NoByteLeavesItsQuotes) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string text(1, static_cast<char>(byte));
        const std::string inQuotes = quotedText(text).substr(1, quotedText(text).size() - 2);
        for (const std::string& escaped : {inQuotes, escapedControls(text)}) {
            for (const char c : escaped) {
                const auto written = static_cast<unsigned char>(c);
                EXPECT_TRUE(written == '\t' || (written >= 0x20 && written < 0x7F)) << byte;
            }
        }
        if (byte == '\\') {
            EXPECT_EQ(escapedControls(text), "\\\\");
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
