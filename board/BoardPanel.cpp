#include "board/BoardPanel.h"

#include "board/BoardConstants.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QTimer>

namespace tilora {

namespace {

// Mouse events Qt made from a finger on a touch screen.
bool FromTouch(const QMouseEvent& event) {
    return event.pointingDevice() && event.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

}  // namespace

BoardPanel::BoardPanel(TDane& dane, QWidget* parent)
    : QWidget(parent), m_board(dane, ClockSeededRandom()), m_longPress(new QTimer(this)) {
    setObjectName(QStringLiteral("Panel"));
    setFixedSize(board::kPanelSize);
    setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent fills the background itself
    m_longPress->setSingleShot(true);
    m_longPress->setInterval(board::kLongPressMs);
    connect(m_longPress, &QTimer::timeout, this, &BoardPanel::LongPressed);
}

void BoardPanel::BuildPuzzle(const QImage& boardPicture) {
    m_held = nullptr;
    m_longPress->stop();
    m_board.BuildPuzzle(boardPicture);
    update();
    emit boardPictureChanged(m_board.BoardPicture());
}

void BoardPanel::ClearBoard() {
    m_held = nullptr;
    m_longPress->stop();
    m_board.ClearBoard();
    update();
    emit boardPictureChanged(QImage());
}

void BoardPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(board::kPanelColour));
    const QRegion& dirty = event->region();
    for (const auto& piece : m_board.Pieces())
        if (dirty.intersects(piece->Rect())) painter.drawImage(piece->Pos(), piece->Shown());
}

template <typename Change> void BoardPanel::ChangePiece(Piece& piece, Change change) {
    const QRect before = piece.Rect();
    change();
    if (piece.Rect() == before) return;
    update(before);
    update(piece.Rect());
}

void BoardPanel::TurnPiece(Piece& piece) {
    const QRect before = piece.Rect();
    m_board.TurnPiece(piece, board::kQuarterTurn);
    update(before);
    update(piece.Rect());
}

void BoardPanel::LongPressed() {
    if (!m_held || !m_dragging) return;
    TurnPiece(*m_held);
    m_dragging = false;
}

Piece* BoardPanel::PieceUnder(QPoint point) const {
    if (!rect().contains(point) || childAt(point)) return nullptr;
    return m_board.PieceAt(point);
}

Piece* BoardPanel::EventTarget(QPoint point) const { return m_held ? m_held : PieceUnder(point); }

void BoardPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();  // a press on the board never reaches the window behind it
    const QPoint point = event->position().toPoint();
    Piece* piece = EventTarget(point);
    if (!piece) return;
    if (m_board.RaisePiece(*piece)) update(piece->Rect());
    if (event->button() == Qt::RightButton) {
        m_longPress->stop();
        TurnPiece(*piece);
        return;
    }
    m_dragging = true;
    m_dragStart = point - piece->Pos();
    // The pressed piece keeps the mouse until its button goes up, for the
    // middle button as for the left, so that no other piece jumps.
    if (!m_held) {
        m_held = piece;
        m_heldButton = event->button();
    }
    if (FromTouch(*event)) {
        m_touchStart = point;
        m_longPress->start();
    }
}

void BoardPanel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if ((point - m_touchStart).manhattanLength() > board::kLongPressSlop) m_longPress->stop();
    Piece* piece = EventTarget(point);
    if (!piece || !m_dragging) return;
    ChangePiece(*piece, [&] { m_board.MovePiece(*piece, point - m_dragStart); });
}

void BoardPanel::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    Piece* piece = EventTarget(point);
    m_longPress->stop();
    if (m_held && event->button() == m_heldButton) m_held = nullptr;
    if (!piece) return;
    m_dragging = false;
    ChangePiece(*piece, [&] { m_board.SnapToNeighbours(*piece); });
}

}  // namespace tilora
