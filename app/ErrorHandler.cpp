/*
 * Wraps Qt's own event delivery in DeliverShowingErrors; an event whose handler throws is reported
 * to Qt as not handled.
 */
#include "app/ErrorHandler.h"

namespace tilora {

TiloraApplication::TiloraApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TiloraApplication::notify(QObject* receiver, QEvent* event) {
    return DeliverShowingErrors([&] { return QApplication::notify(receiver, event); },
                                [](const QString& text) { ShowErrorBox(text); });
}

}  // namespace tilora
