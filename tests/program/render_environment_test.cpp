/*
 * Runs the program under altered surroundings and checks that charts stay the same: other display
 * and font variables, a locale with a different decimal separator, and a hidden font folder. Each
 * test fills a ProgramSetting and passes it to runProgram, and the file or output that results is
 * compared with the same fixtures whatever the setting. FontSettings writes the fontconfig files
 * that the font cases point to. The last test starts the program without arguments, where a
 * display is needed, and checks how its absence is reported.
 */
#include "support/file_text.h"
#include "support/program_run.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace nomogram {
namespace {

using testing::fileText;
using testing::fixtureText;
using testing::ProgramSetting;
using testing::runProgram;
using testing::withoutCreationDate;

// Font settings that would change every glyph if the charts took their font from the system: no
// fonts at all, and a serif face that calls itself DejaVu Sans.
class FontSettings {
  public:
    // Builds the folder, the copied font and three configuration files before any test runs the
    // program; the accessors only hand out the paths.
    FontSettings() {
        const std::filesystem::path root = folder_.path().toStdString();
        std::filesystem::create_directories(root / "fonts");
        const std::filesystem::path serif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
        std::error_code error;
        // With an error_code the copy does not throw on a machine that lacks this font. The fonts
        // folder then stays empty and the two impostor files offer no face.
        std::filesystem::copy_file(serif, root / "fonts" / "DejaVuSerif.ttf", error);
        // The opening shared by all three files; each adds its own closing tag. The cache is kept
        // in the temporary folder, apart from the one fontconfig normally uses, so the renamed
        // face does not end up there.
        const std::string head = "<?xml version=\"1.0\"?>\n<fontconfig>\n<cachedir>" +
                                 (root / "cache").string() + "</cachedir>\n";
        noFonts_ = (root / "none.conf").string();
        // No <dir> is listed, so fontconfig finds no font. The temporary stream closes at the end
        // of the statement, which leaves the file complete before it is used.
        std::ofstream(noFonts_) << head << "</fontconfig>\n";
        const auto impostor =
            [&](const std::string& name, const std::string& foundry) {
                const std::string file = (root / name).string();
                // A match on target "scan" works while font files are being read into the
                // database, so the serif file is entered under the family name DejaVu Sans and a
                // search by that name can find it. The two files made this way differ only in the
                // foundry they assign.
                std::ofstream(file)
                    << head << "<dir>" << (root / "fonts").string() << "</dir>\n"
                    << "<match target=\"scan\"><test name=\"family\"><string>DejaVu Serif</string>"
                       "</test><edit name=\"family\" mode=\"assign\" binding=\"same\"><string>"
                       "DejaVu Sans</string></edit><edit name=\"foundry\" mode=\"assign\"><string>"
                    << foundry << "</string></edit></match>\n</fontconfig>\n";
                return file;
            };
        impostor_ = impostor("impostor.conf", "PfEd");
        otherMaker_ = impostor("other-maker.conf", "aaaa");
    }
    const std::string& noFonts() const { return noFonts_; }
    // Of the built-in font's own maker.
    const std::string& impostor() const { return impostor_; }
    // Of another maker, which the font database prefers.
    const std::string& impostorOfAnotherMaker() const { return otherMaker_; }

  private:
    // Owns everything the three paths point to: the files vanish with this object, so it must
    // outlive each run that uses them.
    QTemporaryDir folder_;
    std::string noFonts_;
    std::string impostor_;
    std::string otherMaker_;
};

// render needs no display and no fonts of the system: whatever the environment says, the same
// chart gives the same bytes.
TEST(RenderEnvironment, EveryEnvironmentGivesTheSameChart) {
    const FontSettings fonts;
    using Environment = std::map<std::string, std::optional<std::string>>;
    // The empty entry adds no variable and serves as the plain case. The others name platforms and
    // displays that should not matter to a chart, then the two font settings.
    const std::vector<Environment> environments{
        {},
        {{"QT_QPA_PLATFORM", "bogus"}},
        {{"QT_QPA_PLATFORM", "xcb"}},
        {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":9753"}},
        {{"DISPLAY", ":9753"}},
        {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-9753"}},
        {{"QT_QPA_PLATFORM", "eglfs"}},
        {{"QT_QPA_PLATFORM", "minimal"}},
        {{"FONTCONFIG_FILE", fonts.noFonts()}},
        {{"FONTCONFIG_FILE", fonts.impostor()}},
    };
    const QTemporaryDir folder;
    for (const Environment& environment : environments) {
        std::string what;
        for (const auto& [name, value] : environment) {
            what += name + "=" + value.value_or("") + " ";
        }
        // Each name becomes a std::string, so that it can be joined to the paths with +.
        for (const std::string format : {"png", "svg", "pdf"}) {
            const std::string file =
                folder.filePath(QStringLiteral("hdial.")).toStdString() + format;
            ProgramSetting setting;
            setting.environment = environment;
            const auto run = runProgram({"render", "hdial", "-o", file}, setting);
            // Checked apart from the exit code, so that a process ended by a signal is told from
            // one that exited by itself.
            EXPECT_EQ(run.signal, 0) << what << format;
            EXPECT_EQ(run.exitCode, 0) << what << format;
            EXPECT_EQ(run.err, "") << what << format;
            // Each environment is held against the same stored file, so charts that pass are also
            // equal to one another.
            const std::string expected = fixtureText("render/hdial." + format);
            // The comparison stands inside EXPECT_TRUE so that a failure prints the label and not
            // two whole files.
            EXPECT_TRUE(withoutCreationDate(fileText(file)) == withoutCreationDate(expected))
                << what << format;
            // The next environment writes to the same path; a run that wrote nothing must not be
            // judged by this file.
            std::filesystem::remove(file);
        }
    }
}

// Under a locale whose decimal separator takes several bytes ("٫", U+066B, in ps_AF) the labels
// carry the whole separator, not its first byte.
TEST(RenderEnvironment, ADecimalSeparatorOfSeveralBytesIsWrittenWhole) {
    const QTemporaryDir locales;
    const std::string locale = locales.filePath(QStringLiteral("ps_AF.UTF-8")).toStdString();
    // Because the target holds a slash, localedef writes the compiled locale into that folder and
    // not into the system's archive. Any status but 0 skips the test, since the locale's source
    // may not be installed.
    if (std::system(("localedef -i ps_AF -f UTF-8 " + locale + " > /dev/null 2>&1").c_str()) != 0) {
        GTEST_SKIP() << "the ps_AF locale cannot be made here (Debian package locales)";
    }
    ProgramSetting setting;
    // LOCPATH sends the C library to the temporary folder, where it looks for a subfolder named as
    // in LC_ALL; the two names must therefore agree.
    setting.environment = {{"LOCPATH", locales.path().toStdString()}, {"LC_ALL", "ps_AF.UTF-8"}};
    const auto run = runProgram({"render", "anaXY"}, setting);
    EXPECT_EQ(run.exitCode, 0);
    static const std::regex decimal(R"((TextOut [^"]*"-?\d+)\.(\d+"))");
    const std::string golden = fixtureText("ops/anaXY.ops");
    // The expected text is made from the golden trace by replacing the point with the two UTF-8
    // bytes of U+066B. The pattern takes only labels that are a number from quote to quote: "-0.5"
    // becomes "-0٫5", while a label with other words around its number keeps its point.
    EXPECT_EQ(run.out, std::regex_replace(golden, decimal, "$1\xD9\xAB$2"));
}

