// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/sheet/ContactSheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <vector>

#include "art/BuiltInStores.h"
#include "art/ItemImages.h"

namespace tilora::art {
namespace {

// Draws both built-in stores onto one sheet of fixed width and growing height. Each store is first
// decoded into a section of captioned tiles. The same layout routine then runs twice over the
// sections, once without a painter to find the height and once to draw, so both runs must start at
// the same top and use the same font metrics.
constexpr int kSheetWidth = 1100;
constexpr int kMargin = 16;
constexpr int kGap = 14;
constexpr int kLabelHeight = 16;
constexpr int kTitleHeight = 30;
constexpr int kCheckerSquare = 6;
const QColor kSheetBackground(250, 248, 240);
const QColor kInk(40, 40, 40);
const QColor kCheckerLight(120, 120, 132);
const QColor kCheckerDark(96, 96, 108);

struct Tile {
    QString caption;
    QImage picture;
    bool clear;  // has an alpha channel: shown over a checkerboard
};

struct Section {
    QString title;
    std::vector<Tile> tiles;
};

Section ReadStore(const QString& title, void (*load)(Store&)) {
    Store store;
    load(store);
    Section section{title, {}};
    for (int i = 0; i < store.StoredItems().Count(); ++i) {
        const QString name = store.ItemAt(i)->Name();
        // The name's ending alone picks the decoder, and also decides whether the tile gets a
        // checkerboard behind it.
        const bool png = name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
        const QImage picture = png ? LoadPngItem(store, name) : LoadBitmapItem(store, name);
        section.tiles.push_back({QStringLiteral("%1  %2x%3").arg(name).arg(picture.width()).arg(picture.height()),
                                 picture, png});
    }
    return section;
}

void DrawChecker(QPainter& p, const QRect& area) {
    p.save();
    // The squares are 6 pixels wide and may run past the area, as in a picture 49 wide, where the
    // ninth starts at 48; the clip cuts off the rest.
    p.setClipRect(area);
    for (int y = area.top(); y <= area.bottom(); y += kCheckerSquare)
        for (int x = area.left(); x <= area.right(); x += kCheckerSquare) {
            const bool dark = ((x - area.left()) / kCheckerSquare + (y - area.top()) / kCheckerSquare) % 2;
            p.fillRect(QRect(x, y, kCheckerSquare, kCheckerSquare), dark ? kCheckerDark : kCheckerLight);
        }
    p.restore();
}

// Places the tiles in rows, left to right; returns the height used. With a
// null painter it only measures.
int LayOut(QPainter* p, const Section& section, int top, const QFontMetrics& metrics) {
    int x = kMargin, y = top + kTitleHeight, rowHeight = 0;
    if (p) p->drawText(QPoint(kMargin, top + kTitleHeight - 10), section.title);
    for (const Tile& tile : section.tiles) {
        // A small picture with a long name takes the caption's width, so neighbouring captions do
        // not overlap.
        const int width = std::max(tile.picture.width(), metrics.horizontalAdvance(tile.caption));
        // The right limit is 1100 - 16 = 1084. After a tile 1018 wide, x is 16 + 1018 + 14 = 1048,
        // so one 49 wide would end at 1097 and wraps. The first test keeps an overwide tile from
        // leaving an empty row before it.
        if (x > kMargin && x + width > kSheetWidth - kMargin) {
            x = kMargin;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        if (p) {
            p->drawText(QPoint(x, y + kLabelHeight - 4), tile.caption);
            const QRect area(QPoint(x, y + kLabelHeight), tile.picture.size());
            if (tile.clear) DrawChecker(*p, area);
            p->drawImage(area.topLeft(), tile.picture);
        }
        x += width + kGap;
        rowHeight = std::max(rowHeight, kLabelHeight + tile.picture.height());
    }
    // The last row is still open here, so its height is added. A section without tiles takes 30 +
    // 0 + 14 = 44 pixels.
    return y + rowHeight + kGap - top;
}

}  // namespace

QImage DrawContactSheet() {
    const std::vector<Section> sections = {
        ReadStore(QStringLiteral("Main window store \"Dane\""), LoadMainWindowArt),
        ReadStore(QStringLiteral("Gallery window store \"Grafika\""), LoadGalleryWindowArt),
    };
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    const QFontMetrics metrics(font);

    int height = kMargin;
    for (const Section& s : sections) height += LayOut(nullptr, s, height, metrics);

    QImage sheet(kSheetWidth, height + kMargin, QImage::Format_RGB32);
    sheet.fill(kSheetBackground);
    QPainter p(&sheet);
    p.setFont(font);
    p.setPen(kInk);
    int top = kMargin;
    for (const Section& s : sections) top += LayOut(&p, s, top, metrics);
    return sheet;
}

}  // namespace tilora::art
