/*
 * Runs the program with a chart address on its command line and checks exit status, output,
 * messages and files. The render and read tests build two command lines from one table row, one
 * with the address and one with options, so the option run supplies the expected result and no
 * chart data is stored here. The refusal tests ask for exit status 2 and the start of a message on
 * standard error. Output goes to the fixture's folder, whose listing also shows whether a refused
 * address wrote something.
 */
#include "support/folder_test.h"
#include "support/program_run.h"

#include <QFile>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nomogram {
namespace {

using testing::runProgram;

class AddressCommand : public testing::FolderTest {
  protected:
    // A file that cannot be opened reads as empty, just like an empty one, so two missing files
    // would compare equal. A caller has to check for emptiness as well.
    QByteArray bytesOf(const std::string& name) const {
        QFile file(QString::fromStdString(path(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// An address draws what the same chart, fields and edge given as options draw, byte for byte.
TEST_F(AddressCommand, RenderWithAnAddressIsRenderWithOptions) {
    // The second row puts a whole web address before the '#'. In the third, %2d decodes to '-', so
    // bValue becomes -120. The fourth fixes the order of edges: the address's 40,3 comes first,
    // then 30,2 from --isopleth.
    const struct {
        // The first string is the address; those after it are ordinary options following it on the
        // command line.
        std::vector<std::string> address;
        std::vector<std::string> options;
        // The suffix of both output names, which selects the format, as no --format is passed.
        std::string file;
    } cases[] = {
        {{"hdial&mRvalue=40&edge=40,3"}, {"hdial", "--mRvalue", "40", "--isopleth", "40,3"}, "png"},
        {{"https://example.org/nomogram/#vdecSD&yDisp=-100&vAngle=45&edge=30,20"},
         {"vdecSD", "--yDisp", "-100", "--vAngle", "45", "--isopleth", "30,20"},
         "svg"},
        {{"anaXY&bValue=%2d120", "--isopleth", "40,3"},
         {"anaXY", "--bValue=-120", "--isopleth", "40,3"},
         "ops"},
        {{"hdial3&edge=40,3", "--isopleth", "30,2", "--mRvalue", "12"},
         {"hdial3", "--mRvalue", "12", "--isopleth", "40,3", "--isopleth", "30,2"},
         "ops"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> byAddress{"render"};
        byAddress.insert(byAddress.end(), c.address.begin(), c.address.end());
        byAddress.insert(byAddress.end(), {"-o", path("address." + c.file)});
        std::vector<std::string> byOptions{"render"};
        byOptions.insert(byOptions.end(), c.options.begin(), c.options.end());
        byOptions.insert(byOptions.end(), {"-o", path("options." + c.file)});
        const auto fromAddress = runProgram(byAddress);
        const auto fromOptions = runProgram(byOptions);
        EXPECT_EQ(fromAddress.exitCode, fromOptions.exitCode) << c.address[0] << fromAddress.err;
        EXPECT_EQ(fromAddress.err, fromOptions.err);
        // Without this, two runs that wrote nothing would pass the comparison below.
        EXPECT_FALSE(bytesOf("address." + c.file).isEmpty()) << c.address[0];
        EXPECT_EQ(bytesOf("address." + c.file), bytesOf("options." + c.file)) << c.address[0];
    }
}

TEST_F(AddressCommand, ReadWithAnAddressIsReadWithOptions) {
    // Here an edge supplies both readings: 40,3 stands for --left 40 and --right 3. Unlike
    // --isopleth in render, a later option replaces its end, so 40,3 with --right 2.5 reads 40 and
    // 2.5.
    const struct {
        std::vector<std::string> address;
        std::vector<std::string> options;
    } cases[] = {
        {{"hdial&edge=40,3"}, {"hdial", "--left", "40", "--right", "3"}},
        {{"sunRiseSet&mRvalue=12&edge=40,20"},
         {"sunRiseSet", "--mRvalue", "12", "--left", "40", "--right", "20"}},
        {{"hdial&edge=40,3", "--right", "2.5"}, {"hdial", "--left", "40", "--right", "2.5"}},
        {{"hdial&mRvalue=12", "--left", "40", "--right", "3"},
         {"hdial", "--mRvalue", "12", "--left", "40", "--right", "3"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> byAddress{"read"};
        byAddress.insert(byAddress.end(), c.address.begin(), c.address.end());
        std::vector<std::string> byOptions{"read"};
        byOptions.insert(byOptions.end(), c.options.begin(), c.options.end());
        const auto fromAddress = runProgram(byAddress);
        const auto fromOptions = runProgram(byOptions);
        EXPECT_EQ(fromAddress.exitCode, 0) << c.address[0] << ": " << fromAddress.err;
        EXPECT_FALSE(fromAddress.out.empty());
        EXPECT_EQ(fromAddress.out, fromOptions.out) << c.address[0];
    }
}

// A malformed or hostile address: exit status 2, a message that names what is wrong with every
// text escaped, and nothing written or run.
TEST_F(AddressCommand, AMalformedAddressRunsNothing) {
    // A shell that ran the command text inside an address would create this file, and the folder
    // listing would show it.
    const std::string touched = path("touched");
    // Each message is only the beginning of what is expected. The long address has 14 + 5000 =
    // 5014 characters, over the limit of 4096. %1B%5B2J shows that control characters are looked
    // for after decoding.
    const struct {
        std::string address;
        std::string message;
    } cases[] = {
        // No '&', '#' or '=': a chart's name, which no chart has.
        {"%", "unknown chart \"%\""},
        {"%zz", "unknown chart \"%zz\""},
        {"#%zz", "bad address: \"%zz\" has a '%' that is not followed by two hexadecimal digits"},
        {"hdial&mRvalue=50%", "bad address: \"mRvalue=50%\" has a '%'"},
        {"hdial&size=2", "bad address: unknown key \"size\""},
        {"hdial&edge=400,99", "the address's edge \"400,99\" does not lie across the chart: "},
        {"hdial&edge=abc", "bad address: the edge \"abc\" is not two decimal numbers"},
        {"hdial&edge=40,3,5", "bad address: the edge \"40,3,5\" is not two decimal numbers"},
        {"nochart&edge=40,3", "bad address: no chart is named \"nochart\""},
        {"hdial&mRvalue=" + std::string(5000, '1'),
         "bad address: the address is longer than 4096 characters"},
        {"hdial&mRvalue=\x1b]0;title\x07&edge=40,3",
         "bad address: the field \"mRvalue\"'s text \"\\x1B]0;title\\x07\" holds a control"},
        {"hdial&mRvalue=%1B%5B2J", "bad address: the field \"mRvalue\"'s text \"\\x1B[2J\""},
        {"#$(touch " + touched + ")", "bad address: no chart is named \"$(touch "},
        {"hdial&mRvalue=`touch " + touched + "`&edge=40;touch " + touched,
         "bad address: the edge \"40;touch "},
        {"../../etc/passwd#=", "bad address: the address does not begin with a chart's name"},
        {"#../../etc/passwd", "bad address: no chart is named \"../../etc/passwd\""},
    };
    for (const auto& c : cases) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"render", c.address, "-o", path("chart.png")},
              std::vector<std::string>{"read", c.address}}) {
            const auto run = runProgram(args);
            EXPECT_EQ(run.exitCode, 2) << args[0] << " " << c.address;
            EXPECT_TRUE(run.out.empty()) << c.address;
            EXPECT_TRUE(run.err.starts_with("nomogram: " + c.message)) << run.err;
            // No control character reaches the terminal.
            for (const char byte : run.err) {
                // Where char is signed, bytes from 0x80 up are negative and would count as below
                // 0x20 without the cast.
                EXPECT_TRUE(byte == '\n' || static_cast<unsigned char>(byte) >= 0x20) << run.err;
            }
        }
        // Checked after both commands, so it covers render's chart.png as well as the touched
        // file.
        EXPECT_TRUE(files().isEmpty()) << c.address << ": " << files().join(' ').toStdString();
    }
}

// The window's address is checked before any display is looked for.
TEST_F(AddressCommand, TheWindowRefusesAMalformedAddressBeforeItOpens) {
    const auto run = runProgram({"hdial&mRvalue=50%"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.starts_with("nomogram: bad address: ")) << run.err;
    // Fusion is the value of -style and not an address, so two addresses remain and their number
    // is what is refused.
    const auto two = runProgram({"-style", "Fusion", "hdial&edge=40,3", "#vdial"});
    EXPECT_EQ(two.exitCode, 2);
    EXPECT_TRUE(two.err.starts_with("nomogram: the window opens one address at a time")) << two.err;
}

} // namespace
} // namespace nomogram
