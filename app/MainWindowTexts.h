// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The main window's own texts, shown to the child exactly as written here.
// Every text is changed here and only here.
#include <QString>

#include "common/ProgramTitle.h"

namespace tilora::texts {

inline const QString kAppTitle = kProgramTitle;  // the window's title, for the desktop

// Painted once when the window is built: the banner's title and the toolbar
// captions (on the buttons' faces, plain and lit); the thumbnail's caption.
inline const QString kBannerTitle = QStringLiteral("Tilora");
inline const QString kGalleryButton = QStringLiteral("Pobierz");
inline const QString kOpenButton = QStringLiteral("Otwórz");
inline const QString kPrintButton = QStringLiteral("Drukuj");
inline const QString kLevelButton = QStringLiteral("Trudność");
inline const QString kThumbnailCaption = QStringLiteral("Podgląd");

// The settings panel's texts.
inline const QString kBackButton = QStringLiteral("Powrót");
inline const QString kConfirmButton = QStringLiteral("Zatwierdź");
inline const QString kSettingsTitle = QStringLiteral("Ustawienia poziomu trudności");
inline const QString kEasyLevel = QStringLiteral("Łatwy (25 elementów)");
inline const QString kMediumLevel = QStringLiteral("Średni (100 elementów)");
inline const QString kHardLevel = QStringLiteral("Trudny (400 elementów)");
inline const QString kTurnPieces = QStringLiteral("Obróć puzzle");
inline const QString kYes = QStringLiteral("TAK");
inline const QString kNo = QStringLiteral("NIE");

// What a screen reader says when "Podgląd" is pressed: the enlarged picture shown or hidden.
inline const QString kPreviewShown = QStringLiteral("Pokazany");
inline const QString kPreviewHidden = QStringLiteral("Ukryty");

// What a screen reader says of a new puzzle from the gallery: the picture's
// name, then %1: the number of its pieces.
inline const QString kNewPuzzlePieces = QStringLiteral("%1 elementów");
inline const QString kAnnouncementSeparator = QStringLiteral(", ");

// Names that assistive technology (a screen reader) says for the controls
// that show no text of their own; the others are named by their texts.
inline const QString kCloseName = QStringLiteral("Zamknij");
inline const QString kMinimiseName = QStringLiteral("Minimalizuj");
inline const QString kHomePageName = QStringLiteral("Strona internetowa");
inline const QString kTurnYesName = kTurnPieces + QStringLiteral(": ") + kYes;
inline const QString kTurnNoName = kTurnPieces + QStringLiteral(": ") + kNo;

}  // namespace tilora::texts
