#pragma once
// Every place, size, colour and font size of the main window and its
// settings panel, in pixels. Font sizes are character heights in pixels
// (the designed point sizes at 96 dots per inch), so the window looks the
// same whatever the screen's resolution.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "intake/IntakeLimits.h"

namespace tilora::layout {

// The window.
inline constexpr QSize WindowSize{1018, 764};
inline constexpr QColor WindowColor{212, 3, 3};
inline constexpr int WindowTop = 2;
// Pixels of the banner artwork in exactly this colour are see-through and
// let mouse presses through to whatever lies behind the window.
inline constexpr QColor WindowKeyColor{221, 48, 134};
inline constexpr int DefaultFontPx = 11;  // Tahoma 8 pt

// Controls on the window, in creation order (later ones lie above earlier ones).
inline constexpr QRect TloRect{0, 0, 1018, 102};
inline constexpr QRect OtworzRect{231, 70, 102, 32};
inline constexpr QRect ZamknijRect{969, 0, 49, 50};
inline constexpr QRect PobierzRect{124, 70, 102, 32};
inline constexpr QRect DrukujRect{338, 70, 102, 32};
inline constexpr QRect TrudnoscRect{446, 70, 102, 32};
inline constexpr QRect MinimalizujRect{969, 51, 49, 50};
inline constexpr QRect LewoRect{0, 102, 53, 662};
inline constexpr QRect PkLogoRect{697, 30, 252, 72};
inline constexpr QRect PanelRect{52, 102, 966, 662};
inline constexpr QRect PanelPodgladRect{560, 102, 420, 310};
inline constexpr QRect ImgPodgladRect{1, 1, 418, 308};
inline constexpr QRect PanelTRect{558, 16, 102, 86};
inline constexpr QRect PodgladRect{2, 12, 98, 72};
inline constexpr QRect LabelPrvRect{0, 0, 102, 14};
inline constexpr QColor PreviewPanelColor{200, 22, 22};
inline constexpr int PreviewBevelWidth = 1;
inline constexpr QColor LabelPrvColor{242, 242, 242};
inline constexpr int LabelPrvFontPx = 11;  // Arial 8 pt

// The banner title, painted into the banner picture once.
inline constexpr int TitleFontPx = 43;  // Verdana 32 pt bold
inline constexpr QColor TitleOutlineColor{54, 54, 54};
inline constexpr QPoint TitleOutlineOffsets[] = {{119, 2}, {117, 0}, {117, 2}, {119, 0}};
inline constexpr QColor TitleColor{233, 233, 233};
inline constexpr QPoint TitlePosition{118, 1};

// Toolbar button faces.
inline constexpr int ToolCaptionFontPx = 13;  // Verdana 10 pt bold
inline constexpr QColor ToolShadowColor{14, 14, 14};
inline constexpr QColor ToolCaptionColor{244, 244, 244};
inline constexpr QColor ToolCaptionHoverColor{255, 238, 23};

// The difficulty settings panel, a child of the board.
inline constexpr QRect PanelTrudnoscRect{13, 18, 489, 373};  // its designed place; moved when opened
// Opening places it by the window's size, this far above the window's centre.
inline constexpr int PanelTrudnoscRaise = 100;
inline constexpr QRect ImgTrudnoscRect{0, 0, 489, 373};
inline constexpr QPoint ImgOTPos{257, 224};
inline constexpr QPoint ImgONPos{374, 224};
inline constexpr QPoint ImgP3Pos{257, 168};
inline constexpr QPoint ImgP2Pos{257, 108};
inline constexpr QPoint ImgP1Pos{257, 48};
inline constexpr QRect PkPowrotRect{16, 302, 217, 49};
inline constexpr QRect PkZatwierdzRect{257, 302, 217, 49};
inline constexpr QPoint TkLatwyPos{21, 61};
inline constexpr QPoint TkSredniPos{21, 116};
inline constexpr QPoint TkTrudnyPos{21, 180};
inline constexpr QRect TkObrocRect{21, 236, 184, 19};
inline constexpr QRect TkUstRect{16, 8, 465, 25};
inline constexpr QRect TkTakRect{192, 230, 56, 29};
inline constexpr QRect TkNieRect{310, 230, 56, 29};

inline constexpr int PkButtonFontPx = 21;  // Tahoma 16 pt bold
inline constexpr QColor PkButtonColor{255, 255, 255};
inline constexpr QColor PkButtonHoverColor{255, 160, 0};
inline constexpr int TkOptionFontPx = 16;  // Tahoma 12 pt bold
inline constexpr QColor TkOptionColor{255, 205, 155};
inline constexpr QColor TkUstColor{140, 70, 0};
inline constexpr int TkYesNoFontPx = 24;  // Tahoma 18 pt bold
inline constexpr QColor TkTakColor{255, 60, 60};
inline constexpr QColor TkNieColor{62, 255, 62};

// The picture a puzzle is cut from when the board has none to offer.
inline constexpr QSize BoardPictureSize{kBoardPictureWidth, kBoardPictureHeight};

}  // namespace tilora::layout
