// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QFile>
#include <QString>

#include "store/Store.h"

namespace tilora::tool {

// Opens the file for reading; throws TiloraError naming the file when it
// cannot be opened.
void OpenToRead(QFile& file);

// The whole content of a file; throws TiloraError naming the file when it
// cannot be read.
QByteArray ReadWholeFile(const QString& path);

// Writes through a temporary file that replaces `path` only once complete, so
// a failed write never leaves a damaged file behind. A device or a pipe
// (such as /dev/stdout) is written directly instead. Throws TiloraError when
// any byte could not be written.
void WriteWholeFile(const QString& path, const QByteArray& bytes);

// A store container file read into `store` / written from it.
void LoadStoreFile(const QString& path, Store& store);
void SaveStoreFile(const QString& path, const Store& store);

}  // namespace tilora::tool
