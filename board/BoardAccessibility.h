// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include "board/BoardTexts.h"

#include <QAccessible>
#include <QString>

#include <deque>
#include <map>

namespace tilora {

class BoardPanel;
class Piece;

// What a screen reader follows of the play on a board panel. The board is
// an object named "Plansza" that tells how many pieces lie on it; of its
// pieces it shows only the one under the keyboard's cursor, as its focused
// child, described by where it lies on the board (and, carried, the piece of
// a neighbouring cell it lies by), and a status bar whose notifications speak
// what was done to a piece. Neither the board nor a piece is given a role
// word a screen reader would speak before its name, and the notifications
// lie in a status bar, where a screen reader speaks their text alone.
// A piece's object is made the first time the cursor reaches it and kept
// until the puzzle is replaced, so that a screen reader sees each piece as
// one object. Nothing is made or sent while no assistive technology listens.
class BoardAccessibility {
public:
    explicit BoardAccessibility(BoardPanel& panel);
    ~BoardAccessibility();
    BoardAccessibility(const BoardAccessibility&) = delete;
    BoardAccessibility& operator=(const BoardAccessibility&) = delete;

    // The object of the piece under the cursor; nullptr when there is none.
    QAccessibleInterface* FocusedPiece();
    // The status bar that holds the announcements.
    QAccessibleInterface* NoticeBar();
    int NoticeCount() const { return int(m_notices.size()); }
    // The announcement at `index`, oldest first; nullptr past the last.
    QAccessibleInterface* NoticeAt(int index) const;

    // Where the piece lies on the board, and what it lies by while the
    // keyboard carries it; just after the board took the focus, also how
    // many pieces lie on the board.
    QString PieceDescription(const Piece& piece) const;

    // Moves assistive technology's focus to the piece under the cursor, or to
    // the board when there is none, if that changed or `always`. True when
    // it moved (a screen reader then speaks the piece). `always` comes with
    // the board's own focus: the piece's description then counts the pieces.
    bool ReportFocus(bool always = false);
    void Announce(board::texts::Announcement what);
    // Any other news a screen reader speaks at once, as the board's are.
    void Announce(const QString& text);
    // A key carried the piece: its place is spoken when it changed.
    void ReportCarried(const Piece& piece);
    // The pieces were replaced by a new puzzle's: their objects go.
    void ForgetPieces();

private:
    QAccessibleInterface* PieceObject(const Piece& piece);
    QString PiecePlace(const Piece& piece) const;
    void DeletePieceObjects();

    BoardPanel& m_panel;
    std::map<const Piece*, QAccessible::Id> m_pieces;
    QAccessible::Id m_noticeBar = 0;
    // The latest announcements, newest last, each an object of its own: a
    // screen reader reads an announcement's text after the event, maybe
    // after the next one was made, and keeps the text it read.
    std::deque<QAccessible::Id> m_notices;
    const Piece* m_reportedFocus = nullptr;
    bool m_focusReported = false;
    bool m_countWithFocus = false;
    // What was last said of the carried piece's place.
    const Piece* m_carried = nullptr;
    QString m_carriedPlace;
};

// Makes Qt offer every board panel to assistive technology as above.
void InstallBoardAccessibleFactory();

}  // namespace tilora
