// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The game on screens whose usable area (the screen less its panels) is
// smaller than its window, under the openbox window manager with a panel
// that reserves its height as a taskbar does: the whole window stands inside
// the usable area, shrunk evenly just enough to fit; its buttons answer
// clicks at their shrunk places, and the keyboard reaches them; the open
// dialog stands over it; the pieces lie on the visible board and one of them
// follows a drag; the banner moves the window; and the close button ends the
// game. "Pobierz" opens the gallery window centred in the usable area.
// Screenshots of every step are kept in the artifacts folder, one folder per
// screen and test.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QThread>

#include <cmath>
#include <optional>

#include "tests/e2e/BlockPicture.h"
#include "tests/e2e/Desktop.h"
#include "tests/e2e/GalleryOnScreen.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/OpenDialog.h"
#include "tests/e2e/TransientParent.h"
#include "tests/e2e/WindowGeometry.h"
#include "tests/e2e/XSession.h"

#include "SiteAddresses.h"

namespace tilora::e2e {
namespace {

// Time limits, generous for a sanitizer build on a busy machine.
constexpr int kStartTimeoutMs = 90000;
constexpr int kPollMs = 100;

struct SmallScreen {
    const char* name;
    QSize screen;
    const char* panelEdge;  // "top", "bottom", or none
    int panelHeight;
    QRect usable;  // what the window manager leaves for windows
    QPoint galleryCorner;  // the gallery window (644 x 554) centred in the usable area
};

void PrintTo(const SmallScreen& screen, std::ostream* out) { *out << screen.name; }

const SmallScreen kScreens[] = {
    {"netbook_1024x600", {1024, 600}, nullptr, 0, {0, 0, 1024, 600}, {190, 23}},
    {"netbook_1024x600_top_panel", {1024, 600}, "top", 40, {0, 40, 1024, 560}, {190, 43}},
    {"laptop_1280x720_top_panel", {1280, 720}, "top", 40, {0, 40, 1280, 680}, {318, 103}},
    {"laptop_1366x768_taskbar", {1366, 768}, "bottom", 40, {0, 0, 1366, 728}, {361, 87}},
};

// The work area the window manager announces on the root window.
std::optional<QRect> WorkArea() {
    QString output;
    if (!Desktop::Run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}, &output))
        return std::nullopt;
    // "_NET_WORKAREA(CARDINAL) = 0, 40, 1280, 680, ..." (one area per desktop)
    const QStringList values = output.section(QLatin1Char('='), 1).split(QLatin1Char(','));
    if (values.size() < 4) return std::nullopt;
    return QRect(values[0].trimmed().toInt(), values[1].trimmed().toInt(), values[2].trimmed().toInt(),
                 values[3].trimmed().toInt());
}

bool EmptyBoardColour(QRgb pixel) {
    constexpr int kTolerance = 3;  // smoothing may shift a flat colour by a step or two
    return std::abs(qRed(pixel) - qRed(kEmptyBoard)) <= kTolerance &&
           std::abs(qGreen(pixel) - qGreen(kEmptyBoard)) <= kTolerance &&
           std::abs(qBlue(pixel) - qBlue(kEmptyBoard)) <= kTolerance;
}

// A board point whose neighbourhood all shows a piece, away from the board's
// edges: where a press takes that piece.
std::optional<QPoint> PiecePoint(const QImage& board) {
    constexpr int kClearance = 6;
    constexpr int kStep = 4;
    for (int y = 3 * kClearance; y < board.height() - 3 * kClearance; y += kStep)
        for (int x = 3 * kClearance; x < board.width() - 3 * kClearance; x += kStep) {
            bool covered = true;
            for (int dy = -kClearance; dy <= kClearance && covered; ++dy)
                for (int dx = -kClearance; dx <= kClearance && covered; ++dx)
                    covered = !EmptyBoardColour(board.pixel(x + dx, y + dy));
            if (covered) return QPoint(x, y);
        }
    return std::nullopt;
}

