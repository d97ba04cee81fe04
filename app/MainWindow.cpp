#include "app/MainWindow.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPrinter>
#include <QScreen>
#include <QUrl>

#include "app/BannerArt.h"
#include "app/Fonts.h"
#include "app/Layout.h"
#include "app/Texts.h"
#include "art/BuiltInStores.h"
#include "art/ItemImages.h"
#include "board/BoardPanel.h"
#include "common/DecimalSeparator.h"
#include "SiteAddresses.h"

namespace tilora {
namespace {

const QString kBannerItem = QStringLiteral("tlo");
const QString kStripItem = QStringLiteral("tlo2");
const QString kLogoItem = QStringLiteral("logo.png");

void SetBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

int StartLeft(int screenWidth, int windowWidth) {
    return screenWidth / 2 - windowWidth / 2;
}

MainWindow::MainWindow(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint) {
    Dane = new Store(this);
    LoadDaneStore(*Dane);
    setFixedSize(layout::WindowSize);
    // Wayland takes a window's mask as its input region only; there the holes
    // are shown see-through by the window's own transparency.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        setAttribute(Qt::WA_TranslucentBackground);
    SetBackground(this, layout::WindowColor);
    setFont(PixelFont(kTahoma, layout::DefaultFontPx, false));
    setAcceptDrops(true);  // a picture file dropped from a file manager becomes the puzzle
    CreateControls();
    FormCreate();
}

MainWindow::~MainWindow() = default;

SkinImage* MainWindow::MakeImage(QWidget* parent, const QRect& place) {
    auto* image = new SkinImage(parent);
    image->setGeometry(place);
    return image;
}

SkinImage* MainWindow::MakeToolButton(const QRect& place) {
    SkinImage* button = MakeImage(this, place);
    button->setAutoSize(true);
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &SkinImage::entered, this, [this, button] { pobierzMouseEnter(button); });
    connect(button, &SkinImage::left, this, [this, button] { pobierzMouseLeave(button); });
    return button;
}

SkinImage* MainWindow::MakeWindowButton(const QRect& place, const QString& name) {
    SkinImage* button = MakeImage(this, place);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &SkinImage::entered, this, [this, button] { zamknijMouseEnter(button); });
    connect(button, &SkinImage::left, this, [this, button] { zamknijMouseLeave(button); });
    return button;
}

QWidget* MainWindow::MakePanel(QWidget* parent, const QRect& place, const QColor& color) {
    auto* panel = new QWidget(parent);
    panel->setGeometry(place);
    SetBackground(panel, color);
    return panel;
}

