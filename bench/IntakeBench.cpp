// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Picture intake speed and memory on a 24-megapixel camera photo, with
// libjpeg-turbo's own scaled decode (djpeg, the floor), vipsthumbnail and
// ImageMagick doing the same job in the same run for comparison; and the
// open dialog's arrow keys and preview on that photo.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <cstdlib>
#include <random>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "bench/ProcessTimes.h"
#include "intake/JpegDecoder.h"
#include "board/PuzzleBoard.h"
#include "intake/PictureIntake.h"
#include "intake/PictureOpenDialog.h"
#include "intake/PicturePreviewLoader.h"
#include "intake/tests/IntakeFixtures.h"

namespace {

using tilora::bench::CpuMs;
using tilora::bench::Median;

constexpr int kPhotoWidth = 6000;
constexpr int kPhotoHeight = 4000;
constexpr int kPhotoQuality = 90;
constexpr int kNoiseAmplitude = 34;  // sensor-like noise, each channel its own: about 12 MB
constexpr int kTinySide = 16;        // the picture that measures a tool's own start-up
constexpr int kSquareSide = 40;      // the chequer of the blue channel
constexpr int kRunsEach = 7;         // alternating, so a passing load hits all alike
constexpr int kToolTimeoutMs = 60000;

// Writes a photo-like JPEG: smooth gradients and squares with sensor-like
// noise in each channel, so it compresses like a camera's photo.
void WritePhoto(const QString& file, int width, int height) {
    std::minstd_rand noise(7);
    const auto noisy = [&](int value) {
        return uchar(std::clamp(value + int(noise() % (2 * kNoiseAmplitude + 1)) - kNoiseAmplitude, 0, 255));
    };
    const QByteArray photo = tilora::testkit::EncodeJpegRows(
        width, height,
        [&](int y, uchar* row) {
            for (int x = 0; x < width; ++x) {
                row[3 * x] = noisy(x * 255 / width);
                row[3 * x + 1] = noisy(y * 255 / height);
                row[3 * x + 2] = noisy(((x / kSquareSide + y / kSquareSide) % 2) * 120 + 60);
            }
        },
        tilora::testkit::JpegKind::Colour, kPhotoQuality);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(photo) != photo.size())
        qFatal("cannot write the photo %s", qPrintable(file));
}

QString BenchFile(const QString& name) {
    return QDir::temp().filePath(QStringLiteral("tilora-intake-bench-%1-%2").arg(getpid()).arg(name));
}

// A photo of the bench's own, written at once and removed at exit.
QString WrittenPhoto(const QString& name, int width, int height) {
    static QStringList written;
    if (written.isEmpty())
        std::atexit([] {
            for (const QString& file : written) QFile::remove(file);
        });
    const QString file = BenchFile(name);
    WritePhoto(file, width, height);
    written << file;
    return file;
}

// The photo and a tiny picture, written once per run.
const QString& PhotoPath() {
    static const QString path = WrittenPhoto(QStringLiteral("photo.jpg"), kPhotoWidth, kPhotoHeight);
    return path;
}

const QString& TinyPath() {
    static const QString path = WrittenPhoto(QStringLiteral("tiny.jpg"), kTinySide, kTinySide);
    return path;
}

