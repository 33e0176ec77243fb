/*
 * Checks the parsing of typed integers and the wording of its failures. The optional-returning and
 * the throwing parser are covered in turn, then the step that prepares a failure message for a
 * terminal. That step gets nothing but the finished message, so it has to tell from the wording
 * alone whether there is a typed text to escape.
 */
#include "numerics/failure.h"
#include "text/integer_parse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace nomogram {
namespace {

struct ParseCase {
    std::string text;
    std::optional<std::int32_t> expected;
};

TEST(IntegerParse, AcceptsAndRejectsByTheRules) {
    // A sign comes before the base prefix, so -$10 is -16. Hexadecimal digits may fill all 32 bits
    // and are then read as two's complement: $FFFFFFFF is -1 and $80000000 the least integer,
    // though decimal 2147483648 is refused. Blanks and tabs are skipped in front only; a newline
    // is not.
    const ParseCase cases[] = {
        {"10", 10},
        {" 10", 10},
        {"\t \t10", 10},
        {"+7", 7},
        {"-150", -150},
        {"$A", 10},
        {"x1A", 26},
        {"X1a", 26},
        {"0x1A", 26},
        {"0X1a", 26},
        {"%101", 5},
        {"&17", 15},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"$80000000", -2147483647 - 1},
        {"-%1", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"007", 7},
        {"0", 0},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$100000000", std::nullopt},
        {"10 ", std::nullopt},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"%2", std::nullopt},
        {"&8", std::nullopt},
        {"$G", std::nullopt},
        {"abc", std::nullopt},
        {"- 1", std::nullopt},
        {"--1", std::nullopt},
        {"1e3", std::nullopt},
        {"\n10", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(tryParseInteger(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(IntegerParse, TextsOf256CharactersOrMoreFail) {
    // 254 zeros and a 7 make 255 characters, the longest text accepted. One more zero leaves the
    // value at 7 yet is refused, so the limit counts characters, leading blanks included, not
    // significant digits.
    const std::string digits255 = std::string(254, '0') + "7";
    EXPECT_EQ(tryParseInteger(digits255), 7);
    EXPECT_EQ(tryParseInteger("0" + digits255), std::nullopt);
    EXPECT_EQ(tryParseInteger(std::string(255, ' ') + "1"), std::nullopt);
}

// The failure message holds the text as typed, blanks, quotes and backslashes included; on a
// terminal the same text is quoted as every text from a user is.
struct FailureCase {
    std::string text;
    std::string message;
    std::string onTerminal;
};

TEST(IntegerParse, FailureQuotesTheTextAsTypedAndEscapesItForATerminal) {
    const FailureCase cases[] = {
        {"10 ", "\"10 \" is an invalid integer", "\"10 \" is an invalid integer"},
        {"", "\"\" is an invalid integer", "\"\" is an invalid integer"},
        {"\"10\"", "\"\"10\"\" is an invalid integer", "\"\\\"10\\\"\" is an invalid integer"},
        {"\\150", "\"\\150\" is an invalid integer", "\"\\\\150\" is an invalid integer"},
        {"1\nnomogram: 2\x1b[31m", "\"1\nnomogram: 2\x1b[31m\" is an invalid integer",
         "\"1\\nnomogram: 2\\x1B[31m\" is an invalid integer"},
        // A text that itself ends like the message is still only the text between the quotes.
        {"1\" is an invalid integer", "\"1\" is an invalid integer\" is an invalid integer",
         "\"1\\\" is an invalid integer\" is an invalid integer"},
    };
    for (const FailureCase& c : cases) {
        try {
            parseInteger(c.text);
            ADD_FAILURE() << "no failure for " << c.text;
        } catch (const ChartFailure& failure) {
            EXPECT_EQ(failure.what(), c.message);
            EXPECT_EQ(failureForTerminal(failure.what()), c.onTerminal) << c.text;
        }
    }
}

TEST(IntegerParse, OtherFailuresReachTheTerminalAsTheyAre) {
    // None of these is a quoted text followed by the integer message. The third has a single quote
    // mark, which can't both open and close a text, and the last doesn't start with one.
    for (const std::string& message :
         {std::string(kDivisionByZero), std::string("\""), std::string("\" is an invalid integer"),
          std::string("the edge \"a\" is an invalid integer")}) {
        EXPECT_EQ(failureForTerminal(message), message);
    }
}

} // namespace
} // namespace nomogram
