// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "board/BoardAccessibility.h"

#include "board/BoardConstants.h"
#include "board/BoardPanel.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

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

protected:
    QPointer<BoardPanel> m_panel;
};

// The piece under the cursor: named from its cell, placed where it lies on
// the screen, focused while the board has the focus.
class PieceAccessible : public BoardPart {
public:
    PieceAccessible(BoardPanel& panel, const Piece& piece) : BoardPart(panel), m_piece(&piece) {}

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? PieceName(*m_piece) : QString(); }
    QRect rect() const override {
        return m_panel ? QRect(m_panel->mapToGlobal(m_piece->Pos()), m_piece->Rect().size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.movable = true;
        state.focused = m_panel && m_panel->hasFocus() && m_panel->PieceUnderCursor() == m_piece;
        return state;
    }

private:
    const Piece* m_piece;
};

// Speaks what was done to a piece: a screen reader reads a notification
// out as it shows.
class NoticeAccessible : public BoardPart {
public:
    NoticeAccessible(BoardPanel& panel, QString text) : BoardPart(panel), m_text(std::move(text)) {}

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_text : QString(); }
    QRect rect() const override { return m_panel ? QRect(m_panel->mapToGlobal(QPoint()), m_panel->size()) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QString m_text;
};

// The board: Qt's widget interface with its name, the count of its pieces,
// and after its child widgets the piece under the cursor and the notice.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(BoardPanel* panel) : QAccessibleWidget(panel, QAccessible::Canvas) {}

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

private:
    BoardPanel& Panel() const { return *static_cast<BoardPanel*>(widget()); }
    std::vector<QAccessibleInterface*> Parts() const {
        std::vector<QAccessibleInterface*> parts;
        if (QAccessibleInterface* piece = Panel().Accessibility().FocusedPiece()) parts.push_back(piece);
        if (QAccessibleInterface* notice = Panel().Accessibility().Notice()) parts.push_back(notice);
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
}

QAccessibleInterface* BoardAccessibility::PieceObject(const Piece& piece) {
    auto [it, added] = m_pieces.try_emplace(&piece, 0);
    if (added) it->second = QAccessible::registerAccessibleInterface(new PieceAccessible(m_panel, piece));
    return QAccessible::accessibleInterface(it->second);
}

QAccessibleInterface* BoardAccessibility::FocusedPiece() {
    const Piece* piece = m_panel.PieceUnderCursor();
    return piece ? PieceObject(*piece) : nullptr;
}

QAccessibleInterface* BoardAccessibility::Notice() const {
    return m_notices.empty() ? nullptr : QAccessible::accessibleInterface(m_notices.back());
}

void BoardAccessibility::ReportFocus(bool always) {
    if (!QAccessible::isActive() || !m_panel.hasFocus()) return;
    const Piece* piece = m_panel.PieceUnderCursor();
    if (!always && m_focusReported && piece == m_reportedFocus) return;
    m_reportedFocus = piece;
    m_focusReported = true;
    if (piece)
        Send(PieceObject(*piece), QAccessible::Focus);
    else
        Send(static_cast<QObject*>(&m_panel), QAccessible::Focus);
}

void BoardAccessibility::ReportTurned(const Piece& piece) {
    if (!QAccessible::isActive() || m_panel.PieceUnderCursor() != &piece) return;
    Send(PieceObject(piece), QAccessible::NameChanged);
}

void BoardAccessibility::Announce(board::texts::Announcement what) {
    if (!QAccessible::isActive()) return;
    auto* notice = new NoticeAccessible(m_panel, board::texts::AnnouncementText(what));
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
