// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Fixed values of printing: the pointer while a job runs, and the texts the
// user sees.
#include <QString>
#include <Qt>

namespace tilora::print {

// The pointer while a print job runs.
inline constexpr Qt::CursorShape kPrintingCursor = Qt::WaitCursor;

inline const QString kNoPictureText =
    QStringLiteral("Nie ma jeszcze obrazka do wydrukowania. Otwórz obrazek albo pobierz go z galerii.");
inline const QString kCannotBeginText = QStringLiteral("Nie można rozpocząć drukowania. Sprawdź drukarkę i spróbuj ponownie.");
// %1: the output file the user chose in the printer dialog.
inline const QString kCannotBeginToFileText = QStringLiteral("Nie można rozpocząć drukowania do pliku \"%1\".");
inline const QString kCannotFinishText = QStringLiteral("Nie udało się dokończyć drukowania.");
inline const QString kOutOfMemoryText = QStringLiteral("Za mało pamięci, aby wydrukować obrazek.");

}  // namespace tilora::print
