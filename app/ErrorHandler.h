#pragma once
// The program's one error handler. An error is an exception that leaves an
// event handler; the application catches it where Qt delivers events and
// shows it in a modal error box, then the program carries on.
#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <exception>
#include <memory>

#include "common/TiloraError.h"

namespace tilora {

// The text the error box shows: the error's text with a full stop appended
// when its last character sorts after ".".
QString ErrorBoxText(const QString& text);

// The error box, ready to be shown: error icon, one OK button, caption
// "Tilora" and ErrorBoxText(text).
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& text, QWidget* parent = nullptr);

// Runs deliver() and returns its result. An error escaping it is handed to
// show as the text the user reads, and false is returned: the program goes on.
template <typename Deliver, typename Show>
bool DeliverShowingErrors(Deliver&& deliver, Show&& show) {
    try {
        return deliver();
    } catch (const TiloraError& error) {
        show(error.text());
    } catch (const std::exception& error) {
        show(QString::fromUtf8(error.what()));
    }
    return false;
}

class TiloraApplication : public QApplication {
public:
    TiloraApplication(int& argc, char** argv);

    // Delivers the event; a TiloraError or standard exception that escapes
    // the handler is shown in the error box instead of ending the program.
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace tilora
