#include "support/file_bytes.h"
#include "support/program_run.h"
#include "text/text_escaping.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nomogram {
namespace {

using testing::fileBytes;
using testing::runProgram;

// A field text that tries to break out of the format it is written into, and how each format
// must show it: inside the quotes of the ops format and of a message on standard error, in a line
// of fields on a terminal, and as an XML parser reads it back from the SVG's description.
struct HostileText {
    std::string text;
    std::string quoted;
    std::string listed;
    std::string inSvg;
};

const std::vector<HostileText> kHostileTexts{
    {"10</desc><script>alert(1)</script><desc>", "10</desc><script>alert(1)</script><desc>",
     "10</desc><script>alert(1)</script><desc>", "10</desc><script>alert(1)</script><desc>"},
    {"a&b <c> 'd'", "a&b <c> 'd'", "a&b <c> 'd'", "a&b <c> 'd'"},
    {"\x1b[31mred", "\\x1B[31mred", "\\x1B[31mred", "\xEF\xBF\xBD[31mred"},
    {"1\nMoveTo 0 0", "1\\nMoveTo 0 0", "1\\nMoveTo 0 0", "1\nMoveTo 0 0"},
    {"a\rb", "a\\rb", "a\\rb", "a\rb"},
    {"back\\slash \"q\"", "back\\\\slash \\\"q\\\"", "back\\\\slash \"q\"", "back\\slash \"q\""},
    // A quote cannot end the quoted text early and make the rest look like the message's own.
    {"1\" is an invalid integer\nnomogram: \"2", "1\\\" is an invalid integer\\nnomogram: \\\"2",
     "1\" is an invalid integer\\nnomogram: \"2", "1\" is an invalid integer\nnomogram: \"2"},
    {"tab\there", "tab\there", "tab\there", "tab\there"},
    {"del\x7f \x01\x1f", "del\\x7F \\x01\\x1F", "del\\x7F \\x01\\x1F",
     "del\x7f \xEF\xBF\xBD\xEF\xBF\xBD"},
    {"bad\xff", "bad\\xFF", "bad\\xFF", "bad\xEF\xBF\xBD"},
    // C1 controls and bidirectional overrides would act on a terminal or turn the text around.
    {"\xE2\x80\xAE"
     "01\xC2\x9B"
     "2J",
     "\\u202E01\\u009B2J", "\\u202E01\\u009B2J",
     "\xE2\x80\xAE"
     "01\xC2\x9B"
     "2J"},
    {"\xEF\xBF\xBE", "\xEF\xBF\xBE", "\xEF\xBF\xBE", "\xEF\xBF\xBD"},
};

// The text of the SVG's description, and the names of all its elements.
struct SvgRead {
    std::string description;
    QStringList elements;
    std::string error;
};

SvgRead readSvg(const QByteArray& svg) {
    SvgRead read;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        read.elements << xml.name().toString();
        if (xml.name() == QLatin1String("desc")) {
            read.description = xml.readElementText().toStdString();
        }
    }
    read.error = xml.hasError() ? xml.errorString().toStdString() : "";
    return read;
}

// Every format a field text reaches: the chart fails on it, and the failure is told on standard
// error with the text escaped, written as the last line of ops, and the fields are described in
// the SVG.
TEST(HostileText, EveryFormatKeepsItsShape) {
    const QTemporaryDir folder;
    for (const HostileText& hostile : kHostileTexts) {
        for (const std::string format : {"ops", "svg", "png", "pdf"}) {
            const std::string file =
                folder.filePath(QStringLiteral("chart.")).toStdString() + format;
            std::vector<std::string> args{"render", "hdial", "--mRvalue", hostile.text};
            if (format != "ops") {
                args.insert(args.end(), {"-o", file});
            }
            const auto run = runProgram(args);
            const std::string what = format + " " + hostile.quoted;
            const std::string message = "\"" + hostile.quoted + "\" is an invalid integer";
            EXPECT_EQ(run.exitCode, 1) << what;
            EXPECT_EQ(run.err, "nomogram: " + message + "\n") << what;
            if (format == "ops") {
                // The program's message, with the text as typed, quoted as every ops text is.
                EXPECT_EQ(run.out,
                          "Error " + quotedText("\"" + hostile.text + "\" is an invalid integer") +
                              "\n")
                    << what;
            } else if (format == "svg") {
                const SvgRead svg = readSvg(fileBytes(QString::fromStdString(file)));
                EXPECT_EQ(svg.error, "") << what;
                EXPECT_FALSE(svg.elements.contains(QStringLiteral("script"))) << what;
                EXPECT_EQ(svg.description,
                          "mRvalue " + hostile.inSvg + ", bValue 150, yDisp -150, vAngle 60")
                    << what;
            } else {
                EXPECT_FALSE(fileBytes(QString::fromStdString(file)).isEmpty()) << what;
            }
        }
    }
}

// A table shows the fields it was made with: in text as on standard error, and in JSON as a JSON
// parser reads them back, every byte that is not UTF-8 replaced.
TEST(HostileText, TablesShowTheFieldsSafely) {
    for (const HostileText& hostile : kHostileTexts) {
        const std::string what = hostile.quoted;
        const auto text = runProgram({"table", "hdial", "--left", "40", "--vAngle", hostile.text});
        EXPECT_EQ(text.exitCode, 0) << what << text.err;
        EXPECT_NE(text.out.find("\nfields: mRvalue 10, bValue 150, yDisp -150, vAngle " +
                                hostile.listed + "\n"),
                  std::string::npos)
            << what << text.out;

        const auto json = runProgram(
            {"table", "hdial", "--left", "40", "--vAngle", hostile.text, "--format", "json"});
        QJsonParseError error{};
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << what << json.out;
        EXPECT_EQ(document.object()[QStringLiteral("fields")][QStringLiteral("vAngle")].toString(),
                  QString::fromUtf8(hostile.text))
            << what;
    }
}

} // namespace
} // namespace nomogram
