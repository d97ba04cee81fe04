// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// Looks into printed PDF files with poppler's command-line tools.
namespace tilora::testkit {

struct PdfImage {
    int page = 0;
    QSize size;  // the embedded pixels, before the page places them
};

// The images embedded in the file, as `pdfimages -list` reports them.
QList<PdfImage> ListPdfImages(const QString& pdfPath);

// The first page rendered at dpi dots per inch.
QImage RenderFirstPage(const QString& pdfPath, int dpi);

// The smallest rectangle holding every pixel that is not (nearly) white.
QRect InkBounds(const QImage& page);

}  // namespace tilora::testkit
