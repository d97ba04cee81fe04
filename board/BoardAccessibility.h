// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include "board/BoardTexts.h"

#include <QAccessible>

#include <deque>
#include <map>

namespace tilora {

class BoardPanel;
class Piece;

// What a screen reader follows of the play on a board panel. The board is
// an object named "Plansza" that tells how many pieces lie on it; of its
// pieces it shows only the one under the keyboard's cursor, as its focused
// child, and a notification that speaks what was done to a piece. A piece's
// object is made the first time the cursor reaches it and kept until the
// puzzle is replaced, so that a screen reader sees each piece as one object.
// Nothing is made or sent while no assistive technology listens.
class BoardAccessibility {
public:
    explicit BoardAccessibility(BoardPanel& panel);
    ~BoardAccessibility();
    BoardAccessibility(const BoardAccessibility&) = delete;
    BoardAccessibility& operator=(const BoardAccessibility&) = delete;

    // The object of the piece under the cursor; nullptr when there is none.
    QAccessibleInterface* FocusedPiece();
    // The latest announcement; nullptr before the first.
    QAccessibleInterface* Notice() const;

    // Moves assistive technology's focus to the piece under the cursor, or to
    // the board when there is none, if that changed or `always`.
    void ReportFocus(bool always = false);
    // The piece under the cursor was turned: its name changed.
    void ReportTurned(const Piece& piece);
    void Announce(board::texts::Announcement what);
    // The pieces were replaced by a new puzzle's: their objects go.
    void ForgetPieces();

private:
    QAccessibleInterface* PieceObject(const Piece& piece);
    void DeletePieceObjects();

    BoardPanel& m_panel;
    std::map<const Piece*, QAccessible::Id> m_pieces;
    // The latest announcements, newest last, each an object of its own: a
    // screen reader reads an announcement's text after the event, maybe
    // after the next one was made, and keeps the text it read.
    std::deque<QAccessible::Id> m_notices;
    const Piece* m_reportedFocus = nullptr;
    bool m_focusReported = false;
};

// Makes Qt offer every board panel to assistive technology as above.
void InstallBoardAccessibleFactory();

}  // namespace tilora
