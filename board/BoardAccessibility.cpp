// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/BoardAccessibility.h"

#include "board/BoardConstants.h"
#include "board/BoardPanel.h"
#include "board/OnScreenRect.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QStringList>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace tilora {
namespace {

using board::texts::Announcement;

QString PieceName(const Piece& piece) {
    QString name = board::texts::kPieceName.arg(piece.Row() + 1).arg(piece.Column() + 1);
    if (piece.QuarterTurns() != 0) name += board::texts::kTurnedSuffix;
    return name;
}

// The third of the board the point lies in, across or down; a point beyond
// the board counts in the third nearest to it.
int Third(int at, int length) { return std::clamp(at * 3 / std::max(length, 1), 0, 2); }

QString PlaceOnBoard(QPoint point, QSize board) {
    return board::texts::kPlaces[Third(point.y(), board.height())][Third(point.x(), board.width())];
}

// The piece of a neighbouring cell that the piece overlaps most, or comes
// within a snap of; nullptr when none lies so near.
const Piece* NearestNeighbour(const PuzzleBoard& board, const Piece& piece) {
    const QRect reach = piece.Rect().adjusted(-board::kSnapDistance, -board::kSnapDistance, board::kSnapDistance,
                                              board::kSnapDistance);
    const Piece* nearest = nullptr;
    long long nearestArea = -1;
    for (const auto& other : board.Pieces()) {
        if (std::abs(other->Row() - piece.Row()) + std::abs(other->Column() - piece.Column()) != 1) continue;
        const QRect shared = reach.intersected(other->Rect());
        if (shared.isEmpty()) continue;
        const long long area = 1LL * shared.width() * shared.height();
        if (area > nearestArea) {
            nearest = other.get();
            nearestArea = area;
        }
    }
    return nearest;
}

// The panel's roles: a filler, which a screen reader names without a role
// word of its own, for the board and for each piece.
constexpr QAccessible::Role kBoardRole = QAccessible::Client;
constexpr QAccessible::Role kPieceRole = QAccessible::Client;

// A part of the board that is no widget: it lives as long as the board
// keeps it registered, and answers as the board's child.
class BoardPart : public QAccessibleInterface {
public:
    explicit BoardPart(BoardPanel& panel) : m_panel(&panel) {}

    bool isValid() const override { return !m_panel.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_panel ? m_panel->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_panel.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return m_panel ? OnScreenRect(*m_panel, m_panel->rect()) : QRect(); }

protected:
    QPointer<BoardPanel> m_panel;
};

// The piece under the cursor: named from its cell, described by its place,
// placed where it lies on the screen, focused while the board has the focus.
class PieceAccessible : public BoardPart {
public:
    PieceAccessible(BoardPanel& panel, const Piece& piece) : BoardPart(panel), m_piece(&piece) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return PieceName(*m_piece);
        if (t == QAccessible::Description && m_panel) return m_panel->Accessibility().PieceDescription(*m_piece);
        return {};
    }
    QRect rect() const override { return m_panel ? OnScreenRect(*m_panel, m_piece->Rect()) : QRect(); }
    QAccessible::Role role() const override { return kPieceRole; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.movable = true;
        state.focused = m_panel && m_panel->hasFocus() && m_panel->KeyTarget() == m_piece;
        return state;
    }

private:
    const Piece* m_piece;
};

// Holds the notifications. A screen reader speaks a notification in a
// status bar without the word for its role: only "Podniesiony" is heard.
class NoticeBarAccessible : public BoardPart {
public:
    using BoardPart::BoardPart;

    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }
    int childCount() const override { return m_panel ? m_panel->Accessibility().NoticeCount() : 0; }
    QAccessibleInterface* child(int index) const override {
        return m_panel ? m_panel->Accessibility().NoticeAt(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child) return i;
        return -1;
    }
};

// Speaks what was done to a piece: a screen reader reads a notification
// out as it shows.
class NoticeAccessible : public BoardPart {
public:
    NoticeAccessible(BoardPanel& panel, QString text) : BoardPart(panel), m_text(std::move(text)) {}

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_text : QString(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QAccessibleInterface* parent() const override { return m_panel ? m_panel->Accessibility().NoticeBar() : nullptr; }

private:
    QString m_text;
};

// The board: Qt's widget interface with its name, the count of its pieces,
// and after its child widgets the piece under the cursor and the notice bar.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardPanel* panel) : QAccessibleWidget(panel, kBoardRole) {}

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (!own.isEmpty()) return own;
        if (t == QAccessible::Name) return board::texts::kBoardName;
        if (t == QAccessible::Description) return board::texts::kPiecesOnBoard.arg(Panel().Board().Pieces().size());
        return own;
    }

    int childCount() const override { return QAccessibleWidget::childCount() + int(Parts().size()); }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets) return QAccessibleWidget::child(index);
        const std::vector<QAccessibleInterface*> parts = Parts();
        return size_t(index - widgets) < parts.size() ? parts[size_t(index - widgets)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> parts = Parts();
        for (size_t i = 0; i < parts.size(); ++i)
            if (parts[i] == child) return QAccessibleWidget::childCount() + int(i);
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* focusChild() const override {
        if (Panel().hasFocus()) return Panel().Accessibility().FocusedPiece();
        return QAccessibleWidget::focusChild();
    }
    QRect rect() const override { return OnScreenRect(Panel()); }

private:
    BoardPanel& Panel() const { return *static_cast<BoardPanel*>(widget()); }
    std::vector<QAccessibleInterface*> Parts() const {
        std::vector<QAccessibleInterface*> parts;
        if (QAccessibleInterface* piece = Panel().Accessibility().FocusedPiece()) parts.push_back(piece);
        parts.push_back(Panel().Accessibility().NoticeBar());
        return parts;
    }
};

