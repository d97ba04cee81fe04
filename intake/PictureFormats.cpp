// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/PictureFormats.h"

#include <algorithm>
#include <vector>

#include "intake/BitmapReader.h"
#include "intake/JpegDecoder.h"
#include "intake/MetafileReader.h"
#include "intake/QtPictureReader.h"

namespace tilora {
namespace {

using L1 = QLatin1StringView;

// A new format is one entry here (see docs/architecture.md).
constinit const PictureFormat kFormats[] = {
    {L1("BMP"), {L1("bmp")}, &kBitmapReader, L1("image/bmp"), 2, L1("picture_bmp")},
    {L1("JPEG"), {L1("jpg"), L1("jpeg")}, &kJpegReader, L1("image/jpeg"), 3, L1("picture_jpg")},
    {L1("PNG"), {L1("png")}, &kPngReader, L1("image/png"), 1, L1("picture_png")},
    {L1("GIF"), {L1("gif")}, &kGifReader, L1("image/gif"), 4, L1("picture_gif")},
    {L1("ICO"), {L1("ico")}, &kIconReader, {}, 0, L1("picture_ico")},
    {L1("EMF"), {L1("emf")}, &kEnhancedMetafileReader, {}, 0, L1("picture_emf")},
    {L1("WMF"), {L1("wmf")}, &kWindowsMetafileReader, {}, 0, L1("picture_wmf")},
};

}  // namespace

std::span<const PictureFormat> PictureFormats() { return kFormats; }

// The list is built on the first call and then kept, because the returned span points into it and
// must outlive the call.
std::span<const PastedType> PastedTypes() {
    static const std::vector<PastedType> types = [] {
        std::vector<const PictureFormat*> pasted;
        // Formats without a clipboard type drop out here, so their rank of 0 never competes with
        // PNG's 1.
        for (const PictureFormat& format : kFormats)
            if (!format.clipboardType.isEmpty()) pasted.push_back(&format);
        // Ranks put the table's BMP, JPEG, PNG, GIF into the order PNG, BMP, JPEG, GIF. Equal
        // ranks would keep their table order.
        std::stable_sort(pasted.begin(), pasted.end(),
                         [](const PictureFormat* a, const PictureFormat* b) { return a->pasteRank < b->pasteRank; });
        std::vector<PastedType> list;
        // Only the first extension is passed on, "jpg" for JPEG, so a format with a clipboard type
        // must fill that place.
        for (const PictureFormat* format : pasted) list.push_back({format->clipboardType, format->extensions[0]});
        return list;
    }();
    return types;
}

}  // namespace tilora
