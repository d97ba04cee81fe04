// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Pictures dropped onto the main window, delivered the way the window system
// delivers a drag: enter, move and drop events sent to the window.
#include <QDialog>
#include <QDropEvent>
#include <QMimeData>
#include <QWindow>

#include <functional>

#include "app/ErrorHandler.h"
#include "app/MainWindowLayout.h"
#include "app/tests/ErrorBoxAnswerer.h"
#include "app/tests/PictureArrivalFixture.h"

namespace tilora {
namespace {

// How the window answered each step of a drag.
struct DragAnswer {
    bool entered = false;
    bool moved = false;
    bool dropped = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

class PictureDrop : public PictureArrival {
protected:
    // Drags the data from a file manager (which offers copy and move, or only
    // a move while Shift is held) over the board, moves it a little and lets
    // it go; then lets the window finish what the drop started.
    DragAnswer Drop(const QMimeData& data, Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
        QWindow* handle = window->windowHandle();
        const QPoint over = layout::kBoardRect.center();
        QDragEnterEvent enter(over, offered, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(handle, &enter);
        QDragMoveEvent move(over + QPoint(5, 5), offered, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(handle, &move);
        QDropEvent drop(over + QPoint(5, 5), offered, &data, Qt::NoButton, {});
        QCoreApplication::sendEvent(handle, &drop);
        QCoreApplication::processEvents();
        return {enter.isAccepted(), move.isAccepted(), drop.isAccepted(), drop.dropAction()};
    }
};

struct DropCase {
    const char* name;
    std::function<void(QMimeData&)> fill;
    bool taken;          // the window accepts the drag, as a copy
    QColor board;        // the board picture afterwards
    bool brokenPicture;  // the error box shows the error "Otwórz" would show
};

// The first dropped file goes the way of a file chosen with "Otwórz": read by
// the same readers, cut with the applied settings, its errors shown in the
// error box while the current puzzle stays. Anything but a local file is
// refused, so the pointer shows that it cannot be dropped.
TEST_F(PictureDrop, TheFirstDroppedLocalFileIsOpenedAsIfChosenWithOtworz) {
    const QUrl green = WritePicture("zielony.png", kGreen, "PNG");
    const QUrl blue = WritePicture("niebieski.bmp", kBlue, "BMP");
    const QUrl broken = WriteFile("zepsuty.jpg", kBrokenJpeg);
    const QUrl web(QStringLiteral("http://127.0.0.1/obrazek.png"));
    const QString brokenError = OpeningError(broken);
    ASSERT_FALSE(brokenError.isEmpty());

    const DropCase cases[] = {
        {"a picture file", [&](QMimeData& data) { data.setUrls({green}); }, true, kGreen, false},
        {"two picture files", [&](QMimeData& data) { data.setUrls({blue, green}); }, true, kBlue, false},
        {"a broken picture file", [&](QMimeData& data) { data.setUrls({broken}); }, true, kCurrent, true},
        {"a text", [&](QMimeData& data) { data.setText(green.toLocalFile()); }, false, kCurrent, false},
        {"a web address", [&](QMimeData& data) { data.setUrls({web}); }, false, kCurrent, false},
        {"a web address before a file", [&](QMimeData& data) { data.setUrls({web, green}); }, false, kCurrent, false},
    };
    for (const DropCase& drop : cases) {
        SCOPED_TRACE(drop.name);
        MakeCurrentPuzzle();
        BoxAnswerer answerer;
        answerer.ArmOnce();
        QMimeData data;
        drop.fill(data);

        const DragAnswer answer = Drop(data);
        EXPECT_EQ(answer.entered, drop.taken);
        EXPECT_EQ(answer.moved, drop.taken);
        EXPECT_EQ(answer.dropped, drop.taken);
        if (drop.taken) {
            EXPECT_EQ(answer.action, Qt::CopyAction);  // never moved away from its folder
        }
        ExpectBoard(drop.board);
        EXPECT_EQ(answerer.seen, drop.brokenPicture ? 1 : 0);
        if (drop.brokenPicture) {
            EXPECT_EQ(answerer.text, brokenError);
        }
    }
}

// The game only ever copies a dropped file: a drag that offers only a move
// (Shift held in a file manager) is refused, since taking it could make the
// file manager delete the file; one that offers a copy is taken as a copy.
TEST_F(PictureDrop, AFileOfferedOnlyToBeMovedIsRefused) {
    QMimeData data;
    data.setUrls({WritePicture("zielony.png", kGreen, "PNG")});
    MakeCurrentPuzzle();
    const DragAnswer moved = Drop(data, Qt::MoveAction);
    EXPECT_FALSE(moved.entered);
    EXPECT_FALSE(moved.moved);
    EXPECT_FALSE(moved.dropped);
    ExpectBoard(kCurrent);

    const DragAnswer copied = Drop(data, Qt::CopyAction);
    EXPECT_TRUE(copied.dropped);
    EXPECT_EQ(copied.action, Qt::CopyAction);
    ExpectBoard(kGreen);
}

// While the settings panel or a modal window (the gallery window, a dialog,
// an error box) is open, a dropped picture is refused; once it is closed the
// same drop is taken.
TEST_F(PictureDrop, NothingIsTakenWhileTheSettingsPanelOrAModalWindowIsOpen) {
    QMimeData data;
    data.setUrls({WritePicture("zielony.png", kGreen, "PNG")});
    for (const OpenOverlay& overlay : OverlaysThatTakeNoPicture()) {
        SCOPED_TRACE(overlay.name);
        MakeCurrentPuzzle();
        const std::function<void()> close = overlay.open(*window);
        const DragAnswer refused = Drop(data);
        EXPECT_FALSE(refused.entered);
        EXPECT_FALSE(refused.dropped);
        EXPECT_EQ(BoardColour(), kCurrent);
        close();
        const DragAnswer taken = Drop(data);
        EXPECT_TRUE(taken.dropped);
        EXPECT_EQ(BoardColour(), kGreen);
    }
}

}  // namespace
}  // namespace tilora
