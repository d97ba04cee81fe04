// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Speed of the puzzle board: cutting a puzzle, the two bitmap operations,
// repainting the board while a piece is dragged or handled by keyboard (also
// in the window shrunk to fit a small screen), and "Zatwierdź" at the
// hardest level until the new pieces are painted.
#include "app/MainWindow.h"
#include "app/tests/GameWindow.h"
#include "app/PuzzleGame.h"
#include "app/WholeOnScreen.h"
#include "art/tests/LoadedStores.h"
#include "board/BitmapOps.h"
#include "board/BoardPanel.h"
#include "board/PuzzleBoard.h"
#include "store/Store.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QWindow>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

using namespace tilora;

constexpr int kBoardWidth = 840;
constexpr int kBoardHeight = 620;
constexpr int kPhotoWidth = 4000;
constexpr int kPhotoHeight = 3000;
constexpr int kBytesPerPixel = 3;

QImage NoisePicture(int width, int height) {
    QImage picture(width, height, QImage::Format_BGR888);
    std::mt19937 engine(1);
    for (int y = 0; y < height; ++y) {
        uchar* row = picture.scanLine(y);
        for (int x = 0; x < width * 3; ++x) row[x] = uchar(engine());
    }
    return picture;
}

RandomInt SeededRandom() {
    auto engine = std::make_shared<std::mt19937>(7);
    return [engine](int low, int high) { return std::uniform_int_distribution<int>(low, high)(*engine); };
}

qreal ScaleOf(int64_t percent) { return qreal(percent) / 100; }

// The masks are decoded (or drawn, at another scale) on the first build of a
// level and kept; the measured builds are the ones a player waits for after
// that. Arguments: the level and the device scale in per cent, the picture
// as large as the board at that scale.
void BM_BuildPuzzle(benchmark::State& state) {
    const CutSettings settings{int(state.range(0)), true};
    const qreal scale = ScaleOf(state.range(1));
    const QImage picture = NoisePicture(qRound(kBoardWidth * scale), qRound(kBoardHeight * scale));
    PuzzleBoard board(testkit::MainWindowArt(), SeededRandom());
    board.SetScale(scale);
    board.BuildPuzzle(picture, settings);
    for (auto _ : state) {
        // A new puzzle's picture every time, as a child opening pictures gives.
        state.PauseTiming();
        const QImage fresh = picture.copy();
        state.ResumeTiming();
        board.BuildPuzzle(fresh, settings);
        benchmark::DoNotOptimize(board.Pieces().data());
    }
}
BENCHMARK(BM_BuildPuzzle)->Args({1, 100})->Args({3, 100})->Args({3, 200})->Unit(benchmark::kMillisecond)->UseRealTime();

// The floors beside which the board's operations are measured, in the same
// run: the memory traffic alone of each, with no arithmetic.

// Writing the 32-bit pictures of a hard puzzle's 400 pieces at the device
// scale (in per cent), row by row from the board picture at that scale.
void BM_FloorWriteHardPieces(benchmark::State& state) {
    constexpr int kPieces = 400;
    constexpr int kPixelBytes = 4;
    const qreal scale = ScaleOf(state.range(0));
    const int pieceWidth = qRound(62 * scale);
    const int pieceHeight = qRound(51 * scale);
    const QImage picture = NoisePicture(qRound(kBoardWidth * scale), qRound(kBoardHeight * scale))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<QImage> pieces(kPieces, QImage(pieceWidth, pieceHeight, QImage::Format_ARGB32_Premultiplied));
    for (auto& piece : pieces) piece.detach();
    const int across = picture.width() / pieceWidth;
    for (auto _ : state)
        for (int i = 0; i < kPieces; ++i)
            for (int y = 0; y < pieceHeight; ++y)
                std::memcpy(pieces[size_t(i)].scanLine(y), picture.constScanLine(y) + i % across * pieceWidth * kPixelBytes,
                            size_t(pieceWidth) * kPixelBytes);
    benchmark::DoNotOptimize(pieces.data());
}
BENCHMARK(BM_FloorWriteHardPieces)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// Reading the four source pixels of every destination pixel of the photo's
// stretch, in the same order, and storing their plain sum.
struct ResampleReads {
    ResampleReads() : photo(NoisePicture(kPhotoWidth, kPhotoHeight)), board(kBoardWidth, kBoardHeight, QImage::Format_BGR888) {}

