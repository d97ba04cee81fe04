// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The order in which the keyboard goes through the gallery page's picture
// links, apart from any browser: the page reports its links, this decides.
#include <QList>
#include <QRectF>
#include <QString>

namespace tilora {

// A link of the page as the page reports it: its place among the document's
// links, its address and its box in the view.
struct PageLink {
    int index = -1;
    QString address;
    QRectF box;
};

// The picture links (gallery/GalleryRules.h) that show, as a reader goes
// through them: row by row from the top, each row from the left; a link
// whose top lies above the middle of a row's first link belongs to that row.
// Returns the links' places among the document's links.
QList<int> PictureLinksInReadingOrder(QList<PageLink> links);

}  // namespace tilora
