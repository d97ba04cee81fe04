// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// What a screen reader hears of the play: Qt's accessibility bridge is live
// on a private AT-SPI bus of the test's own, and the events it would pass to
// the bus are caught on their way.
#include "board/tests/BoardPanelFixture.h"

#include <QAccessible>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace tilora;
using namespace tilora::testkit;

namespace {

const QString kBusLauncher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
constexpr int kBridgeWaitMs = 30000;

struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;       // as it was when the event came
    QAccessible::Id id; // to read it again later, as a screen reader may
};

std::vector<Heard>& HeardEvents() {
    static std::vector<Heard> heard;
    return heard;
}

void Record(QAccessibleEvent* event) {
    QAccessibleInterface* target = event->accessibleInterface();
    if (target)
        HeardEvents().push_back({event->type(), target->role(), target->text(QAccessible::Name), QAccessible::uniqueId(target)});
}

class BoardAnnouncementsTest : public BoardKeyboardTest {
public:
    using BoardKeyboardTest::Place;

protected:
    // One bus for the whole suite: Qt's bridge goes live once it appears.
    static void SetUpTestSuite() {
        launcher = new QProcess;
        launcher->start(kBusLauncher, {QStringLiteral("--launch-immediately")});
    }
    static void TearDownTestSuite() {
        launcher->terminate();
        launcher->waitForFinished();
        delete launcher;
    }
    void SetUp() override {
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, kBridgeWaitMs)) << "no AT-SPI bus";
        BoardKeyboardTest::SetUp();
        QCoreApplication::processEvents();  // the focus's own report comes after the focus
        HeardEvents().clear();
        m_previous = QAccessible::installUpdateHandler(Record);
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(m_previous);
        BoardKeyboardTest::TearDown();
    }
    // A new board and panel, the cursor at the centre, nothing heard yet.
    void Restart() {
        panel.reset();
        BoardKeyboardTest::SetUp();
        QCoreApplication::processEvents();
        HeardEvents().clear();
    }
    // The notifications shown, read when asked: each keeps its own text
    // after later ones.
    static std::vector<QString> Spoken() {
        std::vector<QString> spoken;
        for (const Heard& h : HeardEvents()) {
            if (h.type != QAccessible::ObjectShow || h.role != QAccessible::Notification) continue;
            QAccessibleInterface* notice = QAccessible::accessibleInterface(h.id);
            spoken.push_back(notice ? notice->text(QAccessible::Name) : QStringLiteral("(gone)"));
        }
        return spoken;
    }
    static std::vector<QString> Focused() {
        std::vector<QString> focused;
        for (const Heard& h : HeardEvents())
            if (h.type == QAccessible::Focus) focused.push_back(h.name);
        return focused;
    }

    static inline QProcess* launcher = nullptr;

private:
    QAccessible::UpdateHandler m_previous = nullptr;
};

using Words = std::vector<QString>;

}  // namespace

// Lifting, dropping, joining and turning are spoken in short words; a drop
// that joins says so instead of a plain drop. Carried, the piece's place is
// spoken as it changes: here whether it lies by its left neighbour.
TEST_F(BoardAnnouncementsTest, HandlingAPieceIsSpoken) {
    Place(1, 1, {300, 300});
    Place(2, 1, {470, 320});
    Key(Qt::Key_Space);
    Key(Qt::Key_Right, {}, 5);
    Key(Qt::Key_Space);
    EXPECT_EQ(Spoken(), (Words{QStringLiteral("Podniesiony"), QStringLiteral("środek"), QStringLiteral("Upuszczony")}));

    HeardEvents().clear();
    Key(Qt::Key_Space);
    Key(Qt::Key_Left, {}, 5);
    Key(Qt::Key_Right, Qt::ShiftModifier, 3);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up, Qt::ShiftModifier, 5);
    Key(Qt::Key_Space);
    EXPECT_EQ(Spoken(), (Words{QStringLiteral("Podniesiony"), QStringLiteral("środek, obok elementu: wiersz 2, kolumna 2"),
                               QStringLiteral("Połączony")}));

    // Qt 6.4 sends a name change without the new name, which a screen
    // reader fails on: the turn is told by the notification alone, and the
    // piece's name says it when read.
    HeardEvents().clear();
    Key(Qt::Key_R);
    EXPECT_EQ(Spoken(), (Words{QStringLiteral("Obrócony")}));
    for (const Heard& h : HeardEvents()) EXPECT_NE(h.type, QAccessible::NameChanged);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panel.get())->focusChild()->text(QAccessible::Name),
              QStringLiteral("Element: wiersz 2, kolumna 3, obrócony"));
}

