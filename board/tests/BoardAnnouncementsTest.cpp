// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// What a screen reader hears of the play: Qt's accessibility bridge is live
// on a private AT-SPI bus of the test's own, and the events it would pass to
// the bus are caught on their way.
#include "board/tests/BoardPanelFixture.h"

#include <QAccessible>
#include <QProcess>

#include <gtest/gtest.h>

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
// that joins says so instead of a plain drop.
TEST_F(BoardAnnouncementsTest, HandlingAPieceIsSpoken) {
    Place(1, 1, {300, 300});
    Place(2, 1, {470, 320});
    Key(Qt::Key_Space);
    Key(Qt::Key_Right, {}, 5);
    Key(Qt::Key_Space);
    EXPECT_EQ(Spoken(), (Words{QStringLiteral("Podniesiony"), QStringLiteral("Upuszczony")}));

    HeardEvents().clear();
    Key(Qt::Key_Space);
    Key(Qt::Key_Left, {}, 5);
    Key(Qt::Key_Right, Qt::ShiftModifier, 3);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up, Qt::ShiftModifier, 5);
    Key(Qt::Key_Space);
    EXPECT_EQ(Spoken(), (Words{QStringLiteral("Podniesiony"), QStringLiteral("Połączony")}));

    HeardEvents().clear();
    Key(Qt::Key_R);
    EXPECT_EQ(Spoken(), (Words{QStringLiteral("Obrócony")}));
    bool renamed = false;
    for (const Heard& h : HeardEvents())
        renamed |= h.type == QAccessible::NameChanged && h.name == QStringLiteral("Element: wiersz 2, kolumna 3, obrócony");
    EXPECT_TRUE(renamed);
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
