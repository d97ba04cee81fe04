// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Replays every kept input of every fuzz target, the seed corpora and the
// inputs that once crashed, through the same entry points the fuzzers use.
// A crash or sanitizer report fails the test run; a rejected input is fine.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <ostream>

#include "fuzz/FuzzEntryPoints.h"

namespace tilora::fuzz {
namespace {

QStringList KeptInputs(const QString& target) {
    QStringList files;
    for (const char* kind : {"seeds", "regressions"}) {
        const QDir folder(QStringLiteral(TILORA_FUZZ_DIR "/%1/%2").arg(QLatin1String(kind), target));
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
            if (!name.startsWith(QLatin1Char('.'))) files << folder.filePath(name);
    }
    return files;
}

}  // namespace

// Test names and failure messages show the target's name.
void PrintTo(const FuzzTarget& target, std::ostream* out) { *out << target.name.toStdString(); }

namespace {

class FuzzRegression : public testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzRegression, EveryKeptInputIsReadWithoutCrashing) {
    const QStringList files = KeptInputs(GetParam().name);
    ASSERT_FALSE(files.isEmpty()) << "no seed inputs for " << GetParam().name.toStdString();
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        GetParam().run(file.readAll());
    }
}

// The store targets and one a picture format, in the table's order.
TEST(FuzzTargetNames, EveryFormatHasItsTarget) {
    QStringList names;
    for (const FuzzTarget& target : FuzzTargets()) names << target.name;
    EXPECT_EQ(names, QStringList({"store_container", "stored_item", "picture_bmp", "picture_jpg", "picture_png",
                                  "picture_gif", "picture_ico", "picture_emf", "picture_wmf"}));
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegression, testing::ValuesIn(FuzzTargets()),
                         [](const testing::TestParamInfo<FuzzTarget>& info) { return info.param.name.toStdString(); });

}  // namespace
}  // namespace tilora::fuzz