    void ReadAllRows() {
        const qsizetype stride = photo.bytesPerLine();
        const uint32_t xstep = uint32_t((int64_t(photo.width() - 1) << 16) / kBoardWidth);
        const uint32_t ystep = uint32_t((int64_t(photo.height() - 1) << 16) / kBoardHeight);
        uint32_t sy = 0;
        for (int y = 0; y < kBoardHeight; ++y, sy += ystep) {
            const uchar* row0 = photo.constScanLine(int(sy >> 16));
            uchar* out = board.scanLine(y);
            uint32_t sx = 0;
            for (int x = 0; x < kBoardWidth * kBytesPerPixel; x += kBytesPerPixel, sx += xstep) {
                const uchar* p = row0 + (sx >> 16) * kBytesPerPixel;
                for (int k = 0; k < kBytesPerPixel; ++k)
                    out[x + k] = uchar(p[k] + p[k + kBytesPerPixel] + p[k + stride] + p[k + stride + kBytesPerPixel]);
            }
        }
    }

    const QImage photo;
    QImage board;
};

void BM_FloorResampleReads(benchmark::State& state) {
    ResampleReads reads;
    for (auto _ : state) {
        reads.ReadAllRows();
        benchmark::DoNotOptimize(reads.board.constBits());
    }
}
BENCHMARK(BM_FloorResampleReads)->Unit(benchmark::kMillisecond);

// Copying the board picture's bytes once, what a quarter turn reads and writes.
void BM_FloorCopyBoardPicture(benchmark::State& state) {
    const QImage picture = NoisePicture(kBoardWidth, kBoardHeight);
    QImage copy(picture.size(), picture.format());
    for (auto _ : state) {
        std::memcpy(copy.bits(), picture.constBits(), size_t(picture.sizeInBytes()));
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_FloorCopyBoardPicture)->Unit(benchmark::kMillisecond);

void BM_ResampleBilinear(benchmark::State& state) {
    const QImage photo = NoisePicture(kPhotoWidth, kPhotoHeight);
    QImage board(kBoardWidth, kBoardHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        ResampleBilinear(photo, board);
        benchmark::DoNotOptimize(board.constBits());
    }
}
BENCHMARK(BM_ResampleBilinear)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RotateQuarter(benchmark::State& state) {
    const QImage picture = NoisePicture(kBoardWidth, kBoardHeight);
    QImage turned;
    for (auto _ : state) {
        turned = TurnedClockwise(picture, 1);
        benchmark::DoNotOptimize(turned.constBits());
    }
}
BENCHMARK(BM_RotateQuarter)->Unit(benchmark::kMillisecond);

// A portrait picture turned counter-clockwise, as the picture intake does.
void BM_RotateQuarterInPlace(benchmark::State& state) {
    const QImage picture = NoisePicture(kBoardHeight, kBoardWidth);
    for (auto _ : state) {
        QImage turned = TurnedClockwise(picture, -1);
        benchmark::DoNotOptimize(turned.constBits());
    }
}
BENCHMARK(BM_RotateQuarterInPlace)->Unit(benchmark::kMillisecond);

// A level-3 board on screen, pieces scattered as in the game.
struct ShownBoard {
    ShownBoard() : pieces(testkit::MainWindowArt(), SeededRandom()), panel(pieces) {
        pieces.BuildPuzzle(NoisePicture(kBoardWidth, kBoardHeight), {3, false});
        panel.show();
        if (!QTest::qWaitForWindowExposed(&panel)) qFatal("the board never became visible");
        QApplication::processEvents();
    }
    PuzzleBoard pieces;
    BoardPanel panel;
};

// One mouse move with a piece held: the move handler and the repaint of the
// rectangles it changed.
void BM_RepaintAfterDragMove(benchmark::State& state) {
    ShownBoard board;
    QWindow* window = board.panel.windowHandle();
    const Piece& top = *board.pieces.Pieces().back();
    const QPoint grip = top.Rect().center();
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    QApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        QTest::mouseMove(window, grip + QPoint(++step % 2 ? 7 : 0, 3));
        QApplication::processEvents();
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip);
}
BENCHMARK(BM_RepaintAfterDragMove)->Unit(benchmark::kMicrosecond);