// How much of a part of the screen shows the settings panel's orange.
double ShareOfPanelColour(const QImage& part) {
    qint64 orange = 0;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) {
            const QRgb p = part.pixel(x, y);
            orange += qRed(p) > 180 && qGreen(p) >= 90 && qGreen(p) <= 220 && qBlue(p) < 100;
        }
    return part.isNull() ? 0 : double(orange) / (qint64(part.width()) * part.height());
}

class SmallScreenWindow : public testing::TestWithParam<SmallScreen> {
protected:
    void SetUp() override {
        // A test "Name/netbook_1024x600" keeps its shots in netbook_1024x600/Name.
        const QString test = QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name());
        const QString artifacts = QStringLiteral(SMALL_SCREEN_ARTIFACTS "/%1/%2")
                                      .arg(QLatin1String(GetParam().name), test.section(QLatin1Char('/'), 0, 0));
        QDir(artifacts).removeRecursively();
        m_desktop.emplace(artifacts);
        m_session.emplace(WindowManager::Openbox, QDir(artifacts).filePath(QStringLiteral("x.log")), GetParam().screen);
        ASSERT_TRUE(m_session->Ready()) << m_session->Error().toStdString();
        m_artifacts = artifacts;
        if (GetParam().panelEdge) {
            m_panel.setStandardErrorFile(QDir(artifacts).filePath(QStringLiteral("panel.log")));
            m_panel.start(QStringLiteral(TILORA_DOCK_PANEL),
                          {QLatin1String(GetParam().panelEdge), QString::number(GetParam().panelHeight)});
            ASSERT_TRUE(m_panel.waitForReadyRead(kStepTimeoutMs)) << "the panel did not start";
        }
        QElapsedTimer clock;
        clock.start();
        while (WorkArea() != GetParam().usable && clock.elapsed() < kStepTimeoutMs) QThread::msleep(kPollMs);
        if (WorkArea() != GetParam().usable) {
            QString windows;
            Desktop::Run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}, &windows);
            FAIL() << "the window manager does not leave the expected work area; the windows:\n" << windows.toStdString();
        }

        m_game.emplace(GameProcess::OnX());
        ASSERT_TRUE(m_game->Started());
        const qint64 pid = m_game->Process().processId();
        m_desktop->ShotWhen(
            QStringLiteral("started"),
            [&](const QImage&) {
                const QStringList windows = Desktop::WindowsOf(pid);
                if (windows.size() != 1) return false;
                m_window = windows.front();
                const std::optional<QRect> place = Desktop::Geometry(m_window);
                m_place = place.value_or(QRect());
                return place.has_value();
            },
            kStartTimeoutMs);
        ASSERT_FALSE(m_place.isEmpty()) << "the window did not appear";
        m_scale = double(m_place.width()) / kWindowSize.width();
    }

    void TearDown() override {
        m_game.reset();  // the game goes before its desktop
        Desktop::Stop(m_panel);
        m_session.reset();
    }

    // A place in the window's own (unshrunk) pixels, on the screen.
    QPoint OnScreen(QPoint inWindow) const {
        return m_place.topLeft() + QPoint(int(std::lround(inWindow.x() * m_scale)), int(std::lround(inWindow.y() * m_scale)));
    }
    // The board as it stands on the screen, a few pixels in from its edges,
    // where the smoothing of the shrink blends it with the strip and banner.
    QRect BoardOnScreen() const {
        constexpr int kEdge = 2;
        return QRect(OnScreen(kBoardInWindow), OnScreen(kBoardInWindow + QPoint(kBoardSize.width(), kBoardSize.height())))
            .adjusted(kEdge, kEdge, -kEdge - 1, -kEdge - 1);
    }

    std::optional<Desktop> m_desktop;
    std::optional<XSession> m_session;
    QProcess m_panel;
    std::optional<GameProcess> m_game;
    QString m_artifacts;
    QString m_window;
    QRect m_place;
    double m_scale = 1;
};

