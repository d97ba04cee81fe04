// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The difficulty settings panel, shown over the board: the child ticks one
// level and whether pieces start turned; "Zatwierdź" confirms the choice,
// "Powrót" drops it. The panel keeps the unconfirmed choice itself; the
// window that opens it owns the applied settings.
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <array>

class QButtonGroup;

#include "board/CutSettings.h"
#include "common/widgets/SkinArt.h"

namespace tilora {

class ArtSets;
class TickMark;

// The panel's pictures, made from the main window's artwork at its present
// ratio before the panel is made, so that artwork that cannot be read leaves
// no half-made panel; each is made anew at every other ratio it is shown at.
struct SettingsPanelArt {
    SkinArt background;
    SkinArt ticked;
    SkinArt unticked;
};
// Throws TiloraError when an item cannot be read.
SettingsPanelArt LoadSettingsPanelArt(ArtSets& art, qreal ratio);

class SettingsPanel : public QWidget {
    Q_OBJECT
public:
    SettingsPanel(const SettingsPanelArt& art, QWidget* parent);

    // Opens the panel afresh with the applied settings ticked, placed by the
    // size of the window (not of its parent): centred across, raised above
    // the centre.
    void Open(QSize windowSize, const CutSettings& applied);

    // Closes the panel and drops the choice, as "Powrót" does.
    void GoBack();
    // Moves the focus to the panel's next or previous control, round and round.
    void MoveFocus(bool next);

signals:
    // "Zatwierdź" closed the panel with this choice.
    void settingsConfirmed(const CutSettings& settings);

protected:
    // Enter confirms as "Zatwierdź" does, Escape goes back as "Powrót" does;
    // no key reaches the board beneath.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void MakeMarks(const SettingsPanelArt& art);
    void MakeLabels();
    void Confirm();
    void ShowChoice(const CutSettings& choice);
    // What the marks tick now.
    CutSettings TickedChoice() const;

    // The level marks, easy first.
    std::array<TickMark*, 3> m_levelMarks{};
    TickMark* m_turnYesMark;
    TickMark* m_turnNoMark;
    QButtonGroup* m_levelGroup;
    QButtonGroup* m_turnGroup;
    QPointer<QWidget> m_focusBefore;  // where the focus goes back to when the panel closes
};

}  // namespace tilora
