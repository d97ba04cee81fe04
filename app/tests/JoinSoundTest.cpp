// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The click of a join, heard on a real PulseAudio server of the test's own:
// a join is heard, a lone drop and a turn that joins nothing are not; the
// server lists the game as "Tilora", by its desktop entry's id, with a
// game's role. Without a sound server, or with a broken sound file, the game
// plays on in silence and says nothing.
#include "app/JoinSoundPlayer.h"
#include "app/tests/PulseServer.h"
#include "app/tests/WindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace tilora {
namespace {

using testkit::PulseServer;

constexpr int kWaitMs = 30000;       // for the server on a busy machine
constexpr int kSilenceMs = 400;      // of recording after a drop that must stay silent
constexpr int kSoundLevel = 1000;    // a sample louder than this is a sound (the click peaks near 9800)

// The window with a level-1 puzzle and the pieces of a test placed on the
// board; every other piece lies far off it. Each test makes the window once
// its sound server is as the test needs it.
class JoinSoundTest : public WindowTest {
protected:
    void SetUp() override {}
    void MakeWindowWithPuzzle() {
        MakeWindow();
        MakePuzzle();
    }
    void MakePuzzle() {
        game->NewPuzzle(BoardPicture(Qt::darkCyan));
        board = Find<BoardPanel>(*window, QStringLiteral("board"));
        PuzzleBoard& pieces = game->Board();
        for (const auto& piece : pieces.Pieces())
            pieces.MovePiece(*piece, {3000 + piece->Column() * 400, 3000 + piece->Row() * 400});
        pieces.MovePiece(*pieces.FindPiece(1, 1), {300, 300});
        pieces.MovePiece(*pieces.FindPiece(2, 1), {600, 400});
        board->update();
    }
    // Mouse events at board points, through the window as the system sends them.
    QPoint OnWindow(QPoint boardPoint) const { return board->mapTo(window.get(), boardPoint); }
    void Drag(QPoint from, QPoint to) {
        QWindow* handle = window->windowHandle();
        QTest::mousePress(handle, Qt::LeftButton, {}, OnWindow(from));
        QTest::mouseMove(handle, OnWindow(to));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, OnWindow(to));
    }
    void Turn(QPoint at) {
        QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, OnWindow(at));
        QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, OnWindow(at));
    }
    QPoint PlaceOf(int c, int r) const { return board->Board().FindPiece(c, r)->Pos(); }

    BoardPanel* board = nullptr;
};

TEST_F(JoinSoundTest, AJoinIsHeardAndNothingElse) {
    PulseServer server;
    ASSERT_TRUE(server.Started()) << "pulseaudio did not start";
    server.Serve();
    MakeWindowWithPuzzle();
    // Ready with the first puzzle: the game is a client of the server, by name.
    EXPECT_TRUE(server.WaitForListing(QStringLiteral("clients"), "application.name = \"Tilora\"", kWaitMs));
    EXPECT_TRUE(server.WaitForListing(QStringLiteral("clients"), "application.id = \"org.tilora.Tilora\"", kWaitMs));
    EXPECT_TRUE(server.WaitForListing(QStringLiteral("samples"), "media.role = \"game\"", kWaitMs));
    ASSERT_TRUE(server.StartRecording());

    Drag({610, 410}, {630, 420});  // a lone drop
    ASSERT_EQ(PlaceOf(2, 1), QPoint(620, 410));
    EXPECT_EQ(testkit::Peak(server.RecordFor(kSilenceMs)), 0) << "a lone drop was heard";

    Turn({630, 420});  // a turn whose release joins nothing
    Turn({630, 420});
    Turn({630, 420});
    Turn({630, 420});
    EXPECT_EQ(testkit::Peak(server.RecordFor(kSilenceMs)), 0) << "a turn was heard";

    Drag({630, 420}, {483, 315});  // beside its left neighbour
    ASSERT_EQ(PlaceOf(2, 1), QPoint(468, 300));
    EXPECT_TRUE(server.WaitForSound(kSoundLevel, kWaitMs)) << "the join was not heard";
    server.RecordFor(150);  // the rest of the click, which lasts 150 ms at most
    EXPECT_EQ(testkit::Peak(server.RecordFor(kSilenceMs)), 0) << "the click went on";

    // Every join is heard, the second one too.
    Drag({483, 315}, {700, 500});
    Drag({700, 500}, {490, 305});
    ASSERT_EQ(PlaceOf(2, 1), QPoint(468, 300));
    EXPECT_TRUE(server.WaitForSound(kSoundLevel, kWaitMs)) << "the second join was not heard";
}

// Runs `play` with the standard error going to a file, and returns what was written there.
template <typename Play> QByteArray StandardErrorOf(Play play) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stderr"));
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
    dup2(fileno(file), STDERR_FILENO);
    play();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(file);
    QFile written(path);
    written.open(QIODevice::ReadOnly);
    return written.readAll();
}

// Qt's messages while a test runs.
QStringList g_messages;
void KeepMessage(QtMsgType, const QMessageLogContext&, const QString& text) { g_messages.append(text); }

TEST_F(JoinSoundTest, WithoutASoundServerTheGamePlaysOnSilently) {
    QTemporaryDir nowhere;
    testkit::UseSoundServer("unix:" + nowhere.filePath(QStringLiteral("no-server")), nowhere.path());
    MakeWindow();
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepMessage);
    const QByteArray said = StandardErrorOf([&] {
        MakePuzzle();
        Drag({610, 410}, {483, 315});
    });
    qInstallMessageHandler(previous);
    EXPECT_EQ(PlaceOf(2, 1), QPoint(468, 300)) << "the join did not happen";
    EXPECT_TRUE(said.isEmpty()) << said.toStdString();
    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join(u'\n').toStdString();
    for (const QWidget* shown : QApplication::topLevelWidgets())  // no error box
        if (shown->isVisible()) {
            EXPECT_EQ(shown, window.get()) << shown->metaObject()->className();
        }
}

// A sound file that is missing or no sound at all: silence, and nothing said.
TEST(JoinSoundPlayerTest, ABrokenOrMissingSoundFilePlaysNothing) {
    PulseServer server;
    ASSERT_TRUE(server.Started()) << "pulseaudio did not start";
    server.Serve();
    QTemporaryDir folder;
    const QString broken = folder.filePath(QStringLiteral("join.wav"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF\x10\0\0\0WAVEfmt this is no sound");
    file.close();
    ASSERT_TRUE(server.StartRecording());
    const QByteArray said = StandardErrorOf([&] {
        for (const QString& sound : {broken, folder.filePath(QStringLiteral("missing.wav")), QString()}) {
            JoinSoundPlayer player(sound);
            player.Prepare();
            player.Play();
        }
    });
    EXPECT_TRUE(said.isEmpty()) << said.toStdString();
    EXPECT_EQ(testkit::Peak(server.RecordFor(kSilenceMs)), 0);
}

// The sound the build made and installs beside the program is the one played.
TEST(JoinSoundPlayerTest, FindsTheSoundBesideTheProgram) {
    EXPECT_TRUE(InstalledJoinSound().endsWith(QStringLiteral("/sounds/join.wav"))) << InstalledJoinSound().toStdString();
}

}  // namespace
}  // namespace tilora
