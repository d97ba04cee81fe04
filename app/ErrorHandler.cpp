#include "app/ErrorHandler.h"

#include "app/Texts.h"

namespace tilora {
namespace {

const QChar kFullStop = u'.';

void ShowErrorBox(const QString& text) {
    MakeErrorBox(text, QApplication::activeWindow())->exec();
}

}  // namespace

QString ErrorBoxText(const QString& text) {
    if (!text.isEmpty() && text.back() > kFullStop) return text + kFullStop;
    return text;
}

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& text, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, texts::AppTitle, ErrorBoxText(text),
                                             QMessageBox::Ok, parent);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

TiloraApplication::TiloraApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TiloraApplication::notify(QObject* receiver, QEvent* event) {
    return DeliverShowingErrors([&] { return QApplication::notify(receiver, event); }, ShowErrorBox);
}

}  // namespace tilora
