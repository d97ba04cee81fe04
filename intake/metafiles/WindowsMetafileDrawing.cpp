// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include <QtEndian>

#include "intake/IntakeLimits.h"
#include "intake/MetafileReader.h"
#include "intake/metafiles/MetafileDrawing.h"
#include "common/TiloraError.h"

// Last: libwmf's headers define short macros (U16, ...) that clash with Qt's.
#include <libwmf/api.h>
#include <libwmf/gd.h>
#include <libwmf/gd/gd.h>

#include <cstdlib>

namespace tilora {
namespace {

// Places in the "placeable" header that most .wmf files carry in front of
// the metafile: the picture's frame and its units per inch.
constexpr int kFrameOffset = 6;   // left, top, right, bottom as 16-bit values
constexpr int kUnitsPerInchOffset = 14;

constexpr unsigned long kPlayerOptions =
    WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;

template <typename T>
T ValueAt(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// A placeable header gives the picture's size (its frame, in units per
// inch): refuses one whose frame is empty or that has no units per inch.
void CheckPlaceableFrame(const QByteArray& bytes) {
    const qint16 left = ValueAt<qint16>(bytes, kFrameOffset);
    const qint16 top = ValueAt<qint16>(bytes, kFrameOffset + 2);
    const qint16 right = ValueAt<qint16>(bytes, kFrameOffset + 4);
    const qint16 bottom = ValueAt<qint16>(bytes, kFrameOffset + 6);
    if (ValueAt<quint16>(bytes, kUnitsPerInchOffset) == 0 || right <= left || bottom <= top) RefuseInvalidMetafile();
}

// libwmf hands the raster it drew into over to us and never frees it; its
// own gdImageDestroy is not exported. Everything it holds came from malloc.
void FreeRaster(void* raster) {
    auto* image = static_cast<gdImage*>(raster);
    if (!image) return;
    if (image->pixels) {
        for (int y = 0; y < image->sy; ++y) std::free(image->pixels[y]);
        std::free(image->pixels);
    }
    std::free(image->tpixels);
    std::free(image->_tpixels);
    std::free(image->polyInts);
    std::free(image->style);
    if (image->clip) {
        std::free(image->clip->list);
        std::free(image->clip);
    }
    std::free(image);
}

// Owns the player and the raster it drew into.
struct WmfPlayer {
    wmfAPI* api = nullptr;
    WmfPlayer() {
        wmfAPI_Options options{};
        options.function = wmf_gd_function;
        if (wmf_api_create(&api, kPlayerOptions, &options) != wmf_E_None) {
            api = nullptr;  // a failed create has released what it made
            throw TiloraError(QStringLiteral("Nie można uruchomić czytnika metaplików (czy są zainstalowane jego czcionki?)"));
        }
    }
    ~WmfPlayer() {
        if (!api) return;
        void* raster = WMF_GD_GetData(api)->gd_image;
        wmf_api_destroy(api);
        FreeRaster(raster);
    }
    WmfPlayer(const WmfPlayer&) = delete;
    WmfPlayer& operator=(const WmfPlayer&) = delete;
};

}  // namespace

QImage DrawWindowsMetafile(const QByteArray& bytes) {
    if (!LooksLikeWindowsMetafile(bytes)) RefuseInvalidMetafile();
    if (IsPlaceableWindowsMetafile(bytes)) CheckPlaceableFrame(bytes);

    QByteArray contents = bytes;  // libwmf reads from a buffer it may not own
    WmfPlayer player;
    if (wmf_mem_open(player.api, reinterpret_cast<unsigned char*>(contents.data()), long(contents.size())) !=
        wmf_E_None)
        RefuseInvalidMetafile();
    // The scan finds the drawing's extent in the player's own coordinates;
    // the picture's size comes from the placeable header when there is one.
    // The player maps that extent onto the whole page, as libwmf's own
    // tools do.
    wmfD_Rect drawn{};
    if (wmf_scan(player.api, 0, &drawn) != wmf_E_None) RefuseInvalidMetafile();
    unsigned int width = 0, height = 0;
    if (wmf_display_size(player.api, &width, &height, kMetafileDotsPerInch, kMetafileDotsPerInch) != wmf_E_None)
        RefuseInvalidMetafile();
    const QSize size = FitWithinPictureLimit(width, height);
    QImage page = NewPicture(size.width(), size.height(), QImage::Format_RGB32);

    wmf_gd_t* raster = WMF_GD_GetData(player.api);
    raster->type = wmf_gd_image;
    raster->bbox = drawn;
    raster->width = unsigned(size.width());
    raster->height = unsigned(size.height());
    if (wmf_play(player.api, 0, &drawn) != wmf_E_None || !raster->gd_image) RefuseInvalidMetafile();
    const int* pixels = wmf_gd_image_pixels(raster->gd_image);
    if (!pixels) RefuseInvalidMetafile();
    for (int y = 0; y < page.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < page.width(); ++x)  // the raster's own alpha bits are unused: all drawn opaque
            row[x] = 0xFF000000u | (quint32(*pixels++) & 0x00FFFFFFu);
    }
    return page;
}

}  // namespace tilora
