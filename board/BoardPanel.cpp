// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/BoardPanel.h"

#include "board/BoardConstants.h"
#include "common/TiloraError.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace tilora {

namespace {

using board::texts::Announcement;

// Mouse events Qt made from a finger on a touch screen.
bool FromTouch(const QMouseEvent& event) {
    return event.pointingDevice() && event.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

// Focus that comes with the keyboard or from the program shows the cursor;
// a click's does not.
bool ShowsCursor(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason ||
           reason == Qt::OtherFocusReason;
}

// The focus leaves and comes back with the window: the cursor stays as it was.
bool KeepsCursor(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// Centred on the middle of the cursor's pixel.
void DrawRing(QPainter& painter, QPoint cursor, int lineWidth, QRgb colour) {
    painter.setPen(QPen(QColor(colour), lineWidth));
    const qreal radius = board::kCursorDiameter / 2;
    painter.drawEllipse(QPointF(cursor) + QPointF(0.5, 0.5), radius, radius);
}

}  // namespace

BoardPanel::BoardPanel(PuzzleBoard& board, QWidget* parent)
    : QWidget(parent), m_board(board), m_longPress(new QTimer(this)),
      m_accessibility(std::make_unique<BoardAccessibility>(*this)) {
    InstallBoardAccessibleFactory();
    setObjectName(QStringLiteral("board"));
    setFixedSize(board::kPanelSize);
    setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent fills the background itself
    setFocusPolicy(Qt::StrongFocus);
    m_cursor = rect().center();
    m_longPress->setSingleShot(true);
    m_longPress->setInterval(board::kLongPressMs);
    connect(m_longPress, &QTimer::timeout, this, &BoardPanel::LongPressed);
}

BoardPanel::~BoardPanel() = default;

void BoardPanel::ShowNewPuzzle() {
    EndDrag();
    m_keyLifted = nullptr;  // gone with the old puzzle
    m_accessibility->ForgetPieces();
    update();
}

void BoardPanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(board::kPanelColour));
    const QRegion& dirty = event->region();
    for (const auto& piece : m_board.Pieces())
        if (dirty.intersects(m_board.PaintedRect(*piece)))
            painter.drawImage(m_board.PaintedTopLeft(*piece), piece->Picture());
    if (m_cursorShown && hasFocus() && dirty.intersects(CursorRect())) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        DrawRing(painter, m_cursor, board::kCursorDarkWidth, board::kCursorDarkColour);
        DrawRing(painter, m_cursor, board::kCursorLightWidth, board::kCursorLightColour);
    }
}

QRect BoardPanel::CursorRect() const {
    const int reach = board::kCursorDiameter / 2 + board::kCursorDarkWidth;
    return QRect(m_cursor - QPoint(reach, reach), QSize(2 * reach + 1, 2 * reach + 1));
}

void BoardPanel::UpdatePiece(const Piece& piece) { update(m_board.PaintedRect(piece)); }

template <typename Change> void BoardPanel::ChangePiece(Piece& piece, Change change) {
    const QRect before = m_board.PaintedRect(piece);
    change();
    if (m_board.PaintedRect(piece) == before) return;
    update(before);
    UpdatePiece(piece);
}

void BoardPanel::LiftPiece(Piece& piece) {
    if (m_board.RaisePiece(piece)) UpdatePiece(piece);
    m_accessibility->Announce(Announcement::Lifted);
}

void BoardPanel::TurnPiece(Piece& piece) {
    if (m_board.RaisePiece(piece)) UpdatePiece(piece);
    const QRect before = m_board.PaintedRect(piece);
    m_board.TurnPiece(piece, board::kQuarterTurn);
    update(before);
    UpdatePiece(piece);
    m_accessibility->Announce(Announcement::Turned);
}

void BoardPanel::CarryPiece(Piece& piece, QPoint topLeft) {
    ChangePiece(piece, [&] { m_board.MovePiece(piece, topLeft); });
}

bool BoardPanel::ReleasePiece(Piece& piece) {
    bool joined = false;
    ChangePiece(piece, [&] { joined = m_board.SnapToNeighbours(piece); });
    if (joined) {
        m_accessibility->Announce(Announcement::Joined);
        emit piecesJoined();
    }
    return joined;
}

void BoardPanel::DropPiece(Piece& piece) {
    if (!ReleasePiece(piece)) m_accessibility->Announce(Announcement::Dropped);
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
    DropKeyboardLift();
    const Qt::MouseButton button = event->button();
    if (!((board::kDragButtons | board::kTurnButton) & button)) return;
    // A button pressed again, or reported up, was released where the board
    // did not see it.
    ForgetLostReleases(event->buttons() & ~Qt::MouseButtons(button));
    const QPoint point = event->position().toPoint();
    Piece* piece = EventTarget(point);
    if (!piece) return;
    m_piecePresses |= button;
    if (button == board::kTurnButton) {
        m_longPress->stop();
        TurnPiece(*piece);
        return;
    }
    LiftPiece(*piece);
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
    CarryPiece(*piece, point - m_dragStart);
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
    if (std::exchange(m_dragging, false))
        DropPiece(*piece);
    else
        ReleasePiece(*piece);
    m_accessibility->ReportFocus();
}

