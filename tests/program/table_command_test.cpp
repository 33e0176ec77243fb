/*
 * Runs the program's table command, and render with a fan, and compares exit status, standard
 * output and standard error with fixed expectations. Each test starts its own runs through
 * runNomogram and shares no state with the others. JSON output goes through parsedJson and is
 * checked value by value, with the dial's formula worked out again in the test as an independent
 * answer. CSV and text output are compared byte for byte between the file and standard output, so
 * the two ways out cannot drift apart.
 */
#include "support/nomogram_process.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace nomogram {
namespace {

using testing::runNomogram;

// Checks with EXPECT rather than ASSERT, because ASSERT needs a function that returns void. After
// a parse error the caller therefore goes on with an empty object, and its own check of the row
// count is what stops the test.
QJsonObject parsedJson(const std::string& text) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << error.errorString().toStdString() << " at " << error.offset << " in\n"
        << text;
    EXPECT_TRUE(document.isObject());
    return document.object();
}

// The whole table of a horizontal dial at latitude 40°, as a program reads it.
TEST(TableCommand, TheJsonParsesAndHoldsTheWholeTable) {
    const auto run = runNomogram({"table", "hdial", "--left", "40", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const QJsonObject table = parsedJson(run.out);
    EXPECT_EQ(table["chart"].toString(), "hdial");
    EXPECT_EQ(table["relation"].toString(), QString::fromUtf8("tan H = sin φ × tan(15° × t)"));
    // The fields are strings in the JSON, not numbers; toString would give an empty string for a
    // number.
    EXPECT_EQ(table["fields"].toObject()["yDisp"].toString(), "-150");
    EXPECT_EQ(table["fields"].toObject()["vAngle"].toString(), "60");
    const QJsonObject held = table["held"].toObject();
    EXPECT_EQ(held["scale"].toString(), "left");
    EXPECT_EQ(held["caption"].toString(), "Latitude");
    EXPECT_EQ(held["unit"].toString(), "degrees");
    EXPECT_EQ(held["value"].toDouble(), 40);
    EXPECT_EQ(held["x"].toDouble(), 400);
    EXPECT_EQ(table["swept"].toObject()["caption"].toString(), "Hour from local noon");
    EXPECT_EQ(table["swept"].toObject()["unit"].toString(), "hours");
    EXPECT_EQ(table["swept"].toObject()["graduations"].toString(), "labelled");
    EXPECT_EQ(table["center"].toObject()["caption"].toString(), "Local hour angle");

    const QJsonArray rows = table["rows"].toArray();
    // Without this check an empty array would skip the loop and let its expectations pass unseen.
    ASSERT_EQ(rows.size(), 5);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows[i].toObject();
        const double hours = row["swept"].toDouble();
        EXPECT_EQ(hours, static_cast<double>(i + 1));
        const double pi = std::numbers::pi;
        // The hour angle is 15° an hour, which is pi / 12 in radians. At 3 hours the tangent is 1,
        // so the answer is atan(sin 40°), about 32.73°.
        const double exact =
            std::atan(std::sin(40 * pi / 180) * std::tan(hours * pi / 12)) * 180 / pi;
        // The exact value may differ only by rounding, so the tolerance is relative to it; the
        // graphical reading below may be off by half a degree.
        EXPECT_NEAR(row["exact"].toDouble(), exact, 1e-9 * exact);
        EXPECT_LE(std::fabs(row["read"].toDouble() - exact), 0.5);
        // The difference is signed, read minus exact: at 3 hours 33 - 32.73 gives about 0.27,
        // positive where the chart reads high.
        EXPECT_NEAR(row["difference"].toDouble(), row["read"].toDouble() - row["exact"].toDouble(),
                    1e-12);
        // The answer's scale is upright, so x stays the same in each row while the hour changes.
        EXPECT_EQ(row["x"].toDouble(), 550);
        EXPECT_TRUE(row["note"].isNull());
    }
    EXPECT_EQ(rows[2].toObject()["read"].toDouble(), 33);
}

// The first row divides 10 by 0: there is no quotient, and the straight edge misses the answer's
// scale. The row is still listed, so the table keeps one row for each value from 0 to 10.
TEST(TableCommand, RowsWithoutAValueAreNullWithANote) {
    const auto run = runNomogram({"table", "testType2", "--left", "10", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonArray rows = parsedJson(run.out)["rows"].toArray();
    ASSERT_EQ(rows.size(), 11);
    const QJsonObject first = rows[0].toObject();
    for (const char* key : {"x", "y", "read", "exact", "difference"}) {
        // isNull is false for a missing key, so this also demands that the key be written with an
        // explicit null.
        EXPECT_TRUE(first[key].isNull()) << key;
    }
    // The note joins two separate reasons: the first explains the missing reading, the second the
    // missing exact value.
    EXPECT_EQ(first["note"].toString(), "off scale; no exact value");
    // The last row holds 10 on both outer scales, and 10 / 10 is 1.
    EXPECT_EQ(rows[10].toObject()["exact"].toDouble(), 1);
}

// Status 1 stands for a value or field the chart refuses, status 2 for a command line that makes
// no sense, and only the latter adds the hint about --help.
TEST(TableCommand, ExitStatusesAndMessages) {
    const struct {
        QStringList args;
        int exitCode;
        std::string err;
    } cases[] = {
        {{"table", "hdial", "--left", "60"},
         1,
         "nomogram: Latitude: 60° lies outside the range its scale draws, 1° to 50°\n"},
        {{"table", "hdial", "--right", "5.5"},
         1,
         "nomogram: Hour from local noon: 5.5 h lies outside the range its scale draws, 0.25 h "
         "to 5.25 h\n"},
        {{"table", "testType1", "--left", "3", "--bValue", "0"}, 1, "nomogram: Division by zero\n"},
        {{"table", "hdial", "--left", "40", "--yDisp", "x"},
         1,
         "nomogram: \"x\" is an invalid integer\n"},
        {{"table", "hdial"},
         2,
         "nomogram: a table holds a value on one outer scale: give --left L or --right R\n"
         "Try \"nomogram --help\" for more information.\n"},
        {{"table", "hdial", "--left", "40", "--format", "xml"},
         2,
         "nomogram: unknown table format \"xml\" (text, csv or json)\n"
         "Try \"nomogram --help\" for more information.\n"},
        {{"table", "hdial", "--left", "40", "--format", "json", "-o", "t.csv"},
         2,
         "nomogram: --format json contradicts the extension of \"t.csv\", which names csv\n"
         "Try \"nomogram --help\" for more information.\n"},
        // A chart's extension is no table's, as a table's is no chart's.
        {{"table", "hdial", "--left", "40", "-o", "y.png"},
         2,
         "nomogram: \"y.png\" names the chart format png, not a table format: name it .txt, "
         ".csv or .json, or give --format\n"
         "Try \"nomogram --help\" for more information.\n"},
        {{"render", "hdial", "-o", "y.csv"},
         2,
         "nomogram: cannot tell the format of \"y.csv\" from its extension: name it .ops, .png, "
         ".svg or .pdf, or give --format\n"
         "Try \"nomogram --help\" for more information.\n"},
    };
    for (const auto& c : cases) {
        const auto run = runNomogram(c.args);
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << what;
        // A refused command must print nothing here, so that a reader of the pipe never takes part
        // of a table for a whole one.
        EXPECT_EQ(run.out, "") << what;
        EXPECT_EQ(run.err, c.err) << what;
    }
}

TEST(TableCommand, WritesTheFileInTheFormatItsExtensionNames) {
    QTemporaryDir folder;
    const QString csvPath = folder.filePath("hdial.csv");
    const auto run = runNomogram({"table", "hdial", "--right", "3", "-o", csvPath});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    QFile file(csvPath);
    // Opened without the Text flag, which would turn each CRLF into a bare line feed and spoil the
    // counts and comparisons below.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray csv = file.readAll();
    EXPECT_TRUE(csv.startsWith("Latitude (°),x (px),y (px),Local hour angle read (°),exact (°),"
                               "difference (°),note\r\n"))
        << csv.toStdString();
    // One line end belongs to the header, which leaves fourteen for the rows.
    EXPECT_EQ(csv.count("\r\n"), 15);

    const auto stdoutRun = runNomogram({"table", "hdial", "--right", "3", "--format", "csv"});
    EXPECT_EQ(stdoutRun.out, csv.toStdString());
    const auto dashRun =
        runNomogram({"table", "hdial", "--right", "3", "--format", "csv", "-o", "-"});
    EXPECT_EQ(dashRun.out, csv.toStdString());
    // .txt names the text format; an extension that names no format is text too.
    for (const char* name : {"hdial.txt", "hdial.dat"}) {
        const QString textPath = folder.filePath(QString::fromLatin1(name));
        ASSERT_EQ(runNomogram({"table", "hdial", "--right", "3", "-o", textPath}).exitCode, 0);
        QFile text(textPath);
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        // The reference run gives neither --format nor -o, so this also pins text as the default
        // format.
        EXPECT_EQ(text.readAll().toStdString(),
                  runNomogram({"table", "hdial", "--right", "3"}).out);
    }

    // The folder "no" was never made, so the file cannot be created.
    const auto unwritable =
        runNomogram({"table", "hdial", "--right", "3", "-o", folder.filePath("no/t.csv")});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err.find("cannot write"), std::string::npos) << unwritable.err;
}

TEST(TableCommand, RenderWithoutAFanIsUnchangedAndWithOneAddsItsEdges) {
    const auto plain = runNomogram({"render", "hdial"});
    const auto fan = runNomogram({"render", "hdial", "--fan-left", "40"});
    ASSERT_EQ(fan.exitCode, 0) << fan.err;
    // Must stop the test on failure: substr below throws when its start lies past the end of the
    // output.
    ASSERT_TRUE(fan.out.starts_with(plain.out));
    // Five edges, one for each whole hour from 1 to 5, all through the held point near (400, 437).
    // The third runs from (380, 434) to (720, 488) and so passes x 700 at about y 485, where 3
    // hours stands; each edge reaches about 20 pixels past both scales.
    EXPECT_EQ(fan.out.substr(plain.out.size()),
              "PenColor 13395456\nMoveTo 381 443\nLineTo 719 335\n"
              "PenColor 13395456\nMoveTo 380 438\nLineTo 720 424\n"
              "PenColor 13395456\nMoveTo 380 434\nLineTo 720 488\n"
              "PenColor 13395456\nMoveTo 381 430\nLineTo 719 552\n"
              "PenColor 13395456\nMoveTo 383 426\nLineTo 717 640\n");

    const auto off = runNomogram({"render", "hdial", "--fan-left", "60"});
    EXPECT_EQ(off.exitCode, 1);
    // A fan that fails does not hold back the chart: the plain drawing is still written whole, and
    // only the status and the message tell of the failure.
    EXPECT_EQ(off.out, plain.out);
    EXPECT_EQ(off.err, "nomogram: --fan-left 60: Latitude: 60° lies outside the range its scale "
                       "draws, 1° to 50°\n");
}

} // namespace
} // namespace nomogram
