// tilora-captiongen: draws the main window's fixed texts with the window's
// fonts and writes them as the store container that the program carries:
// see-through layers as PNG files, opaque pictures as plain 32-bit bitmaps,
// the form the program reads fastest.
//   tilora-captiongen <output file>
#include "app/captions/CaptionArt.h"
#include "app/MainWindowArtItems.h"
#include "art/BuiltInStores.h"
#include "art/generator/GeneratorMain.h"
#include "art/generator/ImageEncoders.h"
#include "art/generator/StorePacking.h"
#include "art/ItemImages.h"
#include "common/widgets/Fonts.h"

namespace {

constexpr int kBitmapBits = 32;  // a pixel as the picture holds it: rows are copied whole

std::vector<tilora::art::ArtItem> CaptionItems() {
    tilora::InstallFontSubstitutes();
    tilora::Store art;
    tilora::LoadMainWindowArt(art);
    std::vector<tilora::art::ArtItem> items;
    for (const auto& caption :
         tilora::captions::DrawAllCaptions(tilora::LoadBitmapItem(art, tilora::items::kBlankToolButton))) {
        const bool layer = caption.picture.hasAlphaChannel();
        items.push_back({caption.item, caption.item + (layer ? QStringLiteral(".png") : QStringLiteral(".bmp")),
                         tilora::CompressionLevel::None,
                         layer ? tilora::art::EncodePngRgba(caption.picture)
                               : tilora::art::EncodeBmp(caption.picture, kBitmapBits)});
    }
    return items;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tilora::art;
    return RunGenerator(argc, argv, QStringLiteral("tilora-captiongen <output file>"), 1,
                        [](const QStringList& args) { WriteFile(args[1], PackStore(CaptionItems())); });
}