void MainWindow::CreateControls() {
    Tlo = MakeImage(this, layout::TloRect);
    connect(Tlo, &SkinImage::mousePressed, this, &MainWindow::TloMouseDown);
    connect(Tlo, &SkinImage::mouseMoved, this, &MainWindow::TloMouseMove);
    connect(Tlo, &SkinImage::mouseReleased, this, &MainWindow::TloMouseUp);

    otworz = MakeToolButton(layout::OtworzRect);
    connect(otworz, &SkinImage::clicked, this, &MainWindow::otworzClick);
    zamknij = MakeWindowButton(layout::ZamknijRect, QStringLiteral("zamknij"));
    connect(zamknij, &SkinImage::clicked, this, &MainWindow::zamknijClick);
    pobierz = MakeToolButton(layout::PobierzRect);
    connect(pobierz, &SkinImage::clicked, this, &MainWindow::pobierzClick);
    drukuj = MakeToolButton(layout::DrukujRect);
    connect(drukuj, &SkinImage::clicked, this, &MainWindow::drukujClick);
    trudnosc = MakeToolButton(layout::TrudnoscRect);
    connect(trudnosc, &SkinImage::clicked, this, &MainWindow::trudnoscClick);
    minimalizuj = MakeWindowButton(layout::MinimalizujRect, QStringLiteral("minimalizuj"));
    connect(minimalizuj, &SkinImage::clicked, this, &MainWindow::minimalizujClick);
    lewo = MakeImage(this, layout::LewoRect);
    PkLogo = MakeImage(this, layout::PkLogoRect);
    PkLogo->setCursor(Qt::PointingHandCursor);
    connect(PkLogo, &SkinImage::clicked, this, &MainWindow::PkLogoClick);

    Panel = new BoardPanel(*Dane, this);
    Panel->setGeometry(layout::PanelRect);

    auto* preview = new QFrame(this);
    preview->setGeometry(layout::PanelPodgladRect);
    preview->setFrameStyle(QFrame::Panel | QFrame::Raised);
    preview->setLineWidth(layout::PreviewBevelWidth);
    SetBackground(preview, layout::PreviewPanelColor);
    preview->hide();
    PanelPodglad = preview;
    ImgPodglad = MakeImage(PanelPodglad, layout::ImgPodgladRect);
    ImgPodglad->setFit(PictureFit::Stretch);

    PanelT = MakePanel(this, layout::PanelTRect, layout::PreviewPanelColor);
    Podglad = MakeImage(PanelT, layout::PodgladRect);
    Podglad->setFit(PictureFit::Proportional);
    Podglad->setCursor(Qt::PointingHandCursor);
    connect(Podglad, &SkinImage::entered, this, &MainWindow::PodgladMouseEnter);
    connect(Podglad, &SkinImage::left, this, &MainWindow::PodgladMouseLeave);
    connect(Panel, &BoardPanel::boardPictureChanged, Podglad, &SkinImage::setPicture);
    LabelPrv = new QLabel(PanelT);
    LabelPrv->setGeometry(layout::LabelPrvRect);
    LabelPrv->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelPrv->setFont(PixelFont(kArial, layout::LabelPrvFontPx, false));
    SetTextColor(LabelPrv, layout::LabelPrvColor);
}

void MainWindow::FormCreate() {
    SetDecimalSeparator(u'.');
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen) move(StartLeft(screen->geometry().width(), width()), layout::WindowTop);
    // Qt widgets are always drawn double-buffered, and the board seeds its
    // random generator from the clock when it is made.
    setWindowTitle(texts::AppTitle);
    pobierz->setHint(texts::Pobierz);
    otworz->setHint(texts::Otworz);
    drukuj->setHint(texts::Drukuj);
    trudnosc->setHint(texts::Trudnosc);
    LabelPrv->setText(texts::LabelPrv);
    QImage banner = LoadBitmapItem(*Dane, kBannerItem);
    lewo->setPicture(LoadBitmapItem(*Dane, kStripItem));
    PaintBanner(banner);

    // Every button gets its normal face before the window is shown.
    for (SkinImage* button : {pobierz, otworz, drukuj, trudnosc}) pobierzMouseLeave(button);
    zamknijMouseLeave(minimalizuj);
    zamknijMouseLeave(zamknij);
}

// The logo and the title are painted into the banner picture once; its
// key-coloured pixels become the window's see-through holes.
void MainWindow::PaintBanner(QImage banner) {
    setMask(SeeThroughMask(size(), banner, Tlo->pos(), layout::WindowKeyColor));
    ClearKeyPixels(banner, layout::WindowKeyColor);
    DrawLogo(banner, LoadPngItem(*Dane, kLogoItem), PkLogo->pos());
    DrawBannerTitle(banner);
    Tlo->setPicture(banner);
}

void MainWindow::TloMouseDown(QMouseEvent* event) {
    m_bannerMove.Press(this, event);
}

void MainWindow::TloMouseMove(QMouseEvent* event) {
    m_bannerMove.Move(this, event);
}

void MainWindow::TloMouseUp(QMouseEvent* event) {
    m_bannerMove.Release(event);
}

void MainWindow::minimalizujClick() {
    showMinimized();
}

void MainWindow::zamknijClick() {
    close();
}

void MainWindow::PkLogoClick() {
    QDesktopServices::openUrl(QUrl(HomePageUrl()));
}

}  // namespace tilora
