// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include "board/BoardAccessibility.h"
#include "board/PuzzleBoard.h"

#include <QWidget>

#include <memory>

class QTimer;

namespace tilora {

// The puzzle board: a view of a PuzzleBoard that paints its pieces over its red
// background and lets the child move them. The pieces are not widgets: the
// board paints them bottom first and offers a press to the topmost piece
// under the pointer. Child widgets (the settings panel) lie above the pieces
// and keep their mouse presses. A left or middle press drags the piece with
// the press point under the pointer, a right press turns it a quarter turn
// clockwise; every press raises the piece, and the release of a button whose
// press landed on a piece snaps it. Other buttons (a mouse's side buttons)
// and presses on bare board do nothing. A drag whose release never comes (the
// window loses focus or is hidden, the touch is cancelled, the release went
// elsewhere) ends where the piece was last drawn. On a touch screen a finger
// drags like the left button, and a finger held still on a piece turns it
// like the right button. A piece released or turned out of reach is brought
// back onto the board by the PuzzleBoard.
//
// The pieces are shown at the window's device resolution: when the panel is
// shown and whenever its window moves to a screen of another scale, the board
// cuts its pieces again at the scale Qt paints with (the device pixel ratio,
// at least 1), each keeping its place, its turn and its place in the stack;
// pieces that cannot be cut again (memory runs out) keep their old pictures.
// Each piece is painted on the device pixels its board gives it
// (PuzzleBoard::PaintedTopLeft), so that joined pieces show no seam.
//
// The keyboard plays through a cursor, a ring drawn above the pieces while
// the board has the focus; it starts at the board's centre. The arrows move
// it; Space or Enter lifts the piece under it as a left press there would and
// drops it as the release would, the arrows carrying it meanwhile; R or the
// menu key turns the piece under it as a right press and its release would,
// and turns a lifted piece as a right press during a drag does, the piece
// staying lifted;
// Page Down and Page Up bring it to the centre of the next or previous piece
// in the order of the picture's cells and that piece to the top. A mouse
// press first drops a piece the keyboard lifted. The ring shows once the
// focus came by Tab (or from the program) or a key was used on the board, so
// that a mouse click, which also gives the board the focus, paints nothing new.
class BoardPanel : public QWidget {
    Q_OBJECT
public:
    // Shows the pieces of `board`, which outlives the panel.
    explicit BoardPanel(PuzzleBoard& board, QWidget* parent = nullptr);
    ~BoardPanel() override;

    // The board's pieces were replaced by a new puzzle's: a drag of an old
    // piece ends and the whole board is painted anew.
    void ShowNewPuzzle();

    // The pieces shown, as assistive technology counts them.
    const PuzzleBoard& Board() const { return m_board; }

    // The topmost piece under the keyboard's cursor; nullptr when none.
    const Piece* PieceUnderCursor() const { return PieceUnder(m_cursor); }
    // The piece the keyboard carries; nullptr when none.
    const Piece* CarriedPiece() const { return m_keyLifted; }
    // The piece the keyboard's keys act on: the carried one, else the one under the cursor.
    const Piece* KeyTarget() const { return m_keyLifted ? m_keyLifted : PieceUnderCursor(); }
    BoardAccessibility& Accessibility() const { return *m_accessibility; }

signals:
    // A released piece (by mouse, touch or keyboard) snapped to at least one of its neighbours.
    void piecesJoined();
    // The pieces were cut again at the window's new device scale.
    void deviceScaleChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Watches the top-level window for a cancelled touch.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The piece the pointer is over, unless a child widget lies there.
    Piece* PieceUnder(QPoint point) const;
    // The piece a mouse event at the point belongs to: the held piece while
    // a drag button is down, otherwise the piece under the pointer.
    Piece* EventTarget(QPoint point) const;
    // Repaints the pixels the piece's picture covers.
    void UpdatePiece(const Piece& piece);
    // Runs a change of the piece and repaints where it was and where it is.
    template <typename Change> void ChangePiece(Piece& piece, Change change);

    // What the child does to a piece, the same by mouse, finger and keyboard.
    // A left or middle press lifts it: it comes to the top.
    void LiftPiece(Piece& piece);
    // A right press raises it and turns it a quarter turn.
    void TurnPiece(Piece& piece);
    // The piece follows the pointer or the cursor.
    void CarryPiece(Piece& piece, QPoint topLeft);
    // A release snaps it to its neighbours; true when it joined one.
    bool ReleasePiece(Piece& piece);
    // The release that ends a lift.
    void DropPiece(Piece& piece);

    // The keyboard's moves. A move past the board's edge stops there: true then.
    bool MoveCursorTo(QPoint point);
    // The piece under the cursor the keyboard may lift or turn; nullptr when none.
    Piece* KeyPieceAtCursor();
    void LiftOrDropAtCursor();
    // What a screen reader hears of a key just handled.
    void SpeakKey(bool arrow, bool edge);
    void TurnAtCursor();
    void ReachPiece(int step);
    // Drops the piece the keyboard lifted, if any, where it lies.
    void DropKeyboardLift();
    QRect CursorRect() const;
    void ShowCursor(bool shown);
    // Cuts the pieces again when the window's device scale is not the board's.
    void FollowDeviceScale();
    // A finger held still long enough on the dragged piece: turn it, end the drag.
    void LongPressed();
    // Forgets the drag and every press, leaving the pieces where they are.
    void EndDrag();
    // Forgets the presses of buttons that are no longer down although their
    // release never reached the board; the drag ends if its button is one.
    void ForgetLostReleases(Qt::MouseButtons stillDown);

    PuzzleBoard& m_board;
    Piece* m_held = nullptr;  // the piece that keeps the mouse during a drag
    Qt::MouseButton m_heldButton = Qt::NoButton;
    Qt::MouseButtons m_piecePresses;  // buttons down whose press landed on a piece
    bool m_dragging = false;
    QPoint m_dragStart;  // press point in the dragged piece's own coordinates
    QTimer* m_longPress;   // runs while a finger rests on a piece
    QPoint m_touchStart;   // where that finger went down on the board

    QPoint m_cursor;              // the keyboard's cursor
    bool m_cursorShown = false;   // by Tab or a key since the board took the focus
    Piece* m_keyLifted = nullptr; // the piece the keyboard carries
    QPoint m_keyGrip;             // the cursor in that piece's own coordinates
    std::unique_ptr<BoardAccessibility> m_accessibility;
};

}  // namespace tilora
