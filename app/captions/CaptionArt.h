#pragma once
// The main window's fixed texts as pictures: the banner title, the toolbar
// captions and the preview's caption. They are drawn with the window's fonts
// when the program is built (tilora-captiongen) and carried inside it in
// captions.store, so the window's first frame never waits for the system's
// font setup, which costs more than a whole bare Qt window.
#include <QImage>
#include <QString>

#include <vector>

namespace tilora::captions {

// The title "Tilora" on a see-through layer that lies over the banner at
// layout::kTitleLayerRect, outlined as every window's title is
// (PaintOutlinedTitle).
QImage DrawTitleLayer();

// A tool button's face: the blank face with the caption on it, a dark shadow
// one pixel right of and below the caption, which is light, or yellow when
// lit. Both are centred by the caption's measured size.
QImage DrawToolFace(const QImage& blankFace, const QString& caption, bool lit);

// The preview's caption "Podgląd" on the preview box's colour, centred at the
// top of layout::kThumbnailCaptionRect, with `scale` device pixels for each
// window pixel.
QImage DrawThumbnailCaption(int scale);

struct CaptionPicture {
    QString item;
    QImage picture;  // with an alpha channel only where it is a see-through layer
};

// Every picture the store carries, named as in MainWindowArtItems.h, drawn now; the faces on blankFace, the
// blank tool button. Throws TiloraError when a text does not fit the place it
// is drawn for.
std::vector<CaptionPicture> DrawAllCaptions(const QImage& blankFace);

}  // namespace tilora::captions