TEST_P(SmallScreenWindow, TheWholeGameStandsInTheUsableAreaAndPlaysAsAtFullSize) {
    const QRect usable = GetParam().usable;
    // Inside the usable area, shrunk just enough: one side fills it, and the
    // window keeps its shape.
    EXPECT_TRUE(usable.contains(m_place)) << "the window goes past the usable area or under the panel";
    EXPECT_TRUE(m_place.width() >= usable.width() - 2 || m_place.height() >= usable.height() - 2)
        << "the window is shrunk more than it needs";
    EXPECT_NEAR(m_place.height(), m_place.width() * 764.0 / 1018.0, 2) << "the window is not shrunk evenly";

    // The empty board shows where the shrunk window has it, once the window
    // has painted itself (a slow start maps it well before).
    const auto emptyBoardShown = [&](const QImage& s) { return EmptyBoardColour(s.pixel(BoardOnScreen().center())); };
    EXPECT_TRUE(emptyBoardShown(m_desktop->ShotWhen(QStringLiteral("empty-board"), emptyBoardShown)))
        << "no empty board at its shrunk place";

    // The keyboard reaches the controls as at full size: Tab goes along the
    // toolbar to "Trudność", Space opens the settings panel, Escape closes it.
    const QRect panel(OnScreen(kBoardInWindow + kSettingsOnBoard),
                      OnScreen(kBoardInWindow + kSettingsOnBoard + QPoint(489, 373)));
    const auto panelShown = [&](const QImage& s) { return ShareOfPanelColour(s.copy(panel)) > 0.5; };
    for (int tab = 0; tab < 4; ++tab) ASSERT_TRUE(m_desktop->Key(QStringLiteral("Tab")));
    ASSERT_TRUE(m_desktop->Key(QStringLiteral("space")));
    EXPECT_TRUE(panelShown(m_desktop->ShotWhen(QStringLiteral("settings-by-keyboard"), panelShown)))
        << "Tab and Space did not open the settings panel";
    ASSERT_TRUE(m_desktop->Key(QStringLiteral("Escape")));
    EXPECT_FALSE(panelShown(m_desktop->ShotWhen(QStringLiteral("settings-closed"), [&](const QImage& s) {
        return !panelShown(s);
    }))) << "Escape did not close the settings panel";

    // "Otwórz" at its shrunk place opens the dialog over the game, which takes a picture.
    const qint64 pid = m_game->Process().processId();
    const QString picture = QDir(m_artifacts).filePath(QStringLiteral("blocks.png"));
    ASSERT_TRUE(MakeBlockPicture().save(picture));
    ASSERT_TRUE(m_desktop->Click(OnScreen(kOpenButton)));
    const QString dialog = NewWindowOf(pid, {m_window});
    ASSERT_FALSE(dialog.isEmpty()) << "\"Otwórz\" did not open the dialog";
    m_desktop->Shot(QStringLiteral("open-dialog"));
    EXPECT_EQ(TransientParent(dialog), m_window.toULongLong()) << "the open dialog does not stand over the game";
    const std::optional<QRect> dialogPlace = Desktop::Geometry(dialog);
    ASSERT_TRUE(dialogPlace) << "the open dialog has no place on the screen";
    ASSERT_TRUE(Desktop::Focus(dialog));
    ASSERT_TRUE(m_desktop->Type(picture) && m_desktop->Key(QStringLiteral("Return")));
    ASSERT_TRUE(WindowGoneOf(pid, dialog, kTypedPathTimeoutMs)) << "the open dialog did not take the typed path";

    // The pieces lie on the board, all of it on the screen. Where the dialog
    // stood (with the window manager's frame round it), the screen shows the
    // dialog still until the game paints its board anew, which a slow machine
    // does well after the dialog has gone: the new board counts as painted
    // once pieces show beside that place.
    const auto board = [this](const QImage& screen) { return screen.copy(BoardOnScreen()); };
    constexpr int kDialogFrame = 40;
    const QRect dialogOnBoard = dialogPlace->adjusted(-kDialogFrame, -kDialogFrame, kDialogFrame, kDialogFrame)
                                    .translated(-BoardOnScreen().topLeft());
    const auto besideDialog = [&](const QImage& screen) {
        QImage beside = board(screen);
        QPainter(&beside).fillRect(dialogOnBoard, QColor(kEmptyBoard));
        return beside;
    };
    QImage screen = m_desktop->ShotWhen(QStringLiteral("pieces"), [&](const QImage& s) {
        return Desktop::WindowsOf(pid).size() == 1 && ShareNotEmpty(besideDialog(s)) > 0.02;
    });
    ASSERT_GT(ShareNotEmpty(besideDialog(screen)), 0.02) << "the board was not painted with its pieces";
    EXPECT_GT(ShareNotEmpty(board(screen)), 0.3) << "too few pieces on the board";

    // A piece follows a drag to an empty stretch of the board: the board
    // round that place is covered more than before (the piece may be pulled
    // back a little to keep it within reach, never away from there).
    const std::optional<QPoint> from = PiecePoint(board(screen));
    ASSERT_TRUE(from) << "no piece to press";
    const QPoint to = EmptySpot(board(screen));
    constexpr int kAround = 60;
    const auto coverAround = [&](const QImage& s) {
        const QImage b = board(s);
        return ShareNotEmpty(b.copy(QRect(to - QPoint(kAround, kAround), to + QPoint(kAround, kAround)).intersected(b.rect())));
    };
    const double before = coverAround(screen);
    const QPoint origin = BoardOnScreen().topLeft();
    ASSERT_TRUE(m_desktop->Drag(origin + *from, origin + to));
    screen = m_desktop->ShotWhen(QStringLiteral("piece-dragged"), [&](const QImage& s) { return coverAround(s) > before; });
    EXPECT_GT(coverAround(screen), before) << "the piece did not follow the drag";

    // The banner moves the shrunk window by the whole way of a drag.
    constexpr QPoint kBannerDrag{-40, 0};
    const QPoint moved = m_place.topLeft() + kBannerDrag;
    ASSERT_TRUE(m_desktop->Drag(OnScreen(kBannerGrip), OnScreen(kBannerGrip) + kBannerDrag));
    m_desktop->ShotWhen(QStringLiteral("moved"), [&](const QImage&) {
        const std::optional<QRect> place = Desktop::Geometry(m_window);
        return place && place->topLeft() == moved;
    });
    ASSERT_EQ(Desktop::Geometry(m_window).value_or(QRect()).topLeft(), moved) << "the banner did not move the window";
    m_place.moveTopLeft(moved);

    // The close button at its shrunk place ends the game.
    ASSERT_TRUE(m_desktop->Click(OnScreen(kCloseButton)));
    ASSERT_TRUE(m_game->Ended(kStepTimeoutMs)) << "the game did not end";
    EXPECT_EQ(m_game->Process().exitCode(), 0);
}

