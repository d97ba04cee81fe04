// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The gallery's own texts, shown to the child exactly as written here.
#include <QString>

namespace tilora::gallery::texts {

inline const QString kBannerTitle = QStringLiteral("Obrazki");

// The cover over the browser.
inline const QString kLoadingText = QStringLiteral("Pobieranie obrazków z serwera...");
inline const QString kDownloadingText = QStringLiteral("Pobieranie obrazka...");
inline const QString kRetryText = QStringLiteral(
    "Nie można połączyć się z serwerem obrazków, upewnij się czy masz połączenie "
    "z internetem i spróbuj ponownie, kliknij tutaj.");

// The built-in gallery server could not start; %1 says why.
inline const QString kCannotServeText = QStringLiteral("Nie można uruchomić galerii obrazków: %1");
inline const QString kNoSiteFolderText = QStringLiteral("brak plików galerii");
inline const QString kNoPortText = QStringLiteral("brak portu");
// The embedded browser would refuse to start, or its page's process ended.
inline const QString kBrowserRefusesRootText = QStringLiteral(
    "Nie można uruchomić przeglądarki galerii obrazków na koncie administratora (root). "
    "Uruchom grę na zwykłym koncie użytkownika.");
inline const QString kBrowserEndedText = QStringLiteral(
    "Przeglądarka galerii obrazków przestała działać. Układanka została bez zmian; "
    "kliknij „Pobierz”, aby spróbować jeszcze raz.");
// Memory ran out while the gallery window was made or shown.
inline const QString kOutOfMemoryText = QStringLiteral("Za mało pamięci, aby pokazać galerię obrazków.");

// Names that assistive technology (a screen reader) says for the controls
// that show no text of their own; the retry text is named by its text.
inline const QString kCloseName = QStringLiteral("Zamknij");
inline const QString kWindowName = kBannerTitle;  // the window is named as its banner says
inline const QString kHomePageName = QStringLiteral("Strona internetowa");

}  // namespace tilora::gallery::texts
