#include "support/program_run.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <gtest/gtest.h>

namespace nomogram {
namespace {

using testing::runProgram;

// The held value's point is where the straight edge meets its scale: x on the scale's line, y
// along it, as the text table shows "at (400, 437)".
TEST(TableJson, TheHeldPointHasItsXAndY) {
    const auto run = runProgram({"table", "hdial", "--left", "40", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out;
    const QJsonObject held = document.object()[QStringLiteral("held")].toObject();
    EXPECT_EQ(held[QStringLiteral("value")].toDouble(), 40);
    EXPECT_EQ(held[QStringLiteral("x")].toDouble(), 400);
    EXPECT_EQ(held[QStringLiteral("y")].toDouble(), 437);
}

} // namespace
} // namespace nomogram