void PhotoToBoardPicture(benchmark::State& state) {
    const QString& photo = PhotoPath();
    for (auto _ : state) benchmark::DoNotOptimize(tilora::OpenPictureFile(photo));
}
BENCHMARK(PhotoToBoardPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->Iterations(3);

// The photo to the board picture at a device scale (in per cent), as the
// game makes it: read as large as the scale needs (at 2x decoded at 1/2),
// then stretched to 840 x 620 times the scale.
void PhotoToBoardPictureAtScale(benchmark::State& state) {
    const QString& photo = PhotoPath();
    const qreal scale = qreal(state.range(0)) / 100;
    for (auto _ : state) benchmark::DoNotOptimize(tilora::StretchedToBoard(tilora::ReadPuzzlePicture(photo, scale), scale));
}
BENCHMARK(PhotoToBoardPictureAtScale)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->Iterations(3);

// For comparison: decoding the photo at its full size, as a plain decoder would.
void PhotoDecodedAtFullSize(benchmark::State& state) {
    QFile file(PhotoPath());
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (auto _ : state) benchmark::DoNotOptimize(tilora::DecodeJpeg(bytes));
}
BENCHMARK(PhotoDecodedAtFullSize)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->Iterations(3);

// The same photo through other programs, each run as a user would run it;
// their own start-up, measured on a tiny picture, is taken off. %1 is the
// picture, %2 the output file.
struct PeerTool {
    const char* counter;
    QString program;
    QStringList arguments;
};
const PeerTool kPeers[] = {
    // libjpeg-turbo's own scaled decode at the reduction the intake picks for
    // this photo (1500 x 1000): the floor of the work.
    {"djpeg", QStringLiteral("djpeg"), {"-scale", "1/4", "-outfile", "/dev/null", "%1"}},
    {"vips", QStringLiteral("vipsthumbnail"), {"%1", "--size", "840x620!", "-o", "%2.ppm"}},
    // ImageMagick's own program, not whatever else may be first on the path.
    {"magick", QStringLiteral("/usr/bin/convert"), {"%1", "-resize", "840x620!", "%2.bmp"}},
};

struct Times {
    double wallMs = 0, cpuMs = 0;
    Times operator-(const Times& o) const { return {wallMs - o.wallMs, cpuMs - o.cpuMs}; }
};

// One run of a peer on a picture: wall time and the child's CPU time.
Times RunPeer(const PeerTool& peer, const QString& picture) {
    QStringList arguments;
    for (const QString& argument : peer.arguments)
        arguments << QString(argument).replace(QStringLiteral("%1"), picture).replace(QStringLiteral("%2"), BenchFile(QStringLiteral("out")));
    const double cpuBefore = CpuMs(RUSAGE_CHILDREN);
    QElapsedTimer clock;
    clock.start();
    QProcess tool;
    tool.start(peer.program, arguments);
    const bool finished = tool.waitForFinished(kToolTimeoutMs);
    const double wall = double(clock.nsecsElapsed()) / 1e6;
    if (!finished || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) return {-1, -1};
    return {wall, CpuMs(RUSAGE_CHILDREN) - cpuBefore};
}

// OpenPictureFile of the photo in this process beside each peer on the same
// file, alternating; medians of wall and CPU time, and the ratios to ours.
void PhotoToBoardBesidePeers(benchmark::State& state) {
    const QString& photo = PhotoPath();
    constexpr size_t kPeerCount = std::size(kPeers);
    for (auto _ : state) {
        std::vector<double> oursWall, oursCpu, peerWall[kPeerCount], peerCpu[kPeerCount];
        for (int run = 0; run < kRunsEach; ++run) {
            const double cpuBefore = CpuMs(RUSAGE_SELF);
            QElapsedTimer clock;
            clock.start();
            benchmark::DoNotOptimize(tilora::OpenPictureFile(photo));
            oursWall.push_back(double(clock.nsecsElapsed()) / 1e6);
            oursCpu.push_back(CpuMs(RUSAGE_SELF) - cpuBefore);
            for (size_t i = 0; i < kPeerCount; ++i) {
                const Times whole = RunPeer(kPeers[i], photo), startUp = RunPeer(kPeers[i], TinyPath());
                if (whole.wallMs < 0 || startUp.wallMs < 0)
                    return state.SkipWithError(qPrintable(kPeers[i].program + QStringLiteral(" failed or is missing")));
                const Times work = whole - startUp;
                peerWall[i].push_back(work.wallMs);
                peerCpu[i].push_back(work.cpuMs);
            }
        }
        state.counters["photo_MB"] = double(QFileInfo(photo).size()) / 1e6;
        state.counters["ours_ms"] = Median(oursWall);
        state.counters["ours_cpu_ms"] = Median(oursCpu);
        for (size_t i = 0; i < kPeerCount; ++i) {
            const std::string name = kPeers[i].counter;
            state.counters[name + "_ms"] = Median(peerWall[i]);
            state.counters[name + "_cpu_ms"] = Median(peerCpu[i]);
            state.counters["ours_per_" + name] = Median(oursWall) / Median(peerWall[i]);
            state.counters["ours_per_" + name + "_cpu"] = Median(oursCpu) / Median(peerCpu[i]);
        }
    }
    for (const char* suffix : {".ppm", ".bmp"}) QFile::remove(BenchFile(QStringLiteral("out")) + QLatin1String(suffix));
}
BENCHMARK(PhotoToBoardBesidePeers)->Unit(benchmark::kMillisecond)->Iterations(1);

// The photo opened once by a whole program, as a child's photo is: our
// tilora-open-picture beside djpeg at the same reduction, each a fresh
// process on the same file, alternating; each program's fixed start, measured
// on the tiny picture, is taken off. Cold: the process has touched no memory
// of its own for the file yet (the file itself is in the page cache, for both).
void PhotoOpenedColdBesideDjpeg(benchmark::State& state) {
    const QString& photo = PhotoPath();
    const PeerTool ours{"ours", QCoreApplication::applicationDirPath() + QStringLiteral("/tilora-open-picture"), {"%1"}};
    const PeerTool& djpeg = kPeers[0];
    for (auto _ : state) {
        std::vector<double> oursWall, oursCpu, djpegWall, djpegCpu;
        for (int run = 0; run < kRunsEach; ++run)
            for (const PeerTool* tool : {&ours, &djpeg}) {
                const Times whole = RunPeer(*tool, photo), startUp = RunPeer(*tool, TinyPath());
                if (whole.wallMs < 0 || startUp.wallMs < 0)
                    return state.SkipWithError(qPrintable(tool->program + QStringLiteral(" failed or is missing")));
                const Times work = whole - startUp;
                (tool == &ours ? oursWall : djpegWall).push_back(work.wallMs);
                (tool == &ours ? oursCpu : djpegCpu).push_back(work.cpuMs);
            }
        state.counters["ours_ms"] = Median(oursWall);
        state.counters["ours_cpu_ms"] = Median(oursCpu);
        state.counters["djpeg_ms"] = Median(djpegWall);
        state.counters["djpeg_cpu_ms"] = Median(djpegCpu);
        state.counters["ours_per_djpeg"] = Median(oursWall) / Median(djpegWall);
        state.counters["ours_per_djpeg_cpu"] = Median(oursCpu) / Median(djpegCpu);
    }
}
BENCHMARK(PhotoOpenedColdBesideDjpeg)->Unit(benchmark::kMillisecond)->Iterations(1);

// Peak resident memory of a fresh process that opens the photo once:
// reported as the whole process's peak and as the growth caused by opening.
void PeakMemoryOpeningPhoto(benchmark::State& state) {
    const QString& photo = PhotoPath();
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return state.SkipWithError("pipe failed");
        const pid_t child = fork();
        if (child == 0) {
            rusage before{}, after{};
            getrusage(RUSAGE_SELF, &before);
            const QImage board = tilora::OpenPictureFile(photo);
            getrusage(RUSAGE_SELF, &after);
            const long kilobytes[2] = {after.ru_maxrss, after.ru_maxrss - before.ru_maxrss};
            const bool written = write(pipeEnds[1], kilobytes, sizeof kilobytes) == sizeof kilobytes;
            _exit(written && !board.isNull() ? 0 : 1);
        }
        long kilobytes[2] = {0, 0};
        close(pipeEnds[1]);
        const bool read_ = read(pipeEnds[0], kilobytes, sizeof kilobytes) == sizeof kilobytes;
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!read_ || status != 0) return state.SkipWithError("child failed");
        state.counters["peak_MB"] = double(kilobytes[0]) / 1024;
        state.counters["growth_MB"] = double(kilobytes[1]) / 1024;
    }
}
BENCHMARK(PeakMemoryOpeningPhoto)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The open dialog's preview, as a parent browsing a folder of camera photos
// meets it: a real dialog on a folder with the photo and a small picture;
// the arrow keys go back and forth between them.
struct PreviewFolder {
    QTemporaryDir dir;
    PreviewFolder() {
        QFile::copy(PhotoPath(), dir.filePath(QStringLiteral("1-photo.jpg")));
        QFile::copy(TinyPath(), dir.filePath(QStringLiteral("2-small.jpg")));
    }
};

