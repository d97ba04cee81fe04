#pragma once
#include "board/PuzzleBoard.h"
#include "board/RandomSource.h"

#include <QImage>
#include <QWidget>

class QTimer;

namespace tilora {

class TDane;

// The puzzle board: paints the pieces of its PuzzleBoard over its red
// background and lets the child move them. The pieces are not widgets: the
// board paints them bottom first and offers a press to the topmost piece
// under the pointer. Child widgets (the settings panel) lie above the pieces
// and keep their mouse presses. A left or middle press drags the piece with
// the press point under the pointer, a right press turns it a quarter turn
// clockwise; every press raises the piece, every release snaps it. On a
// touch screen a finger drags like the left button, and a finger held still
// on a piece turns it like the right button.
class BoardPanel : public QWidget {
    Q_OBJECT
public:
    // Joint masks come from `dane`, the main artwork store; the game's random
    // generator is seeded from the clock.
    explicit BoardPanel(TDane& dane, QWidget* parent = nullptr);

    void SetRandom(RandomInt random) { m_board.SetRandom(std::move(random)); }

    // Builds a puzzle from the board picture (840 x 620) on the board.
    void BuildPuzzle(const QImage& boardPicture);
    // Removes every piece and empties the board picture.
    void ClearBoard();

    // The picture of the current puzzle; null when the board is empty.
    const QImage& BoardPicture() const { return m_board.BoardPicture(); }
    PuzzleBoard& Board() { return m_board; }
    const PuzzleBoard& Board() const { return m_board; }

signals:
    // The board picture changed: a new puzzle, or a null picture when emptied.
    void boardPictureChanged(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The piece the pointer is over, unless a child widget lies there.
    Piece* PieceUnder(QPoint point) const;
    // The piece a mouse event at the point belongs to: the held piece while
    // a drag button is down, otherwise the piece under the pointer.
    Piece* EventTarget(QPoint point) const;
    // Runs a change of the piece and repaints where it was and where it is.
    template <typename Change> void ChangePiece(Piece& piece, Change change);
    // Turns the piece a quarter turn and repaints both of its places.
    void TurnPiece(Piece& piece);
    // A finger held still long enough on the dragged piece: turn it, end the drag.
    void LongPressed();

    PuzzleBoard m_board;
    Piece* m_held = nullptr;  // the piece that keeps the mouse during a drag
    Qt::MouseButton m_heldButton = Qt::NoButton;
    bool m_dragging = false;
    QPoint m_dragStart;  // press point in the dragged piece's own coordinates
    QTimer* m_longPress;   // runs while a finger rests on a piece
    QPoint m_touchStart;   // where that finger went down on the board
};

}  // namespace tilora
