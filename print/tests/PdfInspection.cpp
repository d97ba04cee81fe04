// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "print/tests/PdfInspection.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

namespace tilora::testkit {
namespace {

// Anything darker than this in some channel counts as ink.
constexpr int kWhiteThreshold = 200;

QByteArray Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error((program + " failed: " + process.readAllStandardError()).toStdString());
    return process.readAllStandardOutput();
}

}  // namespace

QList<PdfImage> ListPdfImages(const QString& pdfPath) {
    // After two header lines, each row starts: page num type width height ...
    const QStringList lines = QString::fromUtf8(Run("pdfimages", {"-list", pdfPath})).split('\n', Qt::SkipEmptyParts);
    QList<PdfImage> images;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        if (f.size() < 5) continue;
        images.append({f[0].toInt(), QSize(f[3].toInt(), f[4].toInt())});
    }
    return images;
}

QImage RenderFirstPage(const QString& pdfPath, int dpi) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath("page");
    // The cairo renderer places image edges exactly; pdftoppm's own renderer
    // widens some images by a pixel.
    Run("pdftocairo", {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-singlefile", "-png", pdfPath, prefix});
    QImage page(prefix + ".png");
    if (page.isNull()) throw std::runtime_error("pdftocairo gave no page");
    return page.convertToFormat(QImage::Format_RGB32);
}

QRect InkBounds(const QImage& page) {
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            if (qRed(p) < kWhiteThreshold || qGreen(p) < kWhiteThreshold || qBlue(p) < kWhiteThreshold)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

}  // namespace tilora::testkit
