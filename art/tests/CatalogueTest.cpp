// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The catalogue of both built-in stores: every item's name, place, file name,
// compression, recorded size and the exact layout of its file.
#include <gtest/gtest.h>

#include <QtEndian>

#include "art/BuiltInStores.h"
#include "art/ItemImages.h"
#include "art/tests/ArtTestSupport.h"

namespace tilora {
namespace {

using C = CompressionLevel;

// Checks the built-in stores against tables written out by hand. The tables are expanded into one
// flat list a store, in store order, and each item is then compared with the entry at its own
// index, first its recorded fields, then its file's header bytes, then its decoded size. An item
// added, removed or moved in a store therefore needs the same change in the tables. The remaining
// tests cover lookup by name, the tick boxes' corner colour and the errors for bad items.
enum class Format { Bmp32, Bmp24, Png };

struct Entry {
    const char* name;
    const char* fileName;
    C compression;
    Format format;
    int width;
    int height;
};

// Pictures of the main store before and after the joint masks.
const Entry kMainWindowHead[] = {
    {"tlo", "t.bmp", C::Max, Format::Bmp32, 1018, 102},
    {"minimalizuj0.bmp", "m.bmp", C::Max, Format::Bmp32, 49, 50},
    {"minimalizuj1.bmp", "m2.bmp", C::Max, Format::Bmp32, 49, 50},
    {"zamknij0.bmp", "x1.bmp", C::Max, Format::Bmp32, 49, 50},
    {"zamknij1.bmp", "x2.bmp", C::Max, Format::Bmp32, 49, 50},
    {"oknotrudnosci", "okno.bmp", C::Max, Format::Bmp32, 489, 373},
    {"nie.bmp", "oknoon.bmp", C::Max, Format::Bmp24, 40, 40},
    {"tak.bmp", "okon.bmp", C::Max, Format::Bmp24, 40, 40},
};
// These follow the joint masks in the store, so they stand apart from the head: 8 head items, 36
// masks and 3 here make 47.
const Entry kMainWindowTail[] = {
    {"tlo2", "l.bmp", C::Max, Format::Bmp32, 53, 662},
    {"logo.png", "logopl1.png", C::None, Format::Png, 252, 72},
    {"btn.bmp", "btn.bmp", C::Max, Format::Bmp32, 102, 32},
};
const Entry kGalleryWindow[] = {
    {"zamknij0.bmp", "zam0.bmp", C::Default, Format::Bmp32, 48, 48},
    {"zamknij1.bmp", "zam1.bmp", C::Default, Format::Bmp32, 48, 48},
    {"gora.bmp", "tp.bmp", C::Default, Format::Bmp32, 644, 49},
    {"logo.png", "logopl2.png", C::None, Format::Png, 151, 43},
};

struct MaskGroup {
    const char* prefixKind;
    int width;
    int height;
    C compression;
};
// The order of the groups is part of the check, since the masks are expected in the store group by
// group. Each row stands for six items that share a size and compression.
const MaskGroup kMaskGroups[] = {
    {"lb", 20, 144, C::Default}, {"ld", 188, 20, C::None}, {"sb", 20, 82, C::Default},
    {"sd", 104, 20, C::None},    {"tb", 20, 51, C::None},  {"td", 62, 20, C::None},
};

// Holds its names as QString because the mask names are put together at run time, while the tables
// above can point at literals.
struct Expected {
    QString name, fileName;
    C compression;
    Format format;
    int width, height;
};

std::vector<Expected> MainWindowCatalogue() {
    std::vector<Expected> all;
    auto add = [&](const Entry& e) {
        all.push_back({e.name, e.fileName, e.compression, e.format, e.width, e.height});
    };
    for (const Entry& e : kMainWindowHead) add(e);
    for (const MaskGroup& g : kMaskGroups)
        for (int variant = 1; variant <= 3; ++variant)
            for (int side = 0; side <= 1; ++side) {
                // Variant runs outside side, so the first group gives lb10.png, lb11.png, lb20.png
                // and so on up to lb31.png. The file name is the same as the item name for masks.
                const QString name = QStringLiteral("%1%2%3.png").arg(g.prefixKind).arg(variant).arg(side);
                all.push_back({name, name, g.compression, Format::Png, g.width, g.height});
            }
    for (const Entry& e : kMainWindowTail) add(e);
    return all;
}

std::vector<Expected> GalleryWindowCatalogue() {
    std::vector<Expected> all;
    for (const Entry& e : kGalleryWindow) all.push_back({e.name, e.fileName, e.compression, e.format, e.width, e.height});
    return all;
}

quint32 U32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 U16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 Be32(const QByteArray& b, int at) { return qFromBigEndian<quint32>(b.constData() + at); }

void ExpectBmpLayout(const QByteArray& file, const Expected& e) {
    const int bits = e.format == Format::Bmp24 ? 24 : 32;
    // 54 is the 14-byte file header and the 40-byte info header. Rows carry no padding here: a
    // 24-bit tick box has rows of 40 * 3 = 120 bytes, already a multiple of 4, and so a length of
    // 54 + 4800 = 4854.
    const qsizetype length = 54 + qsizetype(e.width) * e.height * bits / 8;
    // Fatal, because the reads below use fixed offsets and would run past the end of a short file.
    ASSERT_EQ(file.size(), length) << qPrintable(e.name);
    EXPECT_EQ(file.left(2), QByteArray("BM"));
    EXPECT_EQ(U32(file, 2), quint32(length));
    EXPECT_EQ(U32(file, 10), 54u);
    EXPECT_EQ(U32(file, 14), 40u);
    EXPECT_EQ(qint32(U32(file, 18)), e.width);
    EXPECT_EQ(qint32(U32(file, 22)), e.height) << "positive height: rows bottom-up";
    EXPECT_EQ(U16(file, 26), 1u);
    EXPECT_EQ(U16(file, 28), bits);
    EXPECT_EQ(U32(file, 30), 0u) << "no compression";
    EXPECT_EQ(U32(file, 46), 0u) << "no colour table";
}

void ExpectPngLayout(const QByteArray& file, const Expected& e) {
    // The signature takes 8 bytes and the IHDR chunk 25 (length, type, 13 bytes of data and
    // checksum), which makes 33. The test must stop here for a shorter file, as offsets up to 28
    // are read below.
    ASSERT_GT(file.size(), 33) << qPrintable(e.name);
    EXPECT_EQ(file.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(file.mid(12, 4), QByteArray("IHDR"));
    // PNG stores its numbers big-endian, unlike BMP, hence the separate reader.
    EXPECT_EQ(Be32(file, 16), quint32(e.width));
    EXPECT_EQ(Be32(file, 20), quint32(e.height));
    EXPECT_EQ(file[24], 8) << "8 bits per channel";
    EXPECT_EQ(file[25], 6) << "colour type 6: RGBA";
    EXPECT_EQ(file[28], 0) << "not interlaced";
}

void ExpectCatalogue(void (*load)(Store&), const std::vector<Expected>& catalogue) {
    Store store;  // fresh: reading an item decodes it in place
    load(store);
    // Fatal, so that the loop does not ask the store for an item it lacks.
    ASSERT_EQ(store.StoredItems().Count(), int(catalogue.size()));
    for (int i = 0; i < int(catalogue.size()); ++i) {
        const Expected& e = catalogue[size_t(i)];
        StoreItem* item = store.ItemAt(i);
        SCOPED_TRACE(qPrintable(e.name));
        EXPECT_EQ(item->Name(), e.name);
        EXPECT_EQ(item->FileName(), e.fileName);
        EXPECT_EQ(item->Compression(), e.compression);
        EXPECT_EQ(item->Tag(), 0);
        const QByteArray file = item->GetItemStream().data();
        // The recorded size is that of the plain file, also for items stored compressed.
        EXPECT_EQ(item->FileSize(), file.size());
        if (e.format == Format::Png) {
            // A fatal failure in the layout helper returns only from that helper, so the decoding
            // check below and the remaining items still run.
            ExpectPngLayout(file, e);
            EXPECT_EQ(LoadPngItem(store, e.name).size(), QSize(e.width, e.height));
        } else {
            ExpectBmpLayout(file, e);
            EXPECT_EQ(LoadBitmapItem(store, e.name).size(), QSize(e.width, e.height));
        }
    }
}

TEST(BuiltInStores, MainStoreHoldsTheCatalogueInOrder) { ExpectCatalogue(LoadMainWindowArt, MainWindowCatalogue()); }

TEST(BuiltInStores, GalleryStoreHoldsTheCatalogueInOrder) { ExpectCatalogue(LoadGalleryWindowArt, GalleryWindowCatalogue()); }

TEST(BuiltInStores, EveryNameIsFoundIgnoringCase) {
    const std::pair<Store*, std::vector<Expected>> stores[] = {{&testkit::MainWindowArt(), MainWindowCatalogue()},
                                                              {&testkit::GalleryWindowArt(), GalleryWindowCatalogue()}};
    for (const auto& [store, catalogue] : stores) {
        for (const Expected& e : catalogue) {
            ASSERT_NE(store->FindItem(e.name), nullptr) << qPrintable(e.name);
            // Compares the pointers, so the upper-case name must lead to the same item and not
            // merely to some item.
            EXPECT_EQ(store->FindItem(e.name.toUpper()), store->FindItem(e.name)) << qPrintable(e.name);
        }
    }
    // Asks for upper case and gets back the stored spelling, which shows that lookup leaves the
    // name as it is. The gallery store has no such item, so its lookup gives null.
    ASSERT_NE(testkit::MainWindowArt().FindItem(QStringLiteral("TLO")), nullptr);
    EXPECT_EQ(testkit::MainWindowArt().FindItem(QStringLiteral("TLO"))->Name(), QStringLiteral("tlo"));
    EXPECT_EQ(testkit::GalleryWindowArt().FindItem(QStringLiteral("tlo")), nullptr);
}

TEST(BuiltInStores, TickBoxesHaveWhiteBottomLeftPixel) {
    for (const char* name : {"tak.bmp", "nie.bmp"}) {
        const QImage box = LoadBitmapItem(testkit::MainWindowArt(), QString::fromLatin1(name));
        // Rows count from the top in QImage, so height - 1 is the bottom one. The keyed pictures
        // are expected to turn clear where this corner's colour was.
        EXPECT_EQ(box.pixel(0, box.height() - 1), qRgb(255, 255, 255)) << name;
    }
}

TEST(ItemImages, MissingOrUnreadableItemIsAClearError) {
    Store store;
    // The store is still empty, so this is the missing item; the cases below have an item whose
    // bytes are no picture.
    EXPECT_THROW(LoadBitmapItem(store, QStringLiteral("tlo")), TiloraError);
    StoreItem& broken = store.StoredItems().Add();
    broken.SetName(QStringLiteral("broken.png"));
    // The buffer works on this array through a pointer, so the array must outlive it.
    QByteArray junk("not a picture");
    QBuffer source(&junk);
    source.open(QIODevice::ReadOnly);
    broken.LoadFromStream(&source);
    EXPECT_THROW(LoadPngItem(store, QStringLiteral("broken.png")), TiloraError);
    // The bitmap loader must refuse the junk as well, although the name ends in .png.
    EXPECT_THROW(LoadBitmapItem(store, QStringLiteral("broken.png")), TiloraError);
}

}  // namespace
}  // namespace tilora