// A notification lies in a status bar, where a screen reader speaks its
// text without its role's word.
TEST_F(BoardAnnouncementsTest, NotificationsLieInAStatusBar) {
    Key(Qt::Key_Space);
    ASSERT_EQ(Spoken(), (Words{QStringLiteral("Brak elementu")}));
    QAccessibleInterface* notice = QAccessible::accessibleInterface(HeardEvents().back().id);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->parent(), nullptr);
    EXPECT_EQ(notice->parent()->role(), QAccessible::StatusBar);
    EXPECT_EQ(notice->parent()->child(notice->parent()->indexOfChild(notice)), notice);
    EXPECT_EQ(notice->parent()->parent(), QAccessible::queryAccessibleInterface(panel.get()));
}

// Every key says one thing at most: why nothing happened, the board's edge,
// or where a carried piece came to when that changed (its third of the
// board, and the piece of a neighbouring cell it lies by).
TEST_F(BoardAnnouncementsTest, EachKeySaysOneThingAtMost) {
    struct Case {
        const char* name;
        std::function<void(BoardAnnouncementsTest&)> play;
        Words spoken;
    };
    const Case cases[] = {
        {"Space on bare board", [](BoardAnnouncementsTest& t) { t.Key(Qt::Key_Space); },
         {QStringLiteral("Brak elementu")}},
        {"R on bare board", [](BoardAnnouncementsTest& t) { t.Key(Qt::Key_R); }, {QStringLiteral("Brak elementu")}},
        // 48 steps of 10 px bring the cursor from 482 to 2 px off the edge; the next stops at it.
        {"arrows up to the edge", [](BoardAnnouncementsTest& t) { t.Key(Qt::Key_Left, {}, 49); },
         {QStringLiteral("Brzeg planszy")}},
        {"arrows against the edge", [](BoardAnnouncementsTest& t) { t.Key(Qt::Key_Left, {}, 50); },
         {QStringLiteral("Brzeg planszy"), QStringLiteral("Brzeg planszy")}},
        {"a piece carried up, away from its neighbour",
         [](BoardAnnouncementsTest& t) {
             t.Place(1, 1, {300, 300});
             t.Place(2, 1, {470, 320});
             t.Key(Qt::Key_Space);
             t.Key(Qt::Key_Right);   // still by its neighbour, in the middle
             t.Key(Qt::Key_Up, {}, 20);  // top third from y 140, alone from y 130
         },
         {QStringLiteral("Podniesiony"), QStringLiteral("góra, obok elementu: wiersz 2, kolumna 2"),
          QStringLiteral("góra")}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Restart();
        k.play(*this);
        EXPECT_EQ(Spoken(), k.spoken);
    }
}

// The board taking the focus with a piece under the cursor speaks the piece,
// its place and the count of the board's pieces, once: the next key's report
// leaves the count out.
TEST_F(BoardAnnouncementsTest, TheFocusComingToTheBoardCountsItsPieces) {
    Place(2, 1, {470, 320});
    panel->clearFocus();
    panel->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_FALSE(Focused().empty());
    EXPECT_EQ(Focused().back(), QStringLiteral("Element: wiersz 2, kolumna 3"));
    QAccessibleInterface* piece = QAccessible::queryAccessibleInterface(panel.get())->focusChild();
    EXPECT_EQ(piece->text(QAccessible::Description), QStringLiteral("środek, Elementów na planszy: 25"));
    Key(Qt::Key_Right);
    EXPECT_EQ(piece->text(QAccessible::Description), QStringLiteral("środek"));
}

// The focus follows the cursor from piece to piece, and to the board itself
// on bare board; a key that leaves the cursor on the same piece says nothing.
TEST_F(BoardAnnouncementsTest, TheFocusFollowsTheCursor) {
    Place(0, 0, {100, 100});
    Place(1, 0, {600, 100});
    Key(Qt::Key_PageDown);
    Key(Qt::Key_Right);
    Key(Qt::Key_PageDown);
    Key(Qt::Key_Down, {}, 40);
    EXPECT_EQ(Focused(), (Words{QStringLiteral("Element: wiersz 1, kolumna 1"), QStringLiteral("Element: wiersz 1, kolumna 2"),
                                QStringLiteral("Plansza")}));
    EXPECT_TRUE(Spoken().empty());
}
