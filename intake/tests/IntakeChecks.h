// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <ostream>

#include "common/TiloraError.h"
#include "intake/tests/IntakeFixtures.h"

// Shows QStrings as text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// What the intake tests check pictures and errors with.
namespace tilora::testkit {

QString JpegError(int code);

// Largest difference of one colour channel between the pixel and the colour.
int Distance(const QImage& picture, int x, int y, QColor expected);

// The centre of each quarter of a Quarters picture shows that quarter's colour.
void ExpectQuarters(const QImage& picture, int tolerance, bool grey = false);

// What the board picture must be: the original, turned when portrait, stretched.
QImage ExpectedBoard(const QImage& original, bool turned);

// The text of the TiloraError the call throws, or "<no error>".
template <typename F>
QString ErrorText(F&& call) {
    try {
        call();
    } catch (const TiloraError& e) {
        return e.Text();
    }
    return QStringLiteral("<no error>");
}

// Bytes this process has read from files so far (the kernel's count).
qint64 BytesReadSoFar();

// What may be read around refusing a huge file: the process's own small reads.
inline constexpr qint64 kSmallReadBytes = 1024 * 1024;

// Makes a file of several gigabytes that takes no room on disk (a hole of
// zeros); its name, or an empty text when it could not be made.
QString SparseFile(const QString& path);

// Writes picture files to a folder of its own.
class PictureFileTest : public ::testing::Test {
protected:
    QString Write(const QString& name, const QByteArray& bytes) { return WriteFile(m_dir.path(), name, bytes); }
    QTemporaryDir m_dir;
};

}  // namespace tilora::testkit
