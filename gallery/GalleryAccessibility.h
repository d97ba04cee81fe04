// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// What assistive technology (a screen reader) needs of the gallery window:
// the window itself as a window, and the page's links, which the embedded
// browser on Linux shows to it only when asked.
namespace tilora {

// Before the first browser page exists: the browser builds the page's
// accessible tree (its links named by their pictures) whenever assistive
// technology is active, and only then; the program's own environment may
// still say otherwise. Qt's accessibility reports windows of the QDialog
// kind as dialogs; the gallery window shows as a window.
void PrepareGalleryAccessibility();

}  // namespace tilora
