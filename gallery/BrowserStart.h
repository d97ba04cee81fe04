// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Whether the embedded browser can start in this program. Chromium, which
// runs inside the program, ends the whole program at once when it refuses to
// start, so the refusals that can be told beforehand are told here, before
// the browser is asked to start.
#include <QString>

namespace tilora {

// The text the child's parent is shown when the browser would refuse to
// start, or an empty text when it may start. Chromium's sandbox refuses the
// administrator's account (root) unless it is turned off (the environment's
// QTWEBENGINE_DISABLE_SANDBOX, or --no-sandbox among the browser's flags).
QString BrowserStartRefusal();

}  // namespace tilora
