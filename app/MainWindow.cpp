// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// The main window's skin: the banner that moves the window, the window
// buttons, the strip, the logo and the two previews of the board picture.
#include "app/MainWindow.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QUrl>
#include <QtMath>

#include "app/AccessibleRoles.h"
#include "app/BannerArt.h"
#include "app/DesktopCompositing.h"
#include "app/MainWindowArtItems.h"
#include "app/MainWindowLayout.h"
#include "app/MainWindowTexts.h"
#include "app/PuzzleGame.h"
#include "app/SettingsPanel.h"
#include "art/ArtSets.h"
#include "art/ItemImages.h"
#include "board/BoardPanel.h"
#include "common/widgets/DragBanner.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/OnScreenWindow.h"
#include "common/widgets/OutlinedTitle.h"
#include "common/widgets/SkinArt.h"
#include "common/widgets/SkinButton.h"
#include "common/widgets/SkinImage.h"
#include "common/widgets/StartPlace.h"
#include "common/widgets/WidgetColours.h"
#include "common/widgets/WindowButton.h"
#include "SiteAddresses.h"
#include "store/Store.h"

namespace tilora {
namespace {

SkinImage* MakeImage(QWidget* parent, const QString& name, const QRect& place) {
    auto* image = new SkinImage(parent);
    image->setObjectName(name);
    image->setGeometry(place);
    return image;
}

}  // namespace

QFont ForSkinPicture(QFont font) {
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

// The controls are made in their stacking order: later ones lie above earlier ones.
MainWindow::MainWindow(PuzzleGame& game, Store& artStore, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint),
      m_artStore(&artStore),
      m_art(std::make_unique<ArtSets>(artStore, kMainWindowArtName)),
      m_game(&game) {
    setWindowTitle(texts::kAppTitle);
    // Assistive technology sees a frame of the program's name, minimised too
    // (Qt names a minimised window by its icon text otherwise).
    InstallAccessibleRoles();
    setAccessibleName(texts::kAppTitle);
    setFixedSize(layout::kWindowSize);
    // A compositor shows the holes by the window's alpha channel (Wayland and
    // Xwayland take a window's mask as its input region only); the mask cuts
    // them where nothing composites, and lets presses through everywhere.
    if (DesktopComposites()) setAttribute(Qt::WA_TranslucentBackground);
    FillBackground(this, layout::kWindowColour);
    setFont(PixelFont(kTahoma, layout::kDefaultFontPx, false));
    setAcceptDrops(true);  // a picture file dropped from a file manager becomes the puzzle
    CreatePasteShortcut();  // and so does a picture pasted from the clipboard
    // Inside the screen's usable area, not under a panel.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && !OnXwayland()) move(StartPlace(screen->availableGeometry(), size(), layout::kWindowTop));

    CreateBanner();
    CreateToolbar();
    CreateWindowButtons();
    CreateStripAndLogo();
    CreateBoard();
    CreatePreviews();
    SetFocusOrder();
    // The banner's key-coloured pixels become the window's see-through holes,
    // in logical pixels at every scale.
    setMask(SeeThroughMask(size(), LoadBitmapItem(*m_artStore, items::kBanner), m_banner->pos(), layout::kWindowKeyColour));
    m_banner->SetArt(SkinArt([this](qreal ratio) { return BannerPicture(ratio); }, devicePixelRatio()));
}

MainWindow::~MainWindow() = default;

// Any mouse button pressed on the banner drags the window.
void MainWindow::CreateBanner() {
    m_banner = new DragBanner(layout::kBannerRect, this);
    m_banner->setObjectName(QStringLiteral("banner"));
}

SkinArt MainWindow::ItemArt(const QString& name) {
    return SkinArt([art = m_art.get(), name](qreal ratio) { return art->Bitmap(name, ratio); }, devicePixelRatio());
}

void MainWindow::CreateWindowButtons() {
    auto* close = new WindowButton(ItemArt(items::kCloseButton), ItemArt(items::kCloseButtonLit),
                                   layout::kCloseButtonRect, this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setAccessibleName(texts::kCloseName);
    connect(close, &QAbstractButton::clicked, this, [this] { OnScreenWindow(this)->close(); });
    auto* minimise = new WindowButton(ItemArt(items::kMinimiseButton), ItemArt(items::kMinimiseButtonLit),
                                      layout::kMinimiseButtonRect, this);
    minimise->setObjectName(QStringLiteral("minimiseButton"));
    minimise->setAccessibleName(texts::kMinimiseName);
    // Pressed by a screen reader or the mouse, the button takes the focus (no
    // ring, as from a click): the window that comes back has it there, where
    // a screen reader finds it, not on the window itself.
    connect(minimise, &QAbstractButton::clicked, this, [this, minimise] {
        if (!minimise->hasFocus()) minimise->setFocus(Qt::MouseFocusReason);
        OnScreenWindow(this)->showMinimized();
    });
}

// The logo itself is painted into the banner; its control is the click area
// that opens the home page. A build without a site of its own has no home
// page to open before the gallery serves one: the click then opens nothing.
void MainWindow::CreateStripAndLogo() {
    MakeImage(this, QStringLiteral("sideStrip"), layout::kSideStripRect)->SetArt(ItemArt(items::kSideStrip));
    m_logo = new WindowButton(layout::kLogoRect, this);
    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setAccessibleName(texts::kHomePageName);
    connect(m_logo, &QAbstractButton::clicked, this, [] { QDesktopServices::openUrl(QUrl(HomePageUrl(ConfiguredSiteRootUrl()))); });
}

// The thumbnail in the banner follows the board picture; while the mouse is
// over it, the enlarged preview shows that picture over the board. The
// keyboard and assistive technology, which have no pointer to hover with,
// press the thumbnail to show the enlarged preview and again to hide it; a
// click does nothing.
void MainWindow::CreatePreviews() {
    auto* enlargedBox = new QFrame(this);
    enlargedBox->setObjectName(QStringLiteral("enlargedPreviewBox"));
    enlargedBox->setAccessibleName(texts::kThumbnailCaption);
    enlargedBox->setGeometry(layout::kEnlargedPreviewBoxRect);
    enlargedBox->setFrameStyle(QFrame::Panel | QFrame::Raised);
    enlargedBox->setLineWidth(layout::kPreviewBevelWidth);
    FillBackground(enlargedBox, layout::kPreviewBoxColour);
    enlargedBox->hide();
    m_enlargedPreviewBox = enlargedBox;
    m_enlargedPreview = MakeImage(enlargedBox, QStringLiteral("enlargedPreview"), layout::kEnlargedPreviewRect);
    m_enlargedPreview->SetFit(PictureFit::Stretch);

    auto* thumbnailBox = new QWidget(this);
    thumbnailBox->setObjectName(QStringLiteral("thumbnailBox"));
    thumbnailBox->setGeometry(layout::kThumbnailBoxRect);
    FillBackground(thumbnailBox, layout::kPreviewBoxColour);
    m_thumbnail = new SkinButton(thumbnailBox);
    m_thumbnail->setObjectName(QStringLiteral("thumbnail"));
    m_thumbnail->setGeometry(layout::kThumbnailRect);
    m_thumbnail->SetFit(PictureFit::Proportional);
    m_thumbnail->SetPressedByMouse(false);
    m_thumbnail->setCursor(Qt::PointingHandCursor);
    m_thumbnail->setAccessibleName(texts::kThumbnailCaption);
    connect(m_game, &PuzzleGame::puzzleChanged, m_thumbnail, &SkinButton::SetPicture);
    // A copy taken on every showing, so the enlarged view shows the current picture.
    const auto showEnlarged = [this] {
        m_enlargedPreview->SetPicture(m_thumbnail->Picture());
        m_enlargedPreviewBox->show();
    };
    connect(m_thumbnail, &SkinButton::entered, this, showEnlarged);
    connect(m_thumbnail, &SkinButton::left, m_enlargedPreviewBox, &QWidget::hide);
    // A press says what it did: a screen reader does not see the picture.
    connect(m_thumbnail, &QAbstractButton::clicked, this, [this, showEnlarged] {
        if (m_enlargedPreviewBox->isVisible())
            m_enlargedPreviewBox->hide();
        else
            showEnlarged();
        m_board->Accessibility().Announce(m_enlargedPreviewBox->isVisible() ? texts::kPreviewShown
                                                                              : texts::kPreviewHidden);
    });

    auto* caption = new QLabel(texts::kThumbnailCaption, thumbnailBox);
    caption->setObjectName(QStringLiteral("thumbnailCaption"));
    caption->setTextFormat(Qt::PlainText);
    caption->setGeometry(layout::kThumbnailCaptionRect);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    caption->setFont(PixelFont(kArial, layout::kThumbnailCaptionFontPx, false));
    SetTextColour(caption, layout::kThumbnailCaptionColour);
}

// Tab goes along the banner from left to right, then down to the board;
// Shift+Tab goes back. The window itself holds the focus at first, so no
// control shows the focus before the keyboard moves it.
void MainWindow::SetFocusOrder() {
    static const char* const kOrder[] = {"galleryButton", "openButton", "printButton", "levelButton", "thumbnail",
                                         "logo",          "minimiseButton", "closeButton", "board"};
    QWidget* previous = nullptr;
    for (const char* name : kOrder) {
        auto* control = findChild<QWidget*>(QLatin1String(name));
        if (previous) setTabOrder(previous, control);
        previous = control;
    }
    SetFocusRings(this, layout::kFocusRing);
    setFocus();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) return QWidget::keyPressEvent(event);
    if (m_settingsPanel && m_settingsPanel->isVisible())
        m_settingsPanel->GoBack();
    else
        m_enlargedPreviewBox->hide();
}

// While the settings panel is open, Tab and Shift+Tab go round its controls only.
bool MainWindow::focusNextPrevChild(bool next) {
    if (!m_settingsPanel || !m_settingsPanel->isVisible()) return QWidget::focusNextPrevChild(next);
    m_settingsPanel->MoveFocus(next);
    return true;
}

// The logo and the title are painted into the banner picture, drawn at the
// ratio it is shown at. The title is drawn on a see-through layer first and
// laid over the banner as a whole, as the logo is: its letters' edges blend
// with the banner once. A ratio between the sets scales the finer set's
// banner down; its holes' edges are mended before anything is painted on it.
QImage MainWindow::BannerPicture(qreal ratio) {
    const int scale = ArtScaleFor(ratio);
    QImage set = LoadBitmapItem(m_art->Set(scale), items::kBanner);
    ClearKeyPixels(set, layout::kWindowKeyColour);
    QImage banner = AtRatio(set, scale, ratio);
    if (ratio != scale) MendHoleEdges(banner, set, scale);

    const QSize titleSize = layout::kTitleLayerRect.size();
    QImage title(QSize(qCeil(titleSize.width() * ratio), qCeil(titleSize.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    title.setDevicePixelRatio(ratio);
    title.fill(Qt::transparent);
    {
        QPainter painter(&title);
        painter.translate(-layout::kTitleLayerRect.topLeft());
        PaintOutlinedTitle(painter, {texts::kBannerTitle, ForSkinPicture(PixelFont(kVerdana, layout::kTitleFontPx, true)),
                                     layout::kTitleOutlineColour, layout::kTitleOutlineOffsets, layout::kTitleColour,
                                     layout::kTitlePosition});
    }
    {
        QPainter painter(&banner);
        painter.drawImage(m_logo->pos(), m_art->Png(items::kLogo, ratio));
        painter.drawImage(layout::kTitleLayerRect.topLeft(), title);
    }
    return banner;
}

}  // namespace tilora
