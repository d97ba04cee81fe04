// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/PictureLinkOrder.h"

#include "gallery/GalleryRules.h"

#include <algorithm>

namespace tilora {

QList<int> PictureLinksInReadingOrder(QList<PageLink> links) {
    links.removeIf([](const PageLink& link) { return link.box.isEmpty() || !IsPictureLink(link.address); });
    std::stable_sort(links.begin(), links.end(), [](const PageLink& a, const PageLink& b) {
        return a.box.top() < b.box.top() || (a.box.top() == b.box.top() && a.box.left() < b.box.left());
    });
    QList<int> order;
    for (auto row = links.begin(); row != links.end();) {
        const qreal rowMiddle = row->box.center().y();
        const auto rowEnd = std::find_if(row, links.end(), [&](const PageLink& link) { return link.box.top() >= rowMiddle; });
        std::stable_sort(row, rowEnd, [](const PageLink& a, const PageLink& b) { return a.box.left() < b.box.left(); });
        for (auto link = row; link != rowEnd; ++link) order.append(link->index);
        row = rowEnd;
    }
    return order;
}

}  // namespace tilora
