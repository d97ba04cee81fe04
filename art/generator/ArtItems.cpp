// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "art/generator/ArtItems.h"

#include <QDir>

#include "art/generator/ArtConstants.h"
#include "art/generator/ImageEncoders.h"
#include "art/generator/JointMaskItems.h"
#include "art/generator/KeyColour.h"
#include "art/generator/SvgRendering.h"
#include "common/TiloraError.h"

namespace tilora::art {
namespace {

constexpr int kBitmapDepth = 32;
constexpr int kTickBoxDepth = 24;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kTickBoxMatte = 0xFFD38600;  // the settings panel's orange

using C = CompressionLevel;

class Drawings {
public:
    explicit Drawings(const QString& dir) : m_dir(dir) {}
    QString operator()(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private:
    QDir m_dir;
};

// A window button cut out of its banner, and its lit twin: the lit face drawn
// over the same spot of the banner as it was before any button was put on it.
struct ButtonPair {
    QImage normal;
    QImage lit;
};

ButtonPair CutButton(const QImage& banner, const QImage& bareBanner, QPoint at, QSize size, const QString& litFace) {
    const QRect area(at, size);
    ButtonPair pair{banner.copy(area), bareBanner.copy(area)};
    OverlaySvg(pair.lit, litFace, QPoint(0, 0), size);
    ScrubKeyColour(pair.lit);
    return pair;
}

// The banner's hole: where the element "hole" covers the picture drawn at
// one device pixel a logical pixel, checked to lie inside the area the window
// expects it in. A finer set takes that same hole, each pixel a block of
// scale x scale: the window's see-through mask is cut in logical pixels, so
// every set must hold the key exactly there and nowhere else.
QImage BannerHole(const QString& drawing, int scale) {
    const QImage hole = RenderElementCoverage(drawing, kBannerSize, QString::fromLatin1(kHoleElementId));
    bool any = false;
    for (int y = 0; y < hole.height(); ++y) {
        for (int x = 0; x < hole.width(); ++x) {
            if (!hole.pixelIndex(x, y)) continue;
            if (!kBannerHoleArea.contains(x, y))
                throw TiloraError(QStringLiteral("The banner's hole reaches outside its area at %1,%2").arg(x).arg(y));
            any = true;
        }
    }
    if (!any) throw TiloraError(QStringLiteral("The banner has no see-through hole"));
    if (scale == 1) return hole;
    QImage blocks(hole.size() * scale, QImage::Format_Mono);
    blocks.fill(0);
    for (int y = 0; y < blocks.height(); ++y)
        for (int x = 0; x < blocks.width(); ++x)
            if (hole.pixelIndex(x / scale, y / scale)) blocks.setPixel(x, y, 1);
    return blocks;
}

QImage Opaque(const QString& drawing, QSize size) {
    QImage picture = RenderSvg(drawing, size, Qt::black);
    ScrubKeyColour(picture);
    return picture;
}

QImage Clear(const QString& drawing, QSize size) {
    QImage picture = RenderSvg(drawing, size);
    ScrubKeyColour(picture);
    return picture;
}

ArtItem Bmp(const char* name, const char* fileName, C compression, const QImage& picture, int depth = kBitmapDepth) {
    return {QString::fromLatin1(name), QString::fromLatin1(fileName), compression, EncodeBmp(picture, depth)};
}

ArtItem Png(const QString& name, const QString& fileName, C compression, const QImage& picture) {
    return {name, fileName, compression, EncodePngRgba(picture)};
}

// The tick boxes lie on white, their transparent colour (the window reads it
// from the bottom-left pixel). They are drawn over the settings panel's orange
// and that orange is then made white, so that the soft edges blend into the
// panel they are shown on instead of leaving a pale fringe.
QImage TickBox(const Drawings& svg, bool ticked, int scale) {
    QImage box = RenderSvg(svg("tickbox.svg"), kTickBoxSize * scale, QColor::fromRgb(kTickBoxMatte));
    if (ticked) OverlaySvg(box, svg("tick.svg"), QPoint(0, 0), kTickBoxSize * scale);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if (box.pixel(x, y) == kTickBoxMatte) box.setPixel(x, y, kWhite);
    ScrubKeyColour(box);
    if (box.pixel(0, box.height() - 1) != kWhite)
        throw TiloraError(QStringLiteral("A tick box must keep a white bottom-left pixel"));
    return box;
}

// The side masks of the two larger levels are kept compressed, the rest as they are.
C MaskCompression(const QString& name) {
    const bool compressed = name.startsWith(QLatin1String("lb")) || name.startsWith(QLatin1String("sb"));
    return compressed ? C::Default : C::None;
}

// Every size and place of a set is the 1x one times its scale. Only the 1x
// set carries the joint masks: the set of a window's own look is what the
// finer sets repeat.
std::vector<ArtItem> MainWindowArtItems(const Drawings& svg, int scale) {
    const QString bannerDrawing = svg("tlo.svg");
    const QImage bareBanner = Opaque(bannerDrawing, kBannerSize * scale);
    QImage banner = bareBanner;
    OverlaySvg(banner, svg("close.svg"), kCloseButtonAt * scale, kWindowButtonSize * scale);
    OverlaySvg(banner, svg("minimise.svg"), kMinimiseButtonAt * scale, kWindowButtonSize * scale);
    const QImage hole = BannerHole(bannerDrawing, scale);
    FillKeyHole(banner, hole);
    ScrubKeyColour(banner, hole);

    const ButtonPair close = CutButton(banner, bareBanner, kCloseButtonAt * scale, kWindowButtonSize * scale,
                                       svg("close-lit.svg"));
    const ButtonPair minimise = CutButton(banner, bareBanner, kMinimiseButtonAt * scale, kWindowButtonSize * scale,
                                          svg("minimise-lit.svg"));

    std::vector<ArtItem> items = {
        Bmp("tlo", "t.bmp", C::Max, banner),
        Bmp("minimalizuj0.bmp", "m.bmp", C::Max, minimise.normal),
        Bmp("minimalizuj1.bmp", "m2.bmp", C::Max, minimise.lit),
        Bmp("zamknij0.bmp", "x1.bmp", C::Max, close.normal),
        Bmp("zamknij1.bmp", "x2.bmp", C::Max, close.lit),
        Bmp("oknotrudnosci", "okno.bmp", C::Max, Opaque(svg("oknotrudnosci.svg"), kSettingsPanelSize * scale)),
        Bmp("nie.bmp", "oknoon.bmp", C::Max, TickBox(svg, false, scale), kTickBoxDepth),
        Bmp("tak.bmp", "okon.bmp", C::Max, TickBox(svg, true, scale), kTickBoxDepth),
    };
    if (scale == 1)
        for (const JointMaskItem& mask : MakeAllJointMaskItems())
            items.push_back(Png(mask.name, mask.name, MaskCompression(mask.name), mask.image));
    items.push_back(Bmp("tlo2", "l.bmp", C::Max, Opaque(svg("tlo2.svg"), kStripSize * scale)));
    items.push_back(Png(QStringLiteral("logo.png"), QStringLiteral("logopl1.png"), C::None,
                        Clear(svg("logo.svg"), kMainLogoSize * scale)));
    items.push_back(Bmp("btn.bmp", "btn.bmp", C::Max, Opaque(svg("btn.svg"), kToolButtonSize * scale)));
    return items;
}

std::vector<ArtItem> GalleryWindowArtItems(const Drawings& svg, int scale) {
    const QImage bareBanner = Opaque(svg("gora.svg"), kGalleryBannerSize * scale);
    QImage banner = bareBanner;
    OverlaySvg(banner, svg("close.svg"), kGalleryCloseButtonAt * scale, kGalleryButtonSize * scale);
    ScrubKeyColour(banner);
    const ButtonPair close = CutButton(banner, bareBanner, kGalleryCloseButtonAt * scale, kGalleryButtonSize * scale,
                                       svg("close-lit.svg"));
    return {
        Bmp("zamknij0.bmp", "zam0.bmp", C::Default, close.normal),
        Bmp("zamknij1.bmp", "zam1.bmp", C::Default, close.lit),
        Bmp("gora.bmp", "tp.bmp", C::Default, banner),
        Png(QStringLiteral("logo.png"), QStringLiteral("logopl2.png"), C::None,
            Clear(svg("logo.svg"), kGalleryLogoSize * scale)),
    };
}

}  // namespace

BuiltInArt BuildArt(const QString& svgDir, int scale) {
    const Drawings svg(svgDir);
    return {MainWindowArtItems(svg, scale), GalleryWindowArtItems(svg, scale)};
}

}  // namespace tilora::art
