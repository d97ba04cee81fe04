#pragma once
#include <QString>

#include "store/Dane.h"

namespace tilora::tool {

// The whole content of a file; throws TiloraError naming the file when it
// cannot be read.
QByteArray ReadWholeFile(const QString& path);

// Writes through a temporary file that replaces `path` only once complete, so
// a failed write never leaves a damaged file behind.
void WriteWholeFile(const QString& path, const QByteArray& bytes);

// A store container file read into `store` / written from it.
void LoadStoreFile(const QString& path, TDane& store);
void SaveStoreFile(const QString& path, const TDane& store);

}  // namespace tilora::tool
