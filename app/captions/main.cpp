// tilora-captiongen: draws the main window's fixed texts with the window's
// fonts and writes them as the store container that the program carries:
// see-through layers as PNG files, opaque pictures as plain 32-bit bitmaps,
// the form the program reads fastest.
//   tilora-captiongen <output file>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include "app/ArtItems.h"
#include "app/captions/CaptionArt.h"
#include "app/captions/Fonts.h"
#include "art/BuiltInStores.h"
#include "art/ItemImages.h"
#include "art/generator/ImageEncoders.h"
#include "art/generator/StorePacking.h"
#include "common/TiloraError.h"

namespace {

constexpr int kBitmapBits = 32;  // a pixel as the picture holds it: rows are copied whole

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: tilora-captiongen <output file>\n";
        return 2;
    }
    try {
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
        const QByteArray store = tilora::art::PackStore(items);
        QSaveFile file(args[1]);
        if (!file.open(QIODevice::WriteOnly) || file.write(store) != store.size() || !file.commit())
            throw tilora::TiloraError(QStringLiteral("Could not write %1").arg(args[1]));
    } catch (const tilora::TiloraError& e) {
        err << "tilora-captiongen: " << e.Text() << "\n";
        return 1;
    }
    return 0;
}
