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
    const std::string digits255 = std::string(254, '0') + "7";
    EXPECT_EQ(tryParseInteger(digits255), 7);
    EXPECT_EQ(tryParseInteger("0" + digits255), std::nullopt);
    EXPECT_EQ(tryParseInteger(std::string(255, ' ') + "1"), std::nullopt);
}

TEST(IntegerParse, FailureQuotesTheTextWithItsBlanks) {
    try {
        parseInteger("10 ");
        FAIL() << "no failure";
    } catch (const ChartFailure& failure) {
        EXPECT_STREQ(failure.what(), "\"10 \" is an invalid integer");
    }
    try {
        parseInteger("");
        FAIL() << "no failure";
    } catch (const ChartFailure& failure) {
        EXPECT_STREQ(failure.what(), "\"\" is an invalid integer");
    }
}

} // namespace
} // namespace nomogram