// Qt asks about every object, some of them half made or half destroyed:
// only a whole board panel answers to its own class name.
QAccessibleInterface* MakeBoardAccessible(const QString& className, QObject* object) {
    if (!object || className != QLatin1String(BoardPanel::staticMetaObject.className())) return nullptr;
    return new BoardAccessible(static_cast<BoardPanel*>(object));
}

template <typename Target> void Send(Target* target, QAccessible::Event type) {
    QAccessibleEvent event(target, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

BoardAccessibility::BoardAccessibility(BoardPanel& panel) : m_panel(panel) {}

// The panel is going: its objects go without a word to assistive technology.
BoardAccessibility::~BoardAccessibility() {
    DeletePieceObjects();
    for (const QAccessible::Id id : m_notices) QAccessible::deleteAccessibleInterface(id);
    if (m_noticeBar) QAccessible::deleteAccessibleInterface(m_noticeBar);
}

QAccessibleInterface* BoardAccessibility::PieceObject(const Piece& piece) {
    auto [it, added] = m_pieces.try_emplace(&piece, 0);
    if (added) it->second = QAccessible::registerAccessibleInterface(new PieceAccessible(m_panel, piece));
    return QAccessible::accessibleInterface(it->second);
}

QAccessibleInterface* BoardAccessibility::FocusedPiece() {
    const Piece* piece = m_panel.KeyTarget();
    return piece ? PieceObject(*piece) : nullptr;
}

QAccessibleInterface* BoardAccessibility::NoticeBar() {
    if (!m_noticeBar) m_noticeBar = QAccessible::registerAccessibleInterface(new NoticeBarAccessible(m_panel));
    return QAccessible::accessibleInterface(m_noticeBar);
}

QAccessibleInterface* BoardAccessibility::NoticeAt(int index) const {
    return index >= 0 && size_t(index) < m_notices.size() ? QAccessible::accessibleInterface(m_notices[size_t(index)])
                                                           : nullptr;
}

QString BoardAccessibility::PieceDescription(const Piece& piece) const {
    const QString place = PiecePlace(piece);
    if (!m_countWithFocus) return place;
    return place + board::texts::kPartSeparator + board::texts::kPiecesOnBoard.arg(m_panel.Board().Pieces().size());
}

// The middle of the part of the piece that lies on the board tells its place.
QString BoardAccessibility::PiecePlace(const Piece& piece) const {
    const QRect onBoard = piece.Rect().intersected(m_panel.rect());
    QStringList parts{PlaceOnBoard(onBoard.isEmpty() ? piece.Rect().center() : onBoard.center(), m_panel.size())};
    if (m_panel.CarriedPiece() == &piece)
        if (const Piece* neighbour = NearestNeighbour(m_panel.Board(), piece))
            parts << board::texts::kNextTo.arg(neighbour->Row() + 1).arg(neighbour->Column() + 1);
    return parts.join(board::texts::kPartSeparator);
}

bool BoardAccessibility::ReportFocus(bool always) {
    if (!QAccessible::isActive() || !m_panel.hasFocus()) return false;
    const Piece* piece = m_panel.KeyTarget();
    m_countWithFocus = always;
    if (!always && m_focusReported && piece == m_reportedFocus) return false;
    m_reportedFocus = piece;
    m_focusReported = true;
    // The board's own focus, which Qt reported, speaks for bare board.
    if (always && !piece) return false;
    if (piece)
        Send(PieceObject(*piece), QAccessible::Focus);
    else
        Send(static_cast<QObject*>(&m_panel), QAccessible::Focus);
    return true;
}

void BoardAccessibility::Announce(Announcement what) {
    if (what == Announcement::Lifted) {
        m_carried = m_panel.CarriedPiece();
        m_carriedPlace = m_carried ? PiecePlace(*m_carried) : QString();
    }
    Announce(board::texts::AnnouncementText(what));
}

void BoardAccessibility::ReportCarried(const Piece& piece) {
    const QString place = PiecePlace(piece);
    if (m_carried == &piece && place == m_carriedPlace) return;
    m_carried = &piece;
    m_carriedPlace = place;
    Announce(place);
}

void BoardAccessibility::Announce(const QString& text) {
    if (!QAccessible::isActive()) return;
    auto* notice = new NoticeAccessible(m_panel, text);
    m_notices.push_back(QAccessible::registerAccessibleInterface(notice));
    if (m_notices.size() > board::kKeptAnnouncements) {
        QAccessible::deleteAccessibleInterface(m_notices.front());
        m_notices.pop_front();
    }
    Send(static_cast<QAccessibleInterface*>(notice), QAccessible::ObjectShow);
}

void BoardAccessibility::DeletePieceObjects() {
    for (const auto& [piece, id] : m_pieces) QAccessible::deleteAccessibleInterface(id);
    m_pieces.clear();
    m_reportedFocus = nullptr;
    m_focusReported = false;
    m_carried = nullptr;
}

void BoardAccessibility::ForgetPieces() {
    DeletePieceObjects();
    if (!QAccessible::isActive()) return;
    Send(static_cast<QObject*>(&m_panel), QAccessible::DescriptionChanged);
    ReportFocus();
}

void InstallBoardAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(MakeBoardAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace tilora
