// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The board's texts: the error it reports, and for assistive technology its
// name, what it says of the pieces and their places, and the short words a
// screen reader speaks as pieces are handled.
#include <QString>

namespace tilora::board::texts {

// Shown in the error box when the memory for cutting a picture into pieces cannot be had.
inline const QString kOutOfMemory = QStringLiteral("Za mało pamięci, aby pociąć obrazek na puzzle.");

inline const QString kBoardName = QStringLiteral("Plansza");
// %1: the number of pieces on the board.
inline const QString kPiecesOnBoard = QStringLiteral("Elementów na planszy: %1");
// %1: the row, %2: the column of the piece's cell, counted from 1.
inline const QString kPieceName = QStringLiteral("Element: wiersz %1, kolumna %2");
inline const QString kTurnedSuffix = QStringLiteral(", obrócony");
// Where on the board a piece lies: the board in three rows of three parts,
// top row first, each row from the left.
inline const QString kPlaces[3][3] = {
    {QStringLiteral("lewy górny róg"), QStringLiteral("góra"), QStringLiteral("prawy górny róg")},
    {QStringLiteral("lewa strona"), QStringLiteral("środek"), QStringLiteral("prawa strona")},
    {QStringLiteral("lewy dolny róg"), QStringLiteral("dół"), QStringLiteral("prawy dolny róg")},
};
// A carried piece lies by a piece of a neighbouring cell; %1, %2: that cell's row and column.
inline const QString kNextTo = QStringLiteral("obok elementu: wiersz %1, kolumna %2");
// Joins the parts of one utterance.
inline const QString kPartSeparator = QStringLiteral(", ");

// What happened to a piece, or why nothing did, as a screen reader announces it.
enum class Announcement { Lifted, Dropped, Turned, Joined, NoPiece, BoardEdge };
inline const QString kAnnouncements[] = {
    QStringLiteral("Podniesiony"),
    QStringLiteral("Upuszczony"),
    QStringLiteral("Obrócony"),
    QStringLiteral("Połączony"),
    QStringLiteral("Brak elementu"),
    QStringLiteral("Brzeg planszy"),
};
inline const QString& AnnouncementText(Announcement what) { return kAnnouncements[int(what)]; }

}  // namespace tilora::board::texts
