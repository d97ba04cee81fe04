#include "board/BoardPanel.h"

#include "board/BoardConstants.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QTimer>
#include <QWindow>

namespace tilora {

namespace {

// Mouse events Qt made from a finger on a touch screen.
bool FromTouch(const QMouseEvent& event) {
    return event.pointingDevice() && event.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

}  // namespace

BoardPanel::BoardPanel(PuzzleBoard& board, QWidget* parent)
    : QWidget(parent), m_board(board), m_longPress(new QTimer(this)) {
    setObjectName(QStringLiteral("board"));
    setFixedSize(board::kPanelSize);
    setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent fills the background itself
    m_longPress->setSingleShot(true);
    m_longPress->setInterval(board::kLongPressMs);
    connect(m_longPress, &QTimer::timeout, this, &BoardPanel::LongPressed);
}

void BoardPanel::ShowNewPuzzle() {
    EndDrag();
    update();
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

void BoardPanel::EndDrag() {
    m_longPress->stop();
    m_held = nullptr;
    m_heldButton = Qt::NoButton;
    m_dragging = false;
    m_piecePresses = {};
}

void BoardPanel::ForgetLostReleases(Qt::MouseButtons stillDown) {
    m_piecePresses &= stillDown;
    if (m_held && !(m_piecePresses & m_heldButton)) EndDrag();
}

Piece* BoardPanel::PieceUnder(QPoint point) const {
    if (!rect().contains(point) || childAt(point)) return nullptr;
    return m_board.PieceAt(point);
}

Piece* BoardPanel::EventTarget(QPoint point) const { return m_held ? m_held : PieceUnder(point); }

void BoardPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();  // a press on the board never reaches the window behind it
    const Qt::MouseButton button = event->button();
    if (!((board::kDragButtons | board::kTurnButton) & button)) return;
    // A button pressed again, or reported up, was released where the board
    // did not see it.
    ForgetLostReleases(event->buttons() & ~Qt::MouseButtons(button));
    const QPoint point = event->position().toPoint();
    Piece* piece = EventTarget(point);
    if (!piece) return;
    m_piecePresses |= button;
    if (m_board.RaisePiece(*piece)) update(piece->Rect());
    if (button == board::kTurnButton) {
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
        m_heldButton = button;
    }
    if (FromTouch(*event)) {
        m_touchStart = point;
        m_longPress->start();
    }
}

void BoardPanel::mouseMoveEvent(QMouseEvent* event) {
    ForgetLostReleases(event->buttons());
    const QPoint point = event->position().toPoint();
    if ((point - m_touchStart).manhattanLength() > board::kLongPressSlop) m_longPress->stop();
    Piece* piece = EventTarget(point);
    if (!piece || !m_dragging) return;
    ChangePiece(*piece, [&] { m_board.MovePiece(*piece, point - m_dragStart); });
}

// Only the release of a button whose press landed on a piece snaps one.
void BoardPanel::mouseReleaseEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    m_longPress->stop();
    if (!(m_piecePresses & button)) return;
    m_piecePresses.setFlag(button, false);
    const QPoint point = event->position().toPoint();
    Piece* piece = EventTarget(point);
    if (m_held && button == m_heldButton) m_held = nullptr;
    if (!piece) return;
    m_dragging = false;
    bool joined = false;
    ChangePiece(*piece, [&] { joined = m_board.SnapToNeighbours(*piece); });
    if (joined) emit piecesJoined();
}

// Losing the window's focus, being hidden or minimised: the release of a
// drag may never come, so the drag ends here, without a snap.
bool BoardPanel::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) EndDrag();
    return QWidget::event(event);
}

void BoardPanel::hideEvent(QHideEvent* event) {
    EndDrag();
    QWidget::hideEvent(event);
}

void BoardPanel::showEvent(QShowEvent* event) {
    // A cancelled touch is told to the top-level window only; installing
    // the filter again on the same window changes nothing.
    if (QWindow* handle = window()->windowHandle()) handle->installEventFilter(this);
    QWidget::showEvent(event);
}

bool BoardPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::TouchCancel) EndDrag();
    return QWidget::eventFilter(watched, event);
}

}  // namespace tilora
