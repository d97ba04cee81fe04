#include "app/SettingsPanel.h"

#include "app/Fonts.h"
#include "app/Layout.h"
#include "app/Texts.h"
#include "art/ItemImages.h"
#include "board/GameSettings.h"

namespace tilora {
namespace {

const QString kTicked = QStringLiteral("tak.bmp");
const QString kUnticked = QStringLiteral("nie.bmp");

QLabel* MakeLabel(QWidget* parent, const QRect& place, Qt::Alignment alignment, int fontPx, const QColor& color) {
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    label->setAlignment(alignment);
    label->setFont(PixelFont(kTahoma, fontPx, true));
    SetTextColor(label, color);
    return label;
}

}  // namespace

SettingsPanel::SettingsPanel(Store& dane, QWidget* parent) : QWidget(parent), m_dane(dane) {
    setGeometry(layout::PanelTrudnoscRect);
    ImgTrudnosc = new SkinImage(this);
    ImgTrudnosc->setGeometry(layout::ImgTrudnoscRect);
    ImgOT = MakeMark(layout::ImgOTPos, 0);
    ImgON = MakeMark(layout::ImgONPos, 0);
    ImgP3 = MakeMark(layout::ImgP3Pos, 3);
    ImgP2 = MakeMark(layout::ImgP2Pos, 2);
    ImgP1 = MakeMark(layout::ImgP1Pos, 1);
    PkPowrot = MakeButtonLabel(layout::PkPowrotRect);
    PkZatwierdz = MakeButtonLabel(layout::PkZatwierdzRect);
    TkLatwy = MakeOptionLabel(layout::TkLatwyPos);
    TkSredni = MakeOptionLabel(layout::TkSredniPos);
    TkTrudny = MakeOptionLabel(layout::TkTrudnyPos);
    TkObroc = MakeLabel(this, layout::TkObrocRect, Qt::AlignLeft | Qt::AlignTop, layout::TkOptionFontPx,
                        layout::TkOptionColor);
    TkUst = MakeLabel(this, layout::TkUstRect, Qt::AlignHCenter | Qt::AlignTop, layout::TkOptionFontPx,
                      layout::TkUstColor);
    TkTak = MakeLabel(this, layout::TkTakRect, Qt::AlignRight | Qt::AlignTop, layout::TkYesNoFontPx,
                      layout::TkTakColor);
    TkNie = MakeLabel(this, layout::TkNieRect, Qt::AlignRight | Qt::AlignTop, layout::TkYesNoFontPx,
                      layout::TkNieColor);

    for (SkinImage* mark : {ImgP1, ImgP2, ImgP3})
        connect(mark, &SkinImage::clicked, this, [this, mark] { ImgP1Click(mark); });
    connect(ImgOT, &SkinImage::clicked, this, &SettingsPanel::ImgOTClick);
    connect(ImgON, &SkinImage::clicked, this, &SettingsPanel::ImgONClick);
    connect(PkZatwierdz, &ClickableLabel::clicked, this, &SettingsPanel::PkZatwierdzClick);
    connect(PkPowrot, &ClickableLabel::clicked, this, &SettingsPanel::PkPowrotClick);
    hide();
}

SkinImage* SettingsPanel::MakeMark(QPoint pos, int tag) {
    auto* mark = new SkinImage(this);
    mark->move(pos);
    mark->setAutoSize(true);
    mark->setTransparent(true);
    mark->setCursor(Qt::PointingHandCursor);
    mark->setTag(tag);
    return mark;
}

ClickableLabel* SettingsPanel::MakeButtonLabel(const QRect& place) {
    auto* label = new ClickableLabel(this);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(PixelFont(kTahoma, layout::PkButtonFontPx, true));
    label->setCursor(Qt::PointingHandCursor);
    SetTextColor(label, layout::PkButtonColor);
    connect(label, &ClickableLabel::entered, label, [label] { SetTextColor(label, layout::PkButtonHoverColor); });
    connect(label, &ClickableLabel::left, label, [label] { SetTextColor(label, layout::PkButtonColor); });
    return label;
}

QLabel* SettingsPanel::MakeOptionLabel(QPoint pos) {
    return MakeLabel(this, QRect(pos, QSize()), Qt::AlignLeft | Qt::AlignTop, layout::TkOptionFontPx,
                     layout::TkOptionColor);
}

void SettingsPanel::SetTexts() {
    PkPowrot->setText(texts::PkPowrot);
    PkZatwierdz->setText(texts::PkZatwierdz);
    TkUst->setText(texts::TkUst);
    TkLatwy->setText(texts::TkLatwy);
    TkSredni->setText(texts::TkSredni);
    TkTrudny->setText(texts::TkTrudny);
    TkObroc->setText(texts::TkObroc);
    TkTak->setText(texts::TkTak);
    TkNie->setText(texts::TkNie);
    for (QLabel* label : {TkLatwy, TkSredni, TkTrudny}) label->adjustSize();
}

void SettingsPanel::Open(QSize window) {
    cfg::PendingLevel = cfg::Level;
    cfg::PendingRotate = cfg::RotateOn;
    ShowLevel(cfg::Level);
    ShowRotate(cfg::RotateOn);
    move(window.width() / 2 - width() / 2, window.height() / 2 - height() / 2 - layout::PanelTrudnoscRaise);
    show();
    raise();
}

void SettingsPanel::ImgP1Click(SkinImage* mark) {
    for (SkinImage* each : {ImgP1, ImgP2, ImgP3}) Tick(each, each == mark);
    cfg::PendingLevel = mark->tag();
}

void SettingsPanel::ImgOTClick() {
    cfg::PendingRotate = true;
    ShowRotate(true);
}

void SettingsPanel::ImgONClick() {
    cfg::PendingRotate = false;
    ShowRotate(false);
}

void SettingsPanel::PkZatwierdzClick() {
    cfg::Level = cfg::PendingLevel;
    cfg::RotateOn = cfg::PendingRotate;
    hide();
    emit settingsApplied();
}

void SettingsPanel::PkPowrotClick() {
    hide();
}

void SettingsPanel::ShowLevel(int level) {
    for (SkinImage* mark : {ImgP1, ImgP2, ImgP3}) Tick(mark, mark->tag() == level);
}

void SettingsPanel::ShowRotate(bool rotate) {
    Tick(ImgOT, rotate);
    Tick(ImgON, !rotate);
}

void SettingsPanel::Tick(SkinImage* mark, bool ticked) {
    mark->setPicture(LoadBitmapItem(m_dane, ticked ? kTicked : kUnticked));
}

}  // namespace tilora