// One mouse move with a piece of a hard puzzle held in the main window, as
// the screen shows it: argument 0 at its own size (the floor), 785 shrunk
// by 0.785 as on a 1024 x 600 screen, where the window is painted at its
// own size into one picture and the repainted part of it shrunk.
void BM_WindowDragMove(benchmark::State& state) {
    const double scale = double(state.range(0)) / 1000;
    GameWindow made;
    auto* board = made.window.findChild<BoardPanel*>(QStringLiteral("board"));
    std::unique_ptr<ScaledWindowHost> host;
    if (scale > 0) host = std::make_unique<ScaledWindowHost>(made.window, scale);
    QWidget& window = host ? static_cast<QWidget&>(*host) : made.window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) qFatal("the window never became visible");
    made.game.ApplySettings({3, false});
    made.game.NewPuzzle(NoisePicture(kBoardWidth, kBoardHeight));
    QApplication::processEvents();
    // The mouse reaches the board itself at full size, and the view's
    // viewport at its shrunk place, which hands it on.
    QWidget* pressed = host ? host->viewport() : board;
    const auto at = [&](QPoint onBoard) {
        return host ? (QPointF(board->mapTo(&made.window, onBoard)) * scale).toPoint() : onBoard;
    };
    const Piece& top = *made.game.Board().Pieces().back();
    const QPoint start = top.Pos();
    const QPoint grip = top.Rect().center();
    QTest::mousePress(pressed, Qt::LeftButton, {}, at(grip));
    QApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        QTest::mouseMove(pressed, at(grip + QPoint(++step % 2 ? 7 : 0, 3)));
        QApplication::processEvents();
    }
    if (top.Pos() == start) state.SkipWithError("the piece did not follow the drag");
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, at(grip));
}
BENCHMARK(BM_WindowDragMove)->Arg(0)->Arg(785)->Unit(benchmark::kMicrosecond);

// The board with the keyboard's focus, given by Tab, and the cursor on the
// first piece, brought to the top.
struct KeyboardBoard : ShownBoard {
    KeyboardBoard() : window(panel.windowHandle()) {
        panel.activateWindow();
        if (!QTest::qWaitForWindowActive(window)) qFatal("the board never became active");
        panel.clearFocus();
        panel.setFocus(Qt::TabFocusReason);
        Key(Qt::Key_PageDown);
    }
    void Key(Qt::Key key) {
        QTest::keyClick(window, key);
        QApplication::processEvents();
    }
    QWindow* window;
};

// A key's work and its repaint: an arrow carrying a lifted piece (moving
// the cursor and the piece, repainting both places of each).
void BM_KeyCarriesLiftedPiece(benchmark::State& state) {
    KeyboardBoard board;
    board.Key(Qt::Key_Space);
    int step = 0;
    for (auto _ : state) board.Key(++step % 2 ? Qt::Key_Right : Qt::Key_Left);
}
BENCHMARK(BM_KeyCarriesLiftedPiece)->Unit(benchmark::kMicrosecond);