// Keys with Ctrl, Alt or Meta are the window's. A held key repeats only the
// moves: a child leaning on Space or R neither flickers a piece up and down
// nor spins it.
void BoardPanel::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int step = event->modifiers() & Qt::ShiftModifier ? board::kCursorFineStep : board::kCursorStep;
    const bool once = !event->isAutoRepeat();
    bool arrow = true;
    bool edge = false;
    switch (event->key()) {
    case Qt::Key_Left: edge = MoveCursorTo(m_cursor + QPoint(-step, 0)); break;
    case Qt::Key_Right: edge = MoveCursorTo(m_cursor + QPoint(step, 0)); break;
    case Qt::Key_Up: edge = MoveCursorTo(m_cursor + QPoint(0, -step)); break;
    case Qt::Key_Down: edge = MoveCursorTo(m_cursor + QPoint(0, step)); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        arrow = false;
        if (once) LiftOrDropAtCursor();
        break;
    case Qt::Key_R:
    case Qt::Key_Menu:
        arrow = false;
        if (once) TurnAtCursor();
        break;
    case Qt::Key_PageDown: arrow = false; ReachPiece(1); break;
    case Qt::Key_PageUp: arrow = false; ReachPiece(-1); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
    ShowCursor(true);
    SpeakKey(arrow, edge);
}

// One utterance for a key at most: the piece the cursor came to, else the
// board's edge, else where a carried piece came to if that changed.
void BoardPanel::SpeakKey(bool arrow, bool edge) {
    if (m_accessibility->ReportFocus() || !arrow) return;
    if (edge)
        m_accessibility->Announce(Announcement::BoardEdge);
    else if (m_keyLifted)
        m_accessibility->ReportCarried(*m_keyLifted);
}

// The cursor stays on the board; a piece the keyboard lifted keeps the same
// point under it.
bool BoardPanel::MoveCursorTo(QPoint point) {
    update(CursorRect());
    m_cursor = QPoint(std::clamp(point.x(), 0, width() - 1), std::clamp(point.y(), 0, height() - 1));
    update(CursorRect());
    if (m_keyLifted) CarryPiece(*m_keyLifted, m_cursor - m_keyGrip);
    return m_cursor != point;
}

// While the mouse holds a piece, the keyboard lifts and turns none; where no
// piece lies, a screen reader hears so.
Piece* BoardPanel::KeyPieceAtCursor() {
    if (m_held) return nullptr;
    Piece* piece = PieceUnder(m_cursor);
    if (!piece) m_accessibility->Announce(Announcement::NoPiece);
    return piece;
}

void BoardPanel::LiftOrDropAtCursor() {
    if (m_keyLifted) {
        DropKeyboardLift();
        return;
    }
    Piece* piece = KeyPieceAtCursor();
    if (!piece) return;
    m_keyLifted = piece;
    m_keyGrip = m_cursor - piece->Pos();
    LiftPiece(*piece);
}

// A lifted piece turns about its corner as under a right press during a
// drag and stays lifted, carried by the same point; a resting one turns and
// snaps as a right press and its release do.
void BoardPanel::TurnAtCursor() {
    if (m_keyLifted) {
        TurnPiece(*m_keyLifted);
        return;
    }
    Piece* piece = KeyPieceAtCursor();
    if (!piece) return;
    TurnPiece(*piece);
    ReleasePiece(*piece);
}

// Reaches even a piece hidden under others: it comes to the top. The cursor
// stays on the board, and so on the part of the piece that lies on it.
void BoardPanel::ReachPiece(int step) {
    if (m_keyLifted) return;
    Piece* piece = m_board.StepInCellOrder(PieceUnder(m_cursor), step);
    if (!piece) return;
    if (m_board.RaisePiece(*piece)) UpdatePiece(*piece);
    MoveCursorTo(piece->Rect().center());
}

void BoardPanel::DropKeyboardLift() {
    if (Piece* piece = std::exchange(m_keyLifted, nullptr)) DropPiece(*piece);
}

void BoardPanel::ShowCursor(bool shown) {
    if (m_cursorShown == shown) return;
    m_cursorShown = shown;
    update(CursorRect());
}

void BoardPanel::focusInEvent(QFocusEvent* event) {
    if (ShowsCursor(event->reason())) ShowCursor(true);
    update(CursorRect());
    QWidget::focusInEvent(event);
    // Qt moves assistive technology's focus to the board after this handler:
    // the piece under the cursor takes it from there.
    QMetaObject::invokeMethod(this, [this] { m_accessibility->ReportFocus(true); }, Qt::QueuedConnection);
}

// A piece the keyboard carries is dropped as its release would: no key
// reaches it until the board has the focus again.
void BoardPanel::focusOutEvent(QFocusEvent* event) {
    DropKeyboardLift();
    if (!KeepsCursor(event->reason())) ShowCursor(false);
    update(CursorRect());
    QWidget::focusOutEvent(event);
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
    // the filter, or connecting, again on the same window changes nothing.
    if (QWindow* handle = window()->windowHandle()) {
        handle->installEventFilter(this);
        connect(handle, &QWindow::screenChanged, this, &BoardPanel::FollowDeviceScale, Qt::UniqueConnection);
    }
    FollowDeviceScale();
    QWidget::showEvent(event);
}

// Qt paints a widget with at least one device pixel a logical pixel (a
// window's ratio below 1 is painted as 1), so the pieces are cut at the
// ratio painted, never below 1. Called from a signal, where no error may
// leave: pieces that cannot be cut again keep their pictures of the old
// scale, a little blurred or larger than needed, which is better than none.
void BoardPanel::FollowDeviceScale() {
    const qreal scale = std::max(qreal(1), devicePixelRatioF());
    if (scale == m_board.Scale()) return;
    try {
        m_board.SetScale(scale);
    } catch (const TiloraError&) {
        return;
    }
    update();
    emit deviceScaleChanged();
}

bool BoardPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::TouchCancel) EndDrag();
    return QWidget::eventFilter(watched, event);
}

}  // namespace tilora
