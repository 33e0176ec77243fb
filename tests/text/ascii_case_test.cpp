#include "text/ascii_case.h"

#include <gtest/gtest.h>

namespace nomogram {
namespace {

// Only ASCII letters fold, whatever the locale: a byte outside ASCII is compared as it is.
TEST(AsciiCase, OnlyAsciiLettersFold) {
    const struct {
        std::string_view a;
        std::string_view b;
        bool same;
    } cases[] = {
        {"HDIAL", "hdial", true}, {"testType2", "TESTTYPE2", true},
        {"Svg", "svg", true},     {"hdial", "hdial3", false},
        {"", "", true},           {"I", "\xFD", false},
        {"\xC9", "\xE9", false},  {"@[`{", "@[`{", true},
        {"@", "`", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sameIgnoringCase(c.a, c.b), c.same) << c.a << " " << c.b;
    }
}

} // namespace
} // namespace nomogram
