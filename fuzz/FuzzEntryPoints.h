// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// What each fuzz target does with one input. The libFuzzer targets and the
// regression test that replays kept inputs call the same functions, so a
// crash found once stays covered by the ordinary test suite.
//
// An input the program rejects with its own error (TiloraError) is a correct
// outcome. Anything else, a crash, a sanitizer report, another exception or a
// broken promise of the code under test, aborts.
#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace tilora::fuzz {

// Reads the bytes as a store container into a store that already holds an
// item. A rejected container must leave that item untouched; an accepted one
// must give every item's plain bytes or a clear error, and must write back to
// a container that reads back the same.
void ReadContainerInput(const QByteArray& bytes);

// The first byte picks the item's compression; the rest is its stored form,
// taken through the "StoredItem" payload (with an exact length prefix, or, when
// the first byte's top bit is set, the rest is the payload as it comes). Then
// the plain bytes are asked for.
void ReadStoredItemInput(const QByteArray& bytes);

// Writes the bytes to a file with the given extension in a private temporary
// folder and opens it as the board picture, as the open dialog does. Needs a
// QGuiApplication (the metafile readers draw text).
void OpenPictureInput(const QByteArray& bytes, const QString& extension);

// The fuzz targets, by the name of their seed and regression folders: the
// two store targets, then one for each picture format of the table of
// formats (PictureFormats.h), named there.
struct FuzzTarget {
    QString name;
    std::function<void(const QByteArray&)> run;
};
const std::vector<FuzzTarget>& FuzzTargets();

// Aborts with a message on a broken promise; used instead of assert() so it
// also fires in release builds.
[[noreturn]] void FuzzFailure(const char* what);

}  // namespace tilora::fuzz