// Page Down: the next piece in the cells' order comes to the top, the cursor
// to its centre.
void BM_KeyReachesNextPiece(benchmark::State& state) {
    KeyboardBoard board;
    for (auto _ : state) board.Key(Qt::Key_PageDown);
}
BENCHMARK(BM_KeyReachesNextPiece)->Unit(benchmark::kMicrosecond);

// R: a quarter turn of the piece under the cursor and the release's snap.
void BM_KeyTurnsPiece(benchmark::State& state) {
    KeyboardBoard board;
    for (auto _ : state) board.Key(Qt::Key_R);
}
BENCHMARK(BM_KeyTurnsPiece)->Unit(benchmark::kMicrosecond);

// Space twice: the piece lifted, then dropped with its snap.
void BM_KeyLiftsAndDropsPiece(benchmark::State& state) {
    KeyboardBoard board;
    for (auto _ : state) {
        board.Key(Qt::Key_Space);
        board.Key(Qt::Key_Space);
    }
}
BENCHMARK(BM_KeyLiftsAndDropsPiece)->Unit(benchmark::kMicrosecond);

// The floor of a key: the repaint alone of the places a carrying arrow
// repaints, the piece's and the cursor's, with no key and no work.
void BM_FloorRepaintPieceAndCursor(benchmark::State& state) {
    KeyboardBoard board;
    const Piece& top = *board.pieces.Pieces().back();
    const QRect cursor(top.Rect().center() - QPoint(26, 26), QSize(53, 53));
    for (auto _ : state) {
        board.panel.update(top.Rect().united(top.Rect().translated(10, 0)));
        board.panel.update(cursor.united(cursor.translated(10, 0)));
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FloorRepaintPieceAndCursor)->Unit(benchmark::kMicrosecond);

void BM_FullBoardRepaint(benchmark::State& state) {
    ShownBoard board;
    for (auto _ : state) board.panel.repaint();
}
BENCHMARK(BM_FullBoardRepaint)->Unit(benchmark::kMillisecond);

// "Zatwierdź" at level 3 as the child meets it: the game cuts its picture
// again into 400 pieces and the main window's board paints them.
void BM_ConfirmHardLevelUntilPainted(benchmark::State& state) {
    GameWindow made;
    MainWindow& window = made.window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) qFatal("the window never became visible");
    PuzzleGame& game = made.game;
    game.ApplySettings({3, false});
    game.NewPuzzle(NoisePicture(kBoardWidth, kBoardHeight));
    auto* board = window.findChild<BoardPanel*>(QStringLiteral("board"));
    for (auto _ : state) {
        game.ApplySettings({3, false});
        board->repaint();
    }
}
BENCHMARK(BM_ConfirmHardLevelUntilPainted)->Unit(benchmark::kMillisecond)->UseRealTime();

// This process's resident memory, in kilobytes.
long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The main window with a hard puzzle painted, cut from a picture as large as
// the board at the screen's scale (run once as it is and once with
// QT_SCALE_FACTOR=2, on its own): what it adds to the resident memory.
void BM_ResidentMemoryWithHardPuzzle(benchmark::State& state) {
    for (auto _ : state) {
        const long before = ResidentKilobytes();
        GameWindow made;
        MainWindow& window = made.window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) qFatal("the window never became visible");
        const qreal scale = window.devicePixelRatioF();
        PuzzleGame& game = made.game;
        game.ApplySettings({3, true});
        game.NewPuzzle(NoisePicture(qRound(kBoardWidth * scale), qRound(kBoardHeight * scale)));
        window.repaint();
        QApplication::processEvents();
        const long after = ResidentKilobytes();
        state.counters["scale"] = scale;
        state.counters["resident_MB"] = double(after) / 1024.0;
        state.counters["growth_MB"] = double(after - before) / 1024.0;
    }
}
BENCHMARK(BM_ResidentMemoryWithHardPuzzle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
