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

// The banner's hole: where the element "hole" covers the picture, checked to
// lie inside the area the window expects it in.
QImage BannerHole(const QString& drawing) {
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
    return hole;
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
QImage TickBox(const Drawings& svg, bool ticked) {
    QImage box = RenderSvg(svg("tickbox.svg"), kTickBoxSize, QColor::fromRgb(kTickBoxMatte));
    if (ticked) OverlaySvg(box, svg("tick.svg"), QPoint(0, 0), kTickBoxSize);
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

std::vector<ArtItem> MainWindowArtItems(const Drawings& svg) {
    const QString bannerDrawing = svg("tlo.svg");
    const QImage bareBanner = Opaque(bannerDrawing, kBannerSize);
    QImage banner = bareBanner;
    OverlaySvg(banner, svg("close.svg"), kCloseButtonAt, kWindowButtonSize);
    OverlaySvg(banner, svg("minimise.svg"), kMinimiseButtonAt, kWindowButtonSize);
    const QImage hole = BannerHole(bannerDrawing);
    FillKeyHole(banner, hole);
    ScrubKeyColour(banner, hole);

    const ButtonPair close = CutButton(banner, bareBanner, kCloseButtonAt, kWindowButtonSize, svg("close-lit.svg"));
    const ButtonPair minimise =
        CutButton(banner, bareBanner, kMinimiseButtonAt, kWindowButtonSize, svg("minimise-lit.svg"));

    std::vector<ArtItem> items = {
        Bmp("tlo", "t.bmp", C::Max, banner),
        Bmp("minimalizuj0.bmp", "m.bmp", C::Max, minimise.normal),
        Bmp("minimalizuj1.bmp", "m2.bmp", C::Max, minimise.lit),
        Bmp("zamknij0.bmp", "x1.bmp", C::Max, close.normal),
        Bmp("zamknij1.bmp", "x2.bmp", C::Max, close.lit),
        Bmp("oknotrudnosci", "okno.bmp", C::Max, Opaque(svg("oknotrudnosci.svg"), kSettingsPanelSize)),
        Bmp("nie.bmp", "oknoon.bmp", C::Max, TickBox(svg, false), kTickBoxDepth),
        Bmp("tak.bmp", "okon.bmp", C::Max, TickBox(svg, true), kTickBoxDepth),
    };
    for (const JointMaskItem& mask : MakeAllJointMaskItems()) items.push_back(Png(mask.name, mask.name, MaskCompression(mask.name), mask.image));
    items.push_back(Bmp("tlo2", "l.bmp", C::Max, Opaque(svg("tlo2.svg"), kStripSize)));
    items.push_back(Png(QStringLiteral("logo.png"), QStringLiteral("logopl1.png"), C::None,
                        Clear(svg("logo.svg"), kMainLogoSize)));
    items.push_back(Bmp("btn.bmp", "btn.bmp", C::Max, Opaque(svg("btn.svg"), kToolButtonSize)));
    return items;
}

std::vector<ArtItem> GalleryWindowArtItems(const Drawings& svg) {
    const QImage bareBanner = Opaque(svg("gora.svg"), kGalleryBannerSize);
    QImage banner = bareBanner;
    OverlaySvg(banner, svg("close.svg"), kGalleryCloseButtonAt, kGalleryButtonSize);
    ScrubKeyColour(banner);
    const ButtonPair close =
        CutButton(banner, bareBanner, kGalleryCloseButtonAt, kGalleryButtonSize, svg("close-lit.svg"));
    return {
        Bmp("zamknij0.bmp", "zam0.bmp", C::Default, close.normal),
        Bmp("zamknij1.bmp", "zam1.bmp", C::Default, close.lit),
        Bmp("gora.bmp", "tp.bmp", C::Default, banner),
        Png(QStringLiteral("logo.png"), QStringLiteral("logopl2.png"), C::None,
            Clear(svg("logo.svg"), kGalleryLogoSize)),
    };
}

}  // namespace

BuiltInArt BuildArt(const QString& svgDir) {
    const Drawings svg(svgDir);
    return {MainWindowArtItems(svg), GalleryWindowArtItems(svg)};
}

}  // namespace tilora::art
