// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The last safety net: an error that escapes an event handler unforeseen is
// caught where Qt delivers events and shown in the error box, and the program
// carries on. Handlers that can fail catch their own errors first.
#include <QApplication>
#include <QString>

#include <exception>

#include "common/TiloraError.h"
#include "common/widgets/ErrorBox.h"

namespace tilora {

// Runs deliver() and returns its result. An error escaping it is handed to
// show as the text the user reads, and false is returned: the program goes on.
template <typename Deliver, typename Show>
bool DeliverShowingErrors(Deliver&& deliver, Show&& show) {
    try {
        return deliver();
    } catch (const TiloraError& error) {
        show(error.Text());
    } catch (const std::exception& error) {
        show(QString::fromUtf8(error.what()));
    }
    return false;
}

// Runs the action; an error escaping it is shown in the error box. True when
// the action ran through. For handlers that can fail.
template <typename Action>
bool RunShowingErrors(Action&& action) {
    return DeliverShowingErrors(
        [&] {
            action();
            return true;
        },
        [](const QString& text) { ShowErrorBox(text); });
}

class TiloraApplication : public QApplication {
public:
    TiloraApplication(int& argc, char** argv);

    // Delivers the event; a TiloraError or standard exception that escapes
    // the handler is shown in the error box instead of ending the program.
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace tilora
