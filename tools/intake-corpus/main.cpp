// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// tilora-intake-check FILE [REFERENCE [BOARD_OUT]]
// Turns FILE into the board picture as "Otwórz" does and prints one line:
//   ok <digest of the board picture> <width>x<height as read>
//      [<largest> <mean> <share over kFarLevels>]
//   error <the message the user would see>
// With REFERENCE (any picture Qt reads, e.g. a reference decoder's PNG on
// white), the reference goes the same road (turned when portrait, stretched
// by our resize) and the channel differences to it are printed too.
// BOARD_OUT keeps the board picture as a PNG for a look by eye.
#include <cstdio>
#include <cstdlib>

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImage>

#include "common/TiloraError.h"
#include "board/PuzzleBoard.h"
#include "intake/PictureIntake.h"

namespace {

// A channel this far from the reference counts as a visibly wrong pixel.
constexpr int kFarLevels = 32;

struct Difference {
    int largest = 0;
    double mean = 0;
    double farShare = 0;
};

Difference Compare(const QImage& board, const QImage& reference) {
    Difference d;
    qint64 sum = 0, far = 0;
    for (int y = 0; y < board.height(); ++y) {
        const uchar* a = board.constScanLine(y);
        const uchar* b = reference.constScanLine(y);
        for (int x = 0; x < board.width() * 3; ++x) {
            const int delta = std::abs(int(a[x]) - int(b[x]));
            d.largest = std::max(d.largest, delta);
            sum += delta;
            far += delta > kFarLevels;
        }
    }
    const double channels = double(board.width()) * board.height() * 3;
    d.mean = double(sum) / channels;
    d.farShare = double(far) / channels;
    return d;
}

QByteArray Digest(const QImage& board) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < board.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(board.constScanLine(y)), board.width() * 3));
    return hash.result().toHex().left(16);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: %s FILE [REFERENCE [BOARD_OUT]]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    QImage board;
    QSize read;
    try {  // the board picture, and the size of the picture as read
        // In 24 bits, as the digest and the comparison read the rows.
        board = tilora::OpenPictureFile(arguments[1]).convertToFormat(QImage::Format_BGR888);
        read = tilora::LoadPictureFile(arguments[1]).size();
    } catch (const tilora::TiloraError& e) {
        std::printf("error\t%s\n", qPrintable(e.Text()));
        return 0;
    }
    if (arguments.size() > 3) board.save(arguments[3], "png");
    std::printf("ok\t%s\t%dx%d", Digest(board).constData(), read.width(), read.height());
    if (arguments.size() > 2) {
        QImage reference(arguments[2]);
        if (reference.isNull()) {
            std::printf("\tno-reference\n");
            return 0;
        }
        reference = reference.convertToFormat(QImage::Format_BGR888);
        tilora::TurnToLandscape(reference, reference.size());
        const Difference d = Compare(board, tilora::StretchedToBoard(reference, 1).convertToFormat(QImage::Format_BGR888));
        std::printf("\t%d\t%.3f\t%.5f", d.largest, d.mean, d.farShare);
    }
    std::printf("\n");
    return 0;
}
