// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QByteArray>
#include <QString>

namespace tilora {

// libpng's own words for what is wrong with a PNG file that Qt's reader
// refused ("IDAT: CRC error"), or an empty text when libpng reads it whole.
// Qt's reader prints them only on the error output.
QString PngFailureReason(const QByteArray& png);

}  // namespace tilora
