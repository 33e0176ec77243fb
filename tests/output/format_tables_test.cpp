#include "output/chart_format.h"
#include "output/table_format.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace nomogram {
namespace {

// An extension tells one format of one command: render and table each refuse the other's, which
// only works while no extension is both.
TEST(FormatTables, NoNameOrExtensionIsTwoFormats) {
    std::set<std::string> names;
    std::set<std::string> extensions;
    for (const ChartFormatEntry& format : chartFormats()) {
        EXPECT_TRUE(names.insert(std::string(format.name)).second) << format.name;
        EXPECT_TRUE(extensions.insert(std::string(format.extension)).second) << format.extension;
    }
    for (const TableFormatEntry& format : tableFormats()) {
        EXPECT_TRUE(names.insert(std::string(format.name)).second) << format.name;
        EXPECT_TRUE(extensions.insert(std::string(format.extension)).second) << format.extension;
    }
}

TEST(FormatTables, NamesAndExtensionsAreTakenInAnyCase) {
    EXPECT_EQ(formatNamed("PdF"), ChartFormat::Pdf);
    EXPECT_EQ(formatNamed("pdf "), std::nullopt);
    EXPECT_EQ(formatOfExtension("a/b.c/Chart.SVG"), ChartFormat::Svg);
    EXPECT_EQ(formatOfExtension("a.svg/chart"), std::nullopt);
    EXPECT_EQ(formatOfExtension(".png"), std::nullopt); // a hidden file's name, not an extension
    EXPECT_EQ(tableFormatNamed("JSON"), TableFormat::Json);
    EXPECT_EQ(tableFormatOfExtension("t.Txt"), TableFormat::Text);
    EXPECT_EQ(tableFormatOfExtension("t.text"), std::nullopt);
    for (const ChartFormatEntry& format : chartFormats()) {
        EXPECT_EQ(&chartFormat(format.format), &format);
        EXPECT_EQ(formatName(format.format), format.name);
    }
    for (const TableFormatEntry& format : tableFormats()) {
        EXPECT_EQ(&tableFormat(format.format), &format);
        EXPECT_EQ(tableFormatName(format.format), format.name);
    }
}

// The window offers PNG, SVG and PDF, each with the caption of its files; the trace is the
// command line's only.
TEST(FormatTables, TheWindowSavesTheFormatsWithACaption) {
    std::string offered;
    for (const ChartFormatEntry* format : windowFormats()) {
        offered += std::string(format->name) + ":" + std::string(format->caption) + ";";
    }
    EXPECT_EQ(offered, "png:PNG image;svg:SVG drawing;pdf:PDF document;");
}

} // namespace
} // namespace nomogram