// The dialog on the folder, shown, its list holding both files with the
// first one highlighted; null when the list does not come.
QTreeView* ShowFolder(QFileDialog& dialog, const QString& folder) {
    dialog.setDirectory(folder);
    dialog.show();
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view || !QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) == 2; }, kToolTimeoutMs))
        return nullptr;
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0, view->rootIndex()));
    return view;
}

// Milliseconds from an arrow key to its row shown: the key handled and the
// list painted anew.
double ArrowKeyMs(QTreeView& view, Qt::Key key) {
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&view, key);
    QCoreApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Waits until the dialog's preview is reported, and gives the milliseconds
// since `clock` started.
double PreviewShownMs(tilora::PictureOpenDialog& dialog, const QElapsedTimer& clock) {
    auto* loader = dialog.findChild<tilora::PicturePreviewLoader*>();
    QEventLoop shown;
    QObject::connect(loader, &tilora::PicturePreviewLoader::previewReady, &shown, &QEventLoop::quit);
    QTimer::singleShot(kToolTimeoutMs, &shown, &QEventLoop::quit);
    shown.exec();
    return double(clock.nsecsElapsed()) / 1e6;
}

// An arrow key in the picture-open dialog, each step between the photo and
// the small picture, beside the same key in Qt's bare file dialog (no
// preview) on the same folder, and beside a frame (16.7 ms). Each key is
// measured once the previous preview has come.
void ArrowKeyInOpenDialog(benchmark::State& state) {
    PreviewFolder folder;
    for (auto _ : state) {
        tilora::PictureOpenDialog dialog;
        QFileDialog bare;
        bare.setOption(QFileDialog::DontUseNativeDialog);
        QTreeView* ours = ShowFolder(dialog, folder.dir.path());
        QTreeView* floor = ShowFolder(bare, folder.dir.path());
        if (!ours || !floor) return state.SkipWithError("the dialog listed no files");
        std::vector<double> oursMs, bareMs;
        for (int run = 0; run < kRunsEach; ++run)
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
                QElapsedTimer clock;
                clock.start();
                oursMs.push_back(ArrowKeyMs(*ours, key));
                PreviewShownMs(dialog, clock);
                bareMs.push_back(ArrowKeyMs(*floor, key));
            }
        state.counters["ours_ms"] = Median(oursMs);
        state.counters["ours_max_ms"] = *std::max_element(oursMs.begin(), oursMs.end());
        state.counters["bare_dialog_ms"] = Median(bareMs);
        state.counters["frame_ms"] = 1000.0 / 60;
    }
}
BENCHMARK(ArrowKeyInOpenDialog)->Unit(benchmark::kMillisecond)->Iterations(1);

