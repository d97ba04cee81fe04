// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The names of the artwork items that the main window and its settings panel
// show: those of the main artwork store, which are the store's own names and
// stay as they are.
#include <QString>

namespace tilora::items {

inline const QString kBanner = QStringLiteral("tlo");
inline const QString kSideStrip = QStringLiteral("tlo2");
inline const QString kLogo = QStringLiteral("logo.png");
inline const QString kBlankToolButton = QStringLiteral("btn.bmp");
inline const QString kCloseButton = QStringLiteral("zamknij0.bmp");
inline const QString kCloseButtonLit = QStringLiteral("zamknij1.bmp");
inline const QString kMinimiseButton = QStringLiteral("minimalizuj0.bmp");
inline const QString kMinimiseButtonLit = QStringLiteral("minimalizuj1.bmp");
inline const QString kSettingsBackground = QStringLiteral("oknotrudnosci");
inline const QString kTicked = QStringLiteral("tak.bmp");
inline const QString kUnticked = QStringLiteral("nie.bmp");

}  // namespace tilora::items