// "Pobierz" on the shrunk window opens the gallery window at its own size,
// centred in the usable area, so its banner and close button are never
// under a top panel; the close button at that place closes it.
TEST_P(SmallScreenWindow, TheGalleryWindowStandsCentredInTheUsableArea) {
    const qint64 pid = m_game->Process().processId();
    GalleryOnScreen gallery(*m_desktop, pid, m_window);
    ASSERT_TRUE(m_desktop->Click(OnScreen(kGetPictureButton)));
    // The first gallery window starts the embedded browser: as slow as a start.
    const QString window = gallery.WaitForWindow(kStartTimeoutMs);
    ASSERT_FALSE(window.isEmpty()) << "no gallery window (or more than one new window); the game "
                                   << (m_game->Process().state() == QProcess::Running ? "runs" : "has ended");
    const std::optional<QRect> place = Desktop::Geometry(window);
    ASSERT_TRUE(place);
    EXPECT_EQ(*place, QRect(GetParam().galleryCorner, kGalleryWindowSize));
    EXPECT_TRUE(GetParam().usable.contains(*place)) << "the gallery window goes past the usable area or under the panel";
    if (ConfiguredSiteRootUrl().isEmpty()) {
        EXPECT_TRUE(gallery.WaitForPage(*place)) << "the gallery page did not show";
    }

    ASSERT_TRUE(m_desktop->Click(place->topLeft() + kGalleryCloseCentre));
    m_desktop->ShotWhen(QStringLiteral("gallery-closed"), [&](const QImage&) { return gallery.OtherWindows().isEmpty(); });
    EXPECT_TRUE(gallery.OtherWindows().isEmpty()) << "the gallery window did not close";
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallScreenWindow, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<SmallScreen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tilora::e2e
