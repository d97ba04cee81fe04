// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/tests/IntakeChecks.h"

#include <QFile>
#include <QPoint>

#include <algorithm>
#include <cstdlib>

#include "board/BitmapOps.h"

namespace tilora::testkit {
namespace {

// The size of a sparse file: several gigabytes.
constexpr qint64 kSparseFileBytes = qint64(4) * 1024 * 1024 * 1024;

}  // namespace

QString JpegError(int code) { return QStringLiteral("JPEG error #%1").arg(code); }

int Distance(const QImage& picture, int x, int y, QColor expected) {
    const QColor c = picture.pixelColor(x, y);
    return std::max({std::abs(c.red() - expected.red()), std::abs(c.green() - expected.green()),
                     std::abs(c.blue() - expected.blue())});
}

void ExpectQuarters(const QImage& picture, int tolerance, bool grey) {
    const int w = picture.width(), h = picture.height();
    // Clockwise from the top left, the order of kQuarterColours. The centres lie farthest from the
    // borders, where lossy coding or scaling mixes neighbouring colours.
    const QPoint centres[4] = {{w / 4, h / 4}, {3 * w / 4, h / 4}, {3 * w / 4, 3 * h / 4}, {w / 4, 3 * h / 4}};
    for (int i = 0; i < 4; ++i) {
        QColor expected = kQuarterColours[i];
        // qGray weighs the channels (11 red, 16 green, 5 blue, over 32), so pure red is expected
        // as grey 87.
        if (grey) expected = QColor(qGray(expected.rgb()), qGray(expected.rgb()), qGray(expected.rgb()));
        EXPECT_LE(Distance(picture, centres[i].x(), centres[i].y(), expected), tolerance) << "quarter " << i;
    }
}

QImage ExpectedBoard(const QImage& original, bool turned) {
    QImage picture = original.convertToFormat(QImage::Format_BGR888);
    if (turned) picture = TurnedClockwise(picture, -1);
    // The size is fixed, so the picture's proportions are not kept. A new QImage has undefined
    // pixels; the resampling gives them their values.
    QImage board(840, 620, QImage::Format_BGR888);
    ResampleBilinear(picture, board);
    return board;
}

// The count only grows and includes reading this very file, so compare two calls and allow for
// small reads. Gives -1 where the kernel's file cannot be opened or has no such line.
qint64 BytesReadSoFar() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
    return -1;
}

QString SparseFile(const QString& path) {
    QFile file(path);
    // Growing the file by resize writes no data, which is what leaves the hole. It fails where the
    // file system does not allow a file this large.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(kSparseFileBytes)) return {};
    return path;
}

}  // namespace tilora::testkit
