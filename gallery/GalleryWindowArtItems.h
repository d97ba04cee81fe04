// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The names of the gallery artwork store's items that the gallery window
// shows. They are the store's own names and stay as they are.
#include <QString>

namespace tilora::gallery::items {

inline const QString kBanner = QStringLiteral("gora.bmp");
inline const QString kLogo = QStringLiteral("logo.png");
inline const QString kCloseButton = QStringLiteral("zamknij0.bmp");
inline const QString kCloseButtonLit = QStringLiteral("zamknij1.bmp");

}  // namespace tilora::gallery::items
