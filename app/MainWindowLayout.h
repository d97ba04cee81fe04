// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Every place, size, colour and font size of the main window and its
// settings panel, in pixels. Font sizes are character heights in pixels
// (the designed point sizes at 96 dots per inch), so the window looks the
// same whatever the screen's resolution.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "common/widgets/FocusRing.h"

namespace tilora::layout {

// The window.
inline constexpr QSize kWindowSize{1018, 764};
inline constexpr QColor kWindowColour{212, 3, 3};
inline constexpr int kWindowTop = 2;
// Pixels of the banner artwork in exactly this colour are see-through and
// let mouse presses through to whatever lies behind the window.
inline constexpr QColor kWindowKeyColour{221, 48, 134};
inline constexpr int kDefaultFontPx = 11;  // Tahoma 8 pt

// Controls on the window, in creation order (later ones lie above earlier ones).
inline constexpr QRect kBannerRect{0, 0, 1018, 102};
inline constexpr QSize kToolButtonSize{102, 32};
inline constexpr QRect kOpenButtonRect{{231, 70}, kToolButtonSize};
inline constexpr QRect kGalleryButtonRect{{124, 70}, kToolButtonSize};
inline constexpr QRect kPrintButtonRect{{338, 70}, kToolButtonSize};
inline constexpr QRect kLevelButtonRect{{446, 70}, kToolButtonSize};
inline constexpr QRect kCloseButtonRect{969, 0, 49, 50};
inline constexpr QRect kMinimiseButtonRect{969, 51, 49, 50};
inline constexpr QRect kSideStripRect{0, 102, 53, 662};
inline constexpr QRect kLogoRect{697, 30, 252, 72};
inline constexpr QRect kBoardRect{52, 102, 966, 662};
inline constexpr QRect kEnlargedPreviewBoxRect{560, 102, 420, 310};
inline constexpr QRect kEnlargedPreviewRect{1, 1, 418, 308};
inline constexpr QRect kThumbnailBoxRect{558, 16, 102, 86};
inline constexpr QRect kThumbnailRect{2, 12, 98, 72};
inline constexpr QRect kThumbnailCaptionRect{0, 0, 102, 14};
inline constexpr QColor kPreviewBoxColour{200, 22, 22};
inline constexpr int kPreviewBevelWidth = 1;
inline constexpr QColor kThumbnailCaptionColour{242, 242, 242};
inline constexpr int kThumbnailCaptionFontPx = 11;  // Arial 8 pt

// The ring round the control that has the keyboard focus: the banner's dark
// outline outside, the toolbar's lit yellow inside, so that one of them
// stands out on the red skin, the pictures and the settings panel alike.
inline constexpr FocusRing kFocusRing{QColor(20, 20, 20), QColor(255, 238, 23), 2};

// The banner title, painted into the banner picture once, from a layer that
// covers kTitleLayerRect of the banner.
inline constexpr QRect kTitleLayerRect{112, 0, 200, 60};
inline constexpr int kTitleFontPx = 43;  // Verdana 32 pt bold
inline constexpr QColor kTitleOutlineColour{54, 54, 54};
inline constexpr QPoint kTitleOutlineOffsets[] = {{119, 2}, {117, 0}, {117, 2}, {119, 0}};
inline constexpr QColor kTitleColour{233, 233, 233};
inline constexpr QPoint kTitlePosition{118, 1};

// Toolbar button faces.
inline constexpr int kToolCaptionFontPx = 13;  // Verdana 10 pt bold
inline constexpr QColor kToolShadowColour{14, 14, 14};
inline constexpr QColor kToolCaptionColour{244, 244, 244};
inline constexpr QColor kToolCaptionHoverColour{255, 238, 23};

// The difficulty settings panel, a child of the board.
inline constexpr QRect kSettingsPanelRect{13, 18, 489, 373};  // its designed place; moved when opened
// Opening places it by the window's size, this far above the window's centre.
inline constexpr int kSettingsPanelRaise = 100;
inline constexpr QRect kSettingsBackgroundRect{0, 0, 489, 373};
inline constexpr QPoint kTurnYesMarkPos{257, 224};
inline constexpr QPoint kTurnNoMarkPos{374, 224};
inline constexpr QPoint kHardMarkPos{257, 168};
inline constexpr QPoint kMediumMarkPos{257, 108};
inline constexpr QPoint kEasyMarkPos{257, 48};
inline constexpr QRect kBackButtonRect{16, 302, 217, 49};
inline constexpr QRect kConfirmButtonRect{257, 302, 217, 49};
inline constexpr QPoint kEasyLabelPos{21, 61};
inline constexpr QPoint kMediumLabelPos{21, 116};
inline constexpr QPoint kHardLabelPos{21, 180};
inline constexpr QRect kTurnLabelRect{21, 236, 184, 19};
inline constexpr QRect kSettingsTitleRect{16, 8, 465, 25};
inline constexpr QRect kYesLabelRect{192, 230, 56, 29};
inline constexpr QRect kNoLabelRect{310, 230, 56, 29};

inline constexpr int kTextButtonFontPx = 21;  // Tahoma 16 pt bold
inline constexpr QColor kTextButtonColour{255, 255, 255};
inline constexpr QColor kTextButtonHoverColour{255, 160, 0};
inline constexpr int kOptionFontPx = 16;  // Tahoma 12 pt bold
inline constexpr QColor kOptionColour{255, 205, 155};
inline constexpr QColor kSettingsTitleColour{140, 70, 0};
inline constexpr int kYesNoFontPx = 24;  // Tahoma 18 pt bold
inline constexpr QColor kYesColour{255, 60, 60};
inline constexpr QColor kNoColour{62, 255, 62};

}  // namespace tilora::layout
