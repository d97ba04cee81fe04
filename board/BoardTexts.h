// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The board's texts for assistive technology: its name, what it says of the
// pieces, and the short words a screen reader speaks as pieces are handled.
#include <QString>

namespace tilora::board::texts {

inline const QString kBoardName = QStringLiteral("Plansza");
// %1: the number of pieces on the board.
inline const QString kPiecesOnBoard = QStringLiteral("Elementów na planszy: %1");
// %1: the row, %2: the column of the piece's cell, counted from 1.
inline const QString kPieceName = QStringLiteral("Element: wiersz %1, kolumna %2");
inline const QString kTurnedSuffix = QStringLiteral(", obrócony");

// What happened to a piece, as a screen reader announces it.
enum class Announcement { Lifted, Dropped, Turned, Joined };
inline const QString kAnnouncements[] = {
    QStringLiteral("Podniesiony"),
    QStringLiteral("Upuszczony"),
    QStringLiteral("Obrócony"),
    QStringLiteral("Połączony"),
};
inline const QString& AnnouncementText(Announcement what) { return kAnnouncements[int(what)]; }

}  // namespace tilora::board::texts
