#pragma once
// The main window: a borderless, picture-skinned window with a banner that
// carries the toolbar, the window buttons, the preview box and the logo; a
// decorative strip down the left edge; and the puzzle board filling the rest.
#include <QByteArray>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <memory>

#include "app/SettingsPanel.h"
#include "app/SkinImage.h"
#include "common/widgets/WindowDragMove.h"
#include "store/Store.h"

class QDropEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QPrinter;

namespace tilora {

class BoardPanel;
class PictureOpenDialog;

// Left edge of a window of the given width centred on a screen of the given
// width (integer halves; negative on a screen narrower than the window).
int StartLeft(int screenWidth, int windowWidth);

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Paints the face of one toolbar button, normal or hovered.
    void PaintToolButton(SkinImage* button, bool hovered);

    // A new puzzle from a picture file. Throws TiloraError when it cannot be
    // read; the current puzzle then stays as it was.
    void OpenPuzzleFile(const QString& fileName);

    // A new puzzle from the bytes of a JPEG picture (a gallery download).
    // Throws TiloraError when they are no usable picture; the current puzzle
    // then stays as it was.
    void MakePuzzleFromJpegStream(const QByteArray& jpeg);

    // The settings panel, made (hidden) if it was not yet. Throws TiloraError
    // when its artwork cannot be read; no panel is made then.
    SettingsPanel* EnsureSettingsPanel();

    // The controls, in creation order (later ones lie above earlier ones;
    // panels lie above the pictures and labels of their parent).
    Store* Dane;
    SkinImage* Tlo;
    SkinImage* otworz;
    SkinImage* zamknij;
    SkinImage* pobierz;
    SkinImage* drukuj;
    SkinImage* trudnosc;
    SkinImage* minimalizuj;
    SkinImage* lewo;
    SkinImage* PkLogo;
    BoardPanel* Panel;
    // Made on its first opening: its artwork and texts would cost every start
    // time for a panel most starts never show. Null until then.
    SettingsPanel* PanelTrudnosc = nullptr;
    QFrame* PanelPodglad;
    SkinImage* ImgPodglad;
    QWidget* PanelT;
    SkinImage* Podglad;
    QLabel* LabelPrv;

protected:
    // A local picture file dropped onto the window makes a puzzle, as one
    // chosen with "Otwórz" does; anything else is refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateControls();
    SkinImage* MakeImage(QWidget* parent, const QRect& place);
    SkinImage* MakeToolButton(const QRect& place);
    SkinImage* MakeWindowButton(const QRect& place, const QString& name);
    QWidget* MakePanel(QWidget* parent, const QRect& place, const QColor& color);
    void FormCreate();
    void PaintBanner(QImage banner);

    // Moving the window by its banner.
    void TloMouseDown(QMouseEvent* event);
    void TloMouseMove(QMouseEvent* event);
    void TloMouseUp(QMouseEvent* event);

    void minimalizujClick();
    void zamknijClick();
    void PkLogoClick();

    void pobierzMouseEnter(SkinImage* sender);
    void pobierzMouseLeave(SkinImage* sender);
    void zamknijMouseEnter(SkinImage* sender);
    void zamknijMouseLeave(SkinImage* sender);
    void PodgladMouseEnter();
    void PodgladMouseLeave();

    void otworzClick();
    void pobierzClick();
    void drukujClick();
    void trudnoscClick();
    // After "Zatwierdź": cuts the current picture again with the applied settings.
    void RebuildPuzzle();
    // Replaces the current puzzle by one cut from the picture.
    void MakePuzzle(const QImage& boardPicture);
    // The file a drag brings, when the window takes it now; empty otherwise.
    QString DroppedFile(const QDropEvent& event) const;
    // Accepts a drag, as a copy, when it brings a file the window takes, and
    // returns that file; refuses it and returns an empty name otherwise.
    QString AnswerDrag(QDropEvent* event);

    PictureOpenDialog* OD = nullptr;      // made on first use; remembers its folder
    std::unique_ptr<QPrinter> m_printer;  // made on first print; keeps the choices made

    WindowDragMove m_bannerMove;
};

}  // namespace tilora
