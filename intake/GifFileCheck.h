// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QByteArray>
#include <QString>

namespace tilora {

// The message for a GIF file that cannot be read.
inline const QString kInvalidGifText = QStringLiteral("GIF image is not valid");

// Checks that a GIF file holds its first picture whole. Qt's reader returns
// a half-drawn first frame without complaint when the file ends inside it.
// Throws TiloraError kInvalidGifText, or the size-limit error for a
// picture too large to decode.
void CheckGifFile(const QByteArray& bytes);

}  // namespace tilora
