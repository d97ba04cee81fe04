// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The embedded browser's engine is loaded with the gallery module, after the
// application object, and sets up the shared graphics context only then: the
// program does not ask for it at start, which would load the whole graphics
// stack at every start. Qt notes on the console that this set-up comes late
// and may stop working in a later Qt; with Debian's Qt it works, and the
// gallery module's own test holds it working (GalleryModuleOpening). Those
// notes, and only those, are kept from the user's console from the first
// call on; every other message passes to the handler that was there before.

namespace tilora {

void KeepBrowserSetUpNotesFromTheConsole();

}  // namespace tilora
