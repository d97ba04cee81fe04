// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The ways the keyboard goes through the gallery page's picture links, apart
// from any browser: the page reports its links, this decides.
#include <QList>
#include <QRectF>
#include <QString>

namespace tilora {

// A link of the page as the page reports it: its place among the document's
// links, its address, its box in the view and the text it is read by.
struct PageLink {
    int index = -1;
    QString address;
    QRectF box;
    QString text;
};

// The picture links (gallery/GalleryRules.h) that show lie in rows as a
// reader goes through them: from the top, each row from the left; a link
// whose top lies above the middle of a row's first link belongs to that row.
// Returns, for each in reading order, where each arrow leads from it (places
// among the document's links): Left and Right to the previous and next link in reading order, Up
// and Down to the link of the row above and below whose middle lies nearest
// across; each stays where it is at the end it reaches.
struct LinkMoves {
    int index;
    int left, right, up, down;
};
QList<LinkMoves> PictureLinkMoves(const QList<PageLink>& links);

}  // namespace tilora