// The photo's preview in the dialog, from the arrow key onto it to the
// preview shown, beside `djpeg -scale 1/8` of the same file (its start-up,
// measured on the tiny picture, taken off), alternating.
void PhotoPreviewBesideDjpeg(benchmark::State& state) {
    PreviewFolder folder;
    const PeerTool djpeg{"djpeg", QStringLiteral("djpeg"), {"-scale", "1/8", "-outfile", "/dev/null", "%1"}};
    for (auto _ : state) {
        tilora::PictureOpenDialog dialog;
        QTreeView* view = ShowFolder(dialog, folder.dir.path());
        if (!view) return state.SkipWithError("the dialog listed no files");
        std::vector<double> oursMs, djpegMs;
        QTest::keyClick(view, Qt::Key_Down);  // onto the small picture
        for (int run = 0; run < kRunsEach; ++run) {
            QElapsedTimer settle;
            PreviewShownMs(dialog, settle);
            QElapsedTimer clock;
            clock.start();
            QTest::keyClick(view, Qt::Key_Up);  // onto the photo
            oursMs.push_back(PreviewShownMs(dialog, clock));
            if (dialog.findChild<QLabel*>(tilora::kPicturePreviewName)->pixmap().isNull())
                return state.SkipWithError("the photo showed no preview");
            QTest::keyClick(view, Qt::Key_Down);
            const Times whole = RunPeer(djpeg, PhotoPath()), startUp = RunPeer(djpeg, TinyPath());
            if (whole.wallMs < 0 || startUp.wallMs < 0) return state.SkipWithError("djpeg failed or is missing");
            djpegMs.push_back((whole - startUp).wallMs);
        }
        state.counters["ours_ms"] = Median(oursMs);
        state.counters["djpeg_ms"] = Median(djpegMs);
        state.counters["ours_per_djpeg"] = Median(oursMs) / Median(djpegMs);
    }
}
BENCHMARK(PhotoPreviewBesideDjpeg)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
