// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Rendering the artwork again from the same drawings gives the very stores
// the program carries, every set, byte for byte.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace tilora {
namespace {

// A file that cannot be opened and an empty one both give an empty array, so callers must rule
// that out before they compare.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ArtGenerator, RebuildGivesByteIdenticalStores) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess generator;
    generator.start(QStringLiteral(TILORA_ARTGEN), {QStringLiteral(TILORA_ART_DRAWINGS), out.path()});
    // Also false when the program could not start or is still running after two minutes; the exit
    // code means something only once this holds.
    ASSERT_TRUE(generator.waitForFinished(120000));
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().constData();
    for (const char* name : {"dane.store", "dane@2x.store", "dane@3x.store", "grafika.store", "grafika@2x.store",
                             "grafika@3x.store"}) {
        const QByteArray rebuilt = ReadAll(out.filePath(QString::fromLatin1(name)));
        const QByteArray carried = ReadAll(QStringLiteral(":/tilora/art/") + QString::fromLatin1(name));
        // If both reads failed, two empty arrays would compare equal, so the carried store must
        // have content first.
        ASSERT_FALSE(carried.isEmpty()) << name;
        EXPECT_EQ(rebuilt, carried) << name;
    }
}

TEST(ArtGenerator, MissingDrawingFailsWithAMessage) {
    QTemporaryDir empty, out;
    QProcess generator;
    // The empty folder stands where the drawings are expected, so the first drawing asked for is
    // missing.
    generator.start(QStringLiteral(TILORA_ARTGEN), {empty.path(), out.path()});
    ASSERT_TRUE(generator.waitForFinished(60000));
    EXPECT_NE(generator.exitCode(), 0);
    EXPECT_TRUE(generator.readAllStandardError().contains("Could not read the drawing"));
    // A failed run must not leave this store behind, where it could pass for a finished one.
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("dane.store"))));
}

}  // namespace
}  // namespace tilora
