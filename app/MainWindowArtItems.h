#pragma once
// The names of the artwork items that the main window and its settings panel
// show: those of the main artwork store, which are the store's own names and
// stay as they are, and those of captions.store, the window's fixed texts
// drawn when the program is built (app/captions/).
#include <QString>

namespace tilora::items {

inline const QString kBanner = QStringLiteral("tlo");
inline const QString kSideStrip = QStringLiteral("tlo2");
inline const QString kLogo = QStringLiteral("logo.png");
inline const QString kBlankToolButton = QStringLiteral("btn.bmp");
inline const QString kCloseButton = QStringLiteral("zamknij0.bmp");
inline const QString kCloseButtonLit = QStringLiteral("zamknij1.bmp");
inline const QString kMinimiseButton = QStringLiteral("minimalizuj0.bmp");
inline const QString kMinimiseButtonLit = QStringLiteral("minimalizuj1.bmp");
inline const QString kSettingsBackground = QStringLiteral("oknotrudnosci");
inline const QString kTicked = QStringLiteral("tak.bmp");
inline const QString kUnticked = QStringLiteral("nie.bmp");

// captions.store: the banner's title layer.
inline const QString kTitleLayer = QStringLiteral("title");
// A toolbar button's faces, with its caption plain and lit.
struct ToolFaces {
    QString plain, lit;
};
inline const ToolFaces kGalleryFaces{QStringLiteral("Pobierz"), QStringLiteral("Pobierz lit")};
inline const ToolFaces kOpenFaces{QStringLiteral("Otwórz"), QStringLiteral("Otwórz lit")};
inline const ToolFaces kPrintFaces{QStringLiteral("Drukuj"), QStringLiteral("Drukuj lit")};
inline const ToolFaces kLevelFaces{QStringLiteral("Trudność"), QStringLiteral("Trudność lit")};
// The preview's caption at each scale it is carried at (device pixels for
// each window pixel): sharp on ordinary screens and on screens of twice the
// density.
inline const struct {
    int scale;
    QString name;
} kThumbnailCaptions[] = {{1, QStringLiteral("preview x1")}, {2, QStringLiteral("preview x2")}};

}  // namespace tilora::items
