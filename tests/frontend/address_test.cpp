/*
 * Checks the text form of an address in both directions: addressText writes an Address, and
 * readAddress turns text into an optional Address and a list of problems. Most tests walk a table
 * of cases whose expected addresses come from addressOf, which starts from the default field
 * texts, so a case names just the fields that differ. The remaining tests cover the helpers around
 * an address: reading the L,R pair of an edge, turning it into numbers, writing a number as an
 * edge's text, and telling an address from other text. The tables compare problem texts word for
 * word, so rewording a message means changing it here too.
 */
#include "charts/chart_registry.h"
#include "frontend/address.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace nomogram {
namespace {

// Builds the address a case expects. The chart is the pointer findChart gives, so the name has to
// be a registered one; fields that are not listed keep their default text, and without an edge
// argument the address has none.
Address addressOf(std::string_view chart, std::vector<std::pair<Field, std::string>> fields = {},
                  std::optional<EdgeValues> edge = std::nullopt) {
    Address address{findChart(chart), FieldTexts(), std::move(edge)};
    // The list is passed by value and belongs to this function, which is why its texts can be
    // moved out instead of copied.
    for (auto& [field, text] : fields) {
        address.fields.setFieldText(field, std::move(text));
    }
    return address;
}

// What a front end writes reads back as the same address, with every field and the edge.
TEST(Address, WrittenAddressesReadBack) {
    // All four fields are written in a fixed order even when they hold their defaults, and the
    // edge comes last, only if there is one. '$' becomes %24 and '&' becomes %26, while '-', '.'
    // and the comma between the edge's values stay as they are.
    const struct {
        Address address;
        std::string text;
    } cases[] = {
        {addressOf("hdial"), "hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60"},
        {addressOf("hdial", {{Field::mRvalue, "40"}}, EdgeValues{"40", "3"}),
         "hdial&mRvalue=40&bValue=150&yDisp=-150&vAngle=60&edge=40,3"},
        {addressOf("anaXY", {{Field::yDisp, "$1A"}, {Field::vAngle, "&17"}},
                   EdgeValues{"-2.5", ".25"}),
         "anaXY&mRvalue=10&bValue=150&yDisp=%241A&vAngle=%2617&edge=-2.5,.25"},
        // Blanks, '%', '#', '=', '+' and characters beyond ASCII are written as their bytes.
        {addressOf("vdecSD", {{Field::mRvalue, " 1 0"},
                              {Field::bValue, "a%b#c=d+e"},
                              {Field::yDisp, "φ°"},
                              {Field::vAngle, ""}}),
         "vdecSD&mRvalue=%201%200&bValue=a%25b%23c%3Dd%2Be&yDisp=%CF%86%C2%B0&vAngle="},
        {addressOf("testType1", {}, EdgeValues{"+1", "-0"}),
         "testType1&mRvalue=10&bValue=150&yDisp=-150&vAngle=60&edge=%2B1,-0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(addressText(c.address), c.text);
        const AddressReading reading = readAddress(c.text);
        // The streamed part runs only when the expectation fails, and then the list has an entry,
        // so front() is not called on an empty list.
        EXPECT_TRUE(reading.problems.empty()) << c.text << ": " << reading.problems.front();
        EXPECT_EQ(reading.address, c.address) << c.text;
    }
}

// What people paste: part of the fields, a page's whole address, the chart in another case, the
// page's older links with the comma encoded, empty parts.
TEST(Address, ReadsAddressesAsPeopleGiveThem) {
    // Fields the text leaves out take their defaults, and the chart's name matches in any case.
    // Hexadecimal digits may be small letters: "%2d5" decodes to "-5". In "x#hdial&mRvalue=1#2"
    // everything up to the first '#' is dropped, and the second '#' stays in the value "1#2".
    const struct {
        std::string text;
        Address address;
    } cases[] = {
        {"hdial", addressOf("hdial")},
        {"HDIAL&edge=40,3", addressOf("hdial", {}, EdgeValues{"40", "3"})},
        {"https://example.org/nomogram/#hdial&mRvalue=40&edge=40,3",
         addressOf("hdial", {{Field::mRvalue, "40"}}, EdgeValues{"40", "3"})},
        {"#vdial&edge=40%2C3&", addressOf("vdial", {}, EdgeValues{"40", "3"})},
        {"hdial&&bValue=%2d5&", addressOf("hdial", {{Field::bValue, "-5"}})},
        // Only the text after the first '#' is the address.
        {"x#hdial&mRvalue=1#2", addressOf("hdial", {{Field::mRvalue, "1#2"}})},
    };
    for (const auto& c : cases) {
        const AddressReading reading = readAddress(c.text);
        EXPECT_TRUE(reading.problems.empty()) << c.text << ": " << reading.problems.front();
        EXPECT_EQ(reading.address, c.address) << c.text;
    }
}

// Every problem is named, and what could be read is kept; without a chart there is no address.
TEST(Address, NamesWhatIsWrong) {
    // Whether an address comes back depends on the chart's name alone: a bad field or edge adds a
    // problem and is left at its default or absent. When a key is given twice the first value
    // stays, so "mRvalue=1&mRvalue=2" keeps "1". Keys must match in case, unlike chart names.
    // Escapes are decoded before the text is judged: "1%0A2" becomes a line break between two
    // digits and is refused, and the message shows it as \n.
    const struct {
        std::string text;
        std::vector<std::string> problems;
        std::optional<Address> address;
    } cases[] = {
        {"", {"the address does not begin with a chart's name"}, std::nullopt},
        {"mRvalue=40&edge=40,3", {"the address does not begin with a chart's name"}, std::nullopt},
        {"nochart&edge=40,3", {"no chart is named \"nochart\""}, std::nullopt},
        {"%", {"\"%\" has a '%' that is not followed by two hexadecimal digits"}, std::nullopt},
        {"%zz", {"\"%zz\" has a '%' that is not followed by two hexadecimal digits"}, std::nullopt},
        {"hdial&mRvalue=50%",
         {"\"mRvalue=50%\" has a '%' that is not followed by two hexadecimal digits"},
         addressOf("hdial")},
        {"hdial&colour=red&vAngle=30",
         {"unknown key \"colour\" (the keys are mRvalue, bValue, yDisp, vAngle and edge)"},
         addressOf("hdial", {{Field::vAngle, "30"}})},
        {"hdial&MRVALUE=1",
         {"unknown key \"MRVALUE\" (the keys are mRvalue, bValue, yDisp, vAngle and edge)"},
         addressOf("hdial")},
        {"hdial&mRvalue=1&mRvalue=2",
         {"the field \"mRvalue\" is given twice"},
         addressOf("hdial", {{Field::mRvalue, "1"}})},
        {"hdial&edge=40,3&edge=1,2",
         {"the edge is given twice"},
         addressOf("hdial", {}, EdgeValues{"40", "3"})},
        {"hdial&edge", {"\"edge\" is no key=value pair"}, addressOf("hdial")},
        {"hdial&edge=abc",
         {"the edge \"abc\" is not two decimal numbers L,R such as 40,3.5"},
         addressOf("hdial")},
        {"hdial&edge=40,3,5",
         {"the edge \"40,3,5\" is not two decimal numbers L,R such as 40,3.5"},
         addressOf("hdial")},
        {"hdial&edge=40,",
         {"the edge \"40,\" is not two decimal numbers L,R such as 40,3.5"},
         addressOf("hdial")},
        {"hdial&edge=1e3,3",
         {"the edge \"1e3,3\" is not two decimal numbers L,R such as 40,3.5"},
         addressOf("hdial")},
        {"hdial&mRvalue=1%0A2",
         {"the field \"mRvalue\"'s text \"1\\n2\" holds a control character or bytes that are "
          "no UTF-8"},
         addressOf("hdial")},
        {"hdial&bValue=%FF",
         {"the field \"bValue\"'s text \"\\xFF\" holds a control character or bytes that are "
          "no UTF-8"},
         addressOf("hdial")},
        {"nochart&x=1",
         {"no chart is named \"nochart\"",
          "unknown key \"x\" (the keys are mRvalue, bValue, yDisp, vAngle and edge)"},
         std::nullopt},
    };
    for (const auto& c : cases) {
        const AddressReading reading = readAddress(c.text);
        // The whole list is compared, so the number and order of problems count: "nochart&x=1"
        // names the chart first and then the key.
        EXPECT_EQ(reading.problems, c.problems) << c.text;
        EXPECT_EQ(reading.address, c.address) << c.text;
    }
}

// What an attacker might send reads as data or not at all: never as more than an address holds.
TEST(Address, HostileAddressesAreOnlyData) {
    // A raw control character, as a terminal would take it, is refused in a field.
    const AddressReading escape = readAddress("hdial&mRvalue=\x1b[2J");
    // Has to stop the test on failure, since front() below needs an entry.
    ASSERT_EQ(escape.problems.size(), 1U);
    // The message spells the escape byte as the four printable characters \x1B, and the next check
    // makes sure the raw byte itself is not repeated.
    EXPECT_NE(escape.problems.front().find("\\x1B[2J"), std::string::npos);
    EXPECT_EQ(escape.problems.front().find('\x1b'), std::string::npos);
    // Shell and path texts are a chart's name that no chart has, or a field's text.
    for (const std::string text : {"$(touch x)", "../../etc/passwd", "hdial;rm -rf /"}) {
        // None of these texts holds '&', '#', '=' or '%', so each is taken whole as a chart's
        // name. The third begins with a real one, but ';' does not end a name.
        const AddressReading reading = readAddress(text);
        EXPECT_FALSE(reading.address) << text;
        EXPECT_EQ(reading.problems, std::vector<std::string>{"no chart is named \"" + text + "\""});
    }
    // %24 and %20 decode to '$' and a blank, and the result is an ordinary field text.
    const AddressReading field = readAddress("hdial&mRvalue=%24(touch%20x)");
    EXPECT_TRUE(field.problems.empty());
    EXPECT_EQ(field.address->fields.text(Field::mRvalue), "$(touch x)");
}

// The limit is inclusive: a text of exactly kLongestAddress characters reads without problems, and
// one more character leaves no address at all, not a shortened one, with the length as the single
// problem.
TEST(Address, LongerAddressesAreRefusedWhole) {
    const std::string base = "hdial&mRvalue=";
    // Fills up to the limit by subtracting the prefix: "hdial&mRvalue=" has 14 characters, so with
    // a limit of 4096 there are 4082 digits.
    const std::string longest = base + std::string(kLongestAddress - base.size(), '1');
    EXPECT_TRUE(readAddress(longest).problems.empty());
    const AddressReading reading = readAddress(longest + "1");
    EXPECT_FALSE(reading.address);
    EXPECT_EQ(reading.problems,
              std::vector<std::string>{"the address is longer than 4096 characters"});
    // Text that is both too long and wrongly encoded gives no address either.
    EXPECT_FALSE(readAddress(std::string(5000, '%')).address);
}

TEST(Address, EdgeValues) {
    // The values are kept as the texts given, so ".25" does not become "0.25". Exactly one comma
    // must separate two plain decimals; blanks, a missing side, a trailing comma and "nan" are
    // refused.
    const struct {
        std::string_view text;
        std::optional<EdgeValues> values;
    } cases[] = {
        {"40,3", EdgeValues{"40", "3"}},
        {"-2.5,.25", EdgeValues{"-2.5", ".25"}},
        {"40,3.5", EdgeValues{"40", "3.5"}},
        {"40 ,3", std::nullopt},
        {"40;3", std::nullopt},
        {",3", std::nullopt},
        {"40,3,", std::nullopt},
        {"nan,3", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readEdgeValues(c.text), c.values) << c.text;
    }
    // 40 and -3.5 are exact in binary, so the numbers can be compared for equality.
    const IsoplethValues numbers = isoplethValues(EdgeValues{"40", "-3.5"});
    EXPECT_EQ(numbers.left, Extended(40));
    EXPECT_EQ(numbers.right, Extended(-3.5));
}

// The decimals an address writes for an edge's values: the readout's six digits, no binary noise
// and no exponent.
TEST(Address, EdgeValueTexts) {
    // Six significant digits are kept, and leading zeros do not count: 0.0000123456789 gives
    // 0.0000123457. Digits before the decimal point are not rounded away, so 1234567 keeps all
    // seven. 0.1F is really about 0.1000000015, which rounds back to 0.1, and negative zero loses
    // its sign.
    const struct {
        Extended value;
        std::string text;
    } cases[] = {
        {Extended(40), "40"},
        {Extended(40) + Extended(2e-15), "40"},
        {Extended(0.25F), "0.25"},
        {Extended(0.1F), "0.1"},
        {Extended(-3.14159265), "-3.14159"},
        {Extended(1234567.0), "1234567"},
        {Extended(0.0000123456789), "0.0000123457"},
        {Extended(-0.0), "0"},
        {Extended(-0.0000001), "-0.0000001"},
        // Next to a power of ten, where the digits, not a logarithm, tell the first digit's place.
        {Extended(1000), "1000"},
        {Extended(0.001), "0.001"},
        {Extended(999.9999996), "1000"},
        {Extended(0.00099999999), "0.001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(edgeValueText(c.value), c.text);
    }
}

// Each accepted text holds '&', '#' or '='. A bare chart's name is not taken for an address here,
// although readAddress would read it as one.
TEST(Address, WhatLooksLikeAnAddress) {
    for (const std::string_view text : {"hdial&edge=40,3", "#hdial", "a=b", "https://x/#hdial"}) {
        EXPECT_TRUE(looksLikeAddress(text)) << text;
    }
    for (const std::string_view text : {"hdial", "HDIAL", "render", "../../etc/passwd", ""}) {
        EXPECT_FALSE(looksLikeAddress(text)) << text;
    }
}

} // namespace
} // namespace nomogram
