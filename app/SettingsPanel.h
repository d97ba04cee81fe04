#pragma once
// The difficulty settings panel, shown over the board: the child ticks one
// level and whether pieces start turned; "Zatwierdź" applies the choice,
// "Powrót" drops it.
#include <QLabel>
#include <QSize>
#include <QWidget>

#include "app/SkinImage.h"
#include "common/widgets/ClickableLabel.h"
#include "store/Store.h"

namespace tilora {

class SettingsPanel : public QWidget {
    Q_OBJECT
public:
    // Reads its tick marks from dane, which must outlive the panel.
    SettingsPanel(Store& dane, QWidget* parent);

    // Writes the labels' texts; the labels sized to their text take their size.
    void SetTexts();

    // Opens the panel afresh from the applied settings, placed by the size of
    // the window (not of its parent): centred across, raised above the centre.
    void Open(QSize window);

    // The controls, in creation order (later ones lie above earlier ones).
    SkinImage* ImgTrudnosc;
    SkinImage* ImgOT;
    SkinImage* ImgON;
    SkinImage* ImgP3;
    SkinImage* ImgP2;
    SkinImage* ImgP1;
    ClickableLabel* PkPowrot;
    ClickableLabel* PkZatwierdz;
    QLabel* TkLatwy;
    QLabel* TkSredni;
    QLabel* TkTrudny;
    QLabel* TkObroc;
    QLabel* TkUst;
    QLabel* TkTak;
    QLabel* TkNie;

signals:
    // "Zatwierdź" applied the settings and closed the panel.
    void settingsApplied();

private:
    void ImgP1Click(SkinImage* mark);
    void ImgOTClick();
    void ImgONClick();
    void PkZatwierdzClick();
    void PkPowrotClick();

    SkinImage* MakeMark(QPoint pos, int tag);
    ClickableLabel* MakeButtonLabel(const QRect& place);
    QLabel* MakeOptionLabel(QPoint pos);
    void ShowLevel(int level);
    void ShowRotate(bool rotate);
    void Tick(SkinImage* mark, bool ticked);

    Store& m_dane;
};

}  // namespace tilora