// A font of another maker that bears the chart font's name, which the system's font settings
// would prefer, is never asked for: no format reads the system's fonts.
TEST(RenderEnvironment, AFontThatTakesTheChartFontsNameIsNeverDrawn) {
    const FontSettings fonts;
    const QTemporaryDir folder;
    ProgramSetting setting;
    // Were the font looked up by name, this setting would put serif shapes into the labels and the
    // files would differ from the fixtures.
    setting.environment = {{"FONTCONFIG_FILE", fonts.impostorOfAnotherMaker()}};
    for (const std::string format : {"png", "svg", "pdf"}) {
        const std::string file = folder.filePath(QStringLiteral("hdial.")).toStdString() + format;
        const auto run = runProgram({"render", "hdial", "-o", file}, setting);
        EXPECT_EQ(run.exitCode, 0) << format;
        EXPECT_EQ(run.err, "") << format;
        EXPECT_EQ(fileText(file), fixtureText("render/hdial." + format)) << format;
    }
}

// A machine without the font's folder draws the same charts.
TEST(RenderEnvironment, AMachineWithoutTheFontFileGivesTheSameChart) {
    const QTemporaryDir empty;
    ProgramSetting setting;
    // The font's folder is paired with an empty one, so that the program run finds no font file
    // there.
    setting.hide = {"/usr/share/fonts/truetype/dejavu", empty.path().toStdString()};
    const QTemporaryDir folder;
    for (const std::string format : {"png", "svg", "pdf"}) {
        const std::string file = folder.filePath(QStringLiteral("hdial.")).toStdString() + format;
        const auto run = runProgram({"render", "hdial", "-o", file}, setting);
        // Asked before the other checks, because this status speaks of the machine and not of the
        // chart. GTEST_SKIP leaves the test at once, so the remaining formats are not tried.
        if (run.exitCode == testing::kCannotHide) {
            GTEST_SKIP() << "no mount namespace may be made here";
        }
        EXPECT_EQ(run.exitCode, 0) << format;
        EXPECT_EQ(run.err, "") << format;
        const std::string expected = fixtureText("render/hdial." + format);
        EXPECT_TRUE(withoutCreationDate(fileText(file)) == withoutCreationDate(expected)) << format;
    }
}

// The window needs a display; one that is named but not there is told, not a crash.
TEST(WindowEnvironment, ADisplayThatIsNotThereIsToldAndExitsWithOne) {
    using Environment = std::map<std::string, std::optional<std::string>>;
    // Each entry here must have a value, as the loop below reads it through the optional without
    // asking.
    const std::vector<Environment> environments{
        {{"DISPLAY", ":9753"}},
        {{"WAYLAND_DISPLAY", "wayland-9753"}},
        {{"DISPLAY", ":9753"}, {"WAYLAND_DISPLAY", "wayland-9753"}},
        {{"DISPLAY", ":9753"}, {"QT_QPA_PLATFORM", "xcb"}},
        {{"DISPLAY", ":9753"}, {"QT_QPA_PLATFORM", "bogus"}},
    };
    for (const Environment& environment : environments) {
        ProgramSetting setting;
        setting.environment = environment;
        // Without arguments the program opens its window, so here the display does matter.
        const auto run = runProgram({}, setting);
        std::string what;
        for (const auto& [name, value] : environment) {
            what += name + "=" + value.value_or("") + " ";
            // The message must name each variable that was set together with its value, as in
            // DISPLAY ":9753", so that the user sees which setting led to the failure.
            EXPECT_NE(run.err.find(name + " \"" + *value + "\""), std::string::npos)
                << what << run.err;
        }
        // Qt by itself aborts the process when it cannot start a platform plugin, which would show
        // up here as a signal. An orderly exit with status 1 is wanted.
        EXPECT_EQ(run.signal, 0) << what;
        EXPECT_EQ(run.exitCode, 1) << what;
        EXPECT_TRUE(run.err.starts_with("nomogram: cannot open the display for the window ("))
            << what << run.err;
    }
}

} // namespace
} // namespace nomogram
