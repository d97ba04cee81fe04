// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/ErrorHandler.h"

namespace tilora {

TiloraApplication::TiloraApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TiloraApplication::notify(QObject* receiver, QEvent* event) {
    // The error box opens only after the failed handler's stack has unwound; Qt then gets false,
    // as if the receiver had not handled the event.
    return DeliverShowingErrors([&] { return QApplication::notify(receiver, event); },
                                [](const QString& text) { ShowErrorBox(text); });
}

}  // namespace tilora
