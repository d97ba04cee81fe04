// Picture intake speed and memory on a 24-megapixel camera photo, with
// ImageMagick doing the same job in the same run for comparison.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include <jpeglib.h>

#include <QDir>
#include <QFile>
#include <QString>

#include "board/JpegDecoder.h"
#include "board/PictureIntake.h"

namespace {

constexpr int kPhotoWidth = 6000;
constexpr int kPhotoHeight = 4000;
constexpr int kPhotoQuality = 90;

// A photo-like JPEG (smooth gradients with sensor-like noise, so it does not
// compress to nothing), written once per run.
const QString& photoPath() {
    static const QString path = [] {
        const QString file = QDir::temp().filePath(QStringLiteral("tilora-intake-bench-%1.jpg").arg(getpid()));
        jpeg_compress_struct info{};
        jpeg_error_mgr errors{};
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        FILE* out = std::fopen(file.toLocal8Bit().constData(), "wb");
        jpeg_stdio_dest(&info, out);
        info.image_width = kPhotoWidth;
        info.image_height = kPhotoHeight;
        info.input_components = 3;
        info.in_color_space = JCS_RGB;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, kPhotoQuality, TRUE);
        jpeg_start_compress(&info, TRUE);
        std::minstd_rand noise(7);
        std::vector<JSAMPLE> row(kPhotoWidth * 3);
        while (info.next_scanline < info.image_height) {
            const int y = int(info.next_scanline);
            for (int x = 0; x < kPhotoWidth; ++x) {
                const int n = int(noise() % 17) - 8;
                row[3 * x] = JSAMPLE(std::clamp(x * 255 / kPhotoWidth + n, 0, 255));
                row[3 * x + 1] = JSAMPLE(std::clamp(y * 255 / kPhotoHeight + n, 0, 255));
                row[3 * x + 2] = JSAMPLE(std::clamp(((x / 40 + y / 40) % 2) * 120 + 60 + n, 0, 255));
            }
            JSAMPROW rows[1] = {row.data()};
            jpeg_write_scanlines(&info, rows, 1);
        }
        jpeg_finish_compress(&info);
        jpeg_destroy_compress(&info);
        std::fclose(out);
        std::atexit([] { QFile::remove(photoPath()); });
        return file;
    }();
    return path;
}

void PhotoToBoardPicture(benchmark::State& state) {
    const QString& photo = photoPath();
    for (auto _ : state) benchmark::DoNotOptimize(tilora::OpenPictureFile(photo));
}
BENCHMARK(PhotoToBoardPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->Iterations(3);

// For comparison: decoding the photo at its full size, as a plain decoder would.
void PhotoDecodedAtFullSize(benchmark::State& state) {
    QFile file(photoPath());
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (auto _ : state) benchmark::DoNotOptimize(tilora::DecodeJpeg(bytes));
}
BENCHMARK(PhotoDecodedAtFullSize)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->Iterations(3);

// The same photo through ImageMagick, stretched to the board size and saved as BMP.
void ImageMagickConvertSamePhoto(benchmark::State& state) {
    const QString& photo = photoPath();
    const QString out = QDir::temp().filePath(QStringLiteral("tilora-intake-bench-%1.bmp").arg(getpid()));
    const QByteArray command =
        QStringLiteral("convert '%1' -resize 840x620! '%2'").arg(photo, out).toLocal8Bit();
    for (auto _ : state)
        if (std::system(command.constData()) != 0) state.SkipWithError("ImageMagick convert failed");
    QFile::remove(out);
}
BENCHMARK(ImageMagickConvertSamePhoto)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->Iterations(3);

// Peak resident memory of a fresh process that opens the photo once:
// reported as the whole process's peak and as the growth caused by opening.
void PeakMemoryOpeningPhoto(benchmark::State& state) {
    const QString& photo = photoPath();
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

}  // namespace
