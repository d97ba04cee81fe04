#pragma once
#include "board/PuzzleBoard.h"
#include "board/RandomSource.h"

#include <QImage>
#include <QWidget>

class QTimer;

namespace tilora {

class Store;

// The puzzle board: paints the pieces of its PuzzleBoard over its red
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
// like the right button.
class BoardPanel : public QWidget {
    Q_OBJECT
public:
    // Joint masks come from `artStore`, the main artwork store; the game's
    // random generator is seeded from the clock.
    explicit BoardPanel(Store& artStore, QWidget* parent = nullptr);

    void SetRandom(RandomInt random) { m_board.SetRandom(std::move(random)); }

    // Builds a puzzle from the board picture (840 x 620) on the board. Throws
    // TiloraError when a joint mask cannot be read; the puzzle on the board
    // then stays exactly as it was.
    void BuildPuzzle(const QImage& boardPicture, const CutSettings& settings);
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
    // Runs a change of the piece and repaints where it was and where it is.
    template <typename Change> void ChangePiece(Piece& piece, Change change);
    // Turns the piece a quarter turn and repaints both of its places.
    void TurnPiece(Piece& piece);
    // A finger held still long enough on the dragged piece: turn it, end the drag.
    void LongPressed();
    // Forgets the drag and every press, leaving the pieces where they are.
    void EndDrag();
    // Forgets the presses of buttons that are no longer down although their
    // release never reached the board; the drag ends if its button is one.
    void ForgetLostReleases(Qt::MouseButtons stillDown);

    PuzzleBoard m_board;
    Piece* m_held = nullptr;  // the piece that keeps the mouse during a drag
    Qt::MouseButton m_heldButton = Qt::NoButton;
    Qt::MouseButtons m_piecePresses;  // buttons down whose press landed on a piece
    bool m_dragging = false;
    QPoint m_dragStart;  // press point in the dragged piece's own coordinates
    QTimer* m_longPress;   // runs while a finger rests on a piece
    QPoint m_touchStart;   // where that finger went down on the board
};

}  // namespace tilora
