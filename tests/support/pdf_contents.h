#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace nomogram::testing {

// The page contents of a PDF as Qt writes it: its zlib streams, inflated and joined.
inline QString pdfPageContents(const std::string& pdf) {
    QString contents;
    const QByteArray bytes = QByteArray::fromStdString(pdf);
    for (qsizetype at = bytes.indexOf("stream"); at >= 0; at = bytes.indexOf("stream", at + 1)) {
        const qsizetype start = bytes.indexOf('\n', at) + 1;
        const qsizetype end = bytes.indexOf("endstream", start);
        // Only zlib streams (0x78 first) hold page contents.
        if (bytes.mid(at - 3, 3) == "end" || end < 0 || bytes.at(start) != '\x78') {
            continue;
        }
        // qUncompress wants the zlib data after a four-byte size, which is only a first guess.
        QByteArray zlib("\x00\x10\x00\x00", 4);
        zlib += bytes.mid(start, end - start);
        contents += QString::fromLatin1(qUncompress(zlib)) + QLatin1Char('\n');
    }
    return contents;
}

} // namespace nomogram::testing
