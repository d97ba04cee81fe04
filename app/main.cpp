#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tilora"));
    QLabel label(QStringLiteral("Tilora"));
    label.show();
    return app.exec();
}
