// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/PictureLinkOrder.h"

#include "gallery/GalleryRules.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tilora {

namespace {

// Turns the links a page reports into a table of keyboard moves. The picture links with a box that
// isn't empty are first grouped into rows, and the rows laid end to end give the reading order.
// Left and Right then step along that order, while Up and Down look only at the neighbouring row.
// Nothing is kept between calls.
QList<QList<PageLink>> RowsOfLinks(QList<PageLink> links) {
    links.removeIf([](const PageLink& link) { return link.box.isEmpty() || !IsPictureLink(link.address); });
    std::stable_sort(links.begin(), links.end(), [](const PageLink& a, const PageLink& b) {
        return a.box.top() < b.box.top() || (a.box.top() == b.box.top() && a.box.left() < b.box.left());
    });
    QList<QList<PageLink>> rows;
    for (auto row = links.begin(); row != links.end();) {
        const qreal rowMiddle = row->box.center().y();
        // A first link with top 100 and height 80 has its middle at 140: a link at 120 joins its
        // row, one at 140 starts the next. Empty boxes are gone by now, so the first link lies
        // above its own middle; each row thus holds at least one link and the loop moves on.
        const auto rowEnd = std::find_if(row, links.end(), [&](const PageLink& link) { return link.box.top() >= rowMiddle; });
        std::stable_sort(row, rowEnd, [](const PageLink& a, const PageLink& b) { return a.box.left() < b.box.left(); });
        rows.append(QList<PageLink>(row, rowEnd));
        row = rowEnd;
    }
    return rows;
}

// The link of the row whose middle lies nearest across to `x`.
const PageLink& NearestAcross(const QList<PageLink>& row, qreal x) {
    return *std::min_element(row.begin(), row.end(), [x](const PageLink& a, const PageLink& b) {
        return std::abs(a.box.center().x() - x) < std::abs(b.box.center().x() - x);
    });
}

}  // namespace

QList<LinkMoves> PictureLinkMoves(const QList<PageLink>& links) {
    const QList<QList<PageLink>> rows = RowsOfLinks(links);
    QList<int> order;
    for (const QList<PageLink>& row : rows)
        for (const PageLink& link : row) order.append(link.index);
    QList<LinkMoves> moves;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (const PageLink& link : rows[r]) {
            const qsizetype at = order.indexOf(link.index);
            const qreal x = link.box.center().x();
            // The clamps keep the first link's Left and the last link's Right on the link itself.
            moves.append({link.index, order[std::max<qsizetype>(at - 1, 0)],
                          order[std::min<qsizetype>(at + 1, order.size() - 1)],
                          r > 0 ? NearestAcross(rows[r - 1], x).index : link.index,
                          r + 1 < rows.size() ? NearestAcross(rows[r + 1], x).index : link.index});
        }
    }
    return moves;
}

}  // namespace tilora
