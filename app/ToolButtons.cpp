// The toolbar and window buttons' faces and the enlarged preview.
#include "app/MainWindow.h"
#include "app/ToolButtonFace.h"
#include "art/ItemImages.h"

namespace tilora {
namespace {

const QString kBlankButtonItem = QStringLiteral("btn.bmp");
const QString kNormalSuffix = QStringLiteral("0.bmp");
const QString kLitSuffix = QStringLiteral("1.bmp");

}  // namespace

// The face is reloaded blank first, so nothing of the previous caption remains.
void MainWindow::PaintToolButton(SkinImage* button, bool hovered) {
    QImage face = LoadBitmapItem(*Dane, kBlankButtonItem);
    DrawToolCaption(face, button->hint(), hovered, button->size());
    button->setPicture(face);
}

void MainWindow::pobierzMouseEnter(SkinImage* sender) {
    PaintToolButton(sender, true);
}

void MainWindow::pobierzMouseLeave(SkinImage* sender) {
    PaintToolButton(sender, false);
}

// A window button's pictures are named after it: "zamknij0.bmp", "zamknij1.bmp".
void MainWindow::zamknijMouseEnter(SkinImage* sender) {
    sender->setPicture(LoadBitmapItem(*Dane, sender->objectName() + kLitSuffix));
}

void MainWindow::zamknijMouseLeave(SkinImage* sender) {
    sender->setPicture(LoadBitmapItem(*Dane, sender->objectName() + kNormalSuffix));
}

// A copy taken on every entry, so the enlarged view shows the current picture.
void MainWindow::PodgladMouseEnter() {
    ImgPodglad->setPicture(Podglad->picture());
    PanelPodglad->show();
}

void MainWindow::PodgladMouseLeave() {
    PanelPodglad->hide();
}

}  // namespace tilora
