// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// tilora-sitegen <pages folder> <output folder>
// Draws the demo gallery's pictures and thumbnails as JPEG files and writes
// its pages, the gallery page listing every picture.
#include "site/generator/SitePictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

#include <cstdio>

namespace {

using namespace tilora::site;

// Passed to QImageWriter::setQuality, whose scale runs from 0 to 100; higher keeps more detail in
// a larger file.
constexpr int kJpegQuality = 90;
// Pictures on the gallery page: big enough for a child's click, small enough
// that all of them fit into the gallery window's view.
constexpr QSize kThumbnailSize(128, 94);

bool WriteJpeg(const QImage& image, const QString& path) {
    QImageWriter writer(path, "jpg");
    writer.setQuality(kJpegQuality);
    if (writer.write(image)) return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
}

// The caption names the link; the picture in it is decoration to a screen
// reader (an empty alt), so that the link is read once, by its caption.
QString Entry(const SitePicture& picture) {
    return QStringLiteral("<div class=\"obrazek\"><a href=\"/tapetki/%1.jpg\"><img src=\"/miniatury/%1.jpg\" "
                          "alt=\"\">%2</a></div>")
        .arg(picture.fileName, picture.title);
}

bool WritePage(const QString& templatePath, const QString& outputPath, const QString& pictures) {
    QFile source(templatePath);
    QFile target(outputPath);
    // The template is opened first: if that fails, the || stops before the target is opened and
    // truncated, and a page from an earlier run survives.
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot copy %s to %s\n", qPrintable(templatePath), qPrintable(outputPath));
        return false;
    }
    QString page = QString::fromUtf8(source.readAll());
    page.replace(QStringLiteral("@PICTURES@"), pictures);
    page.replace(QStringLiteral("@THUMBNAIL_WIDTH@"), QString::number(kThumbnailSize.width()));
    page.replace(QStringLiteral("@THUMBNAIL_HEIGHT@"), QString::number(kThumbnailSize.height()));
    return target.write(page.toUtf8()) >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt takes the options it knows, such as -platform, out of argc and argv here, so the count
    // below sees just the two folders.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tilora-sitegen <pages folder> <output folder>\n");
        return 2;
    }
    const QString pages = QString::fromLocal8Bit(argv[1]);
    const QDir output(QString::fromLocal8Bit(argv[2]));
    // mkpath also creates the output folder itself and succeeds when a folder is already there.
    // QFile and QImageWriter create no folders, so this must come before the first picture.
    if (!output.mkpath(QStringLiteral("tapetki")) || !output.mkpath(QStringLiteral("miniatury"))) {
        std::fprintf(stderr, "cannot create %s\n", argv[2]);
        return 1;
    }

    QStringList entries;
    for (const SitePicture& picture : SitePictures()) {
        const QImage image = Render(picture);
        // The pages are told the exact thumbnail size, so the ratio gives way: keeping it would
        // shrink an 840 x 620 picture to 127 x 94.
        const QImage thumbnail = image.scaled(kThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!WriteJpeg(image, output.filePath(QStringLiteral("tapetki/%1.jpg").arg(picture.fileName))) ||
            !WriteJpeg(thumbnail, output.filePath(QStringLiteral("miniatury/%1.jpg").arg(picture.fileName))))
            return 1;
        entries << Entry(picture);
    }
    // The front page gets an empty picture list. If it cannot be written, the gallery page is not
    // tried.
    const bool written =
        WritePage(pages + QStringLiteral("/index.html"), output.filePath(QStringLiteral("index.html")), {}) &&
        WritePage(pages + QStringLiteral("/tapetki/index.html.in"), output.filePath(QStringLiteral("tapetki/index.html")),
                  entries.join(QLatin1Char('\n')));
    return written ? 0 : 1;
}
