#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace nomogram::testing {

// A test that writes its files into a folder of its own, removed after it.
class FolderTest : public ::testing::Test {
  protected:
    std::string path(const std::string& name) const {
        return folder.filePath(QString::fromStdString(name)).toStdString();
    }
    // Every entry of the folder, hidden ones included, so a stray temporary file shows.
    QStringList files() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
};

} // namespace nomogram::testing
