// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/SettingsPanel.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>

#include "app/MainWindowArtItems.h"
#include "app/MainWindowLayout.h"
#include "app/MainWindowTexts.h"
#include "art/ArtSets.h"
#include "common/widgets/ClickableLabel.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/SkinButton.h"
#include "common/widgets/SkinImage.h"
#include "common/widgets/TickMark.h"
#include "common/widgets/WidgetColours.h"

namespace tilora {
namespace {

// The parent owns the label; the pointer is returned for further adjusting, as MakeLevelLabel
// does.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place,
                  Qt::Alignment alignment, int fontPx, const QColor& color) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(alignment);
    label->setFont(PixelFont(kTahoma, fontPx, true));
    SetTextColour(label, color);
    return label;
}

// A level's text, sized to the text.
void MakeLevelLabel(QWidget* parent, const QString& name, const QString& text, QPoint pos) {
    // The empty size is only a start: adjustSize measures the text with the font MakeLabel has
    // already set and keeps the top left corner at pos.
    MakeLabel(parent, name, text, QRect(pos, QSize()), Qt::AlignLeft | Qt::AlignTop, layout::kOptionFontPx,
              layout::kOptionColour)
        ->adjustSize();
}

// A text that works as a button: white, orange while the mouse is over it.
ClickableLabel* MakeTextButton(QWidget* parent, const QString& name, const QString& text, const QRect& place) {
    auto* label = new ClickableLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(PixelFont(kTahoma, layout::kTextButtonFontPx, true));
    label->setCursor(Qt::PointingHandCursor);
    SetTextColour(label, layout::kTextButtonColour);
    QObject::connect(label, &SkinButton::entered, label,
                     [label] { SetTextColour(label, layout::kTextButtonHoverColour); });
    QObject::connect(label, &SkinButton::left, label, [label] { SetTextColour(label, layout::kTextButtonColour); });
    return label;
}

}  // namespace

// The tick boxes' see-through colour is taken out before they are scaled.
SettingsPanelArt LoadSettingsPanelArt(ArtSets& art, qreal ratio) {
    const auto opaque = [&](const QString& name) {
        return SkinArt([&art, name](qreal r) { return art.Bitmap(name, r); }, ratio);
    };
    const auto keyed = [&](const QString& name) {
        return SkinArt([&art, name](qreal r) { return art.KeyedBitmap(name, r); }, ratio);
    };
    return {opaque(items::kSettingsBackground), keyed(items::kTicked), keyed(items::kUnticked)};
}

// The controls are made in their stacking order: later ones lie above earlier ones.
SettingsPanel::SettingsPanel(const SettingsPanelArt& art, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("settingsPanel"));
    setGeometry(layout::kSettingsPanelRect);
    auto* background = new SkinImage(this);
    background->setObjectName(QStringLiteral("settingsBackground"));
    background->setGeometry(layout::kSettingsBackgroundRect);
    background->SetArt(art.background);

    MakeMarks(art);

    auto* back = MakeTextButton(this, QStringLiteral("backButton"), texts::kBackButton, layout::kBackButtonRect);
    connect(back, &QAbstractButton::clicked, this, &SettingsPanel::GoBack);
    auto* confirm =
        MakeTextButton(this, QStringLiteral("confirmButton"), texts::kConfirmButton, layout::kConfirmButtonRect);
    connect(confirm, &QAbstractButton::clicked, this, &SettingsPanel::Confirm);
    MakeLabels();
    setAccessibleName(texts::kSettingsTitle);
    // A click anywhere on the panel keeps the focus on it, never on the board beneath.
    setFocusPolicy(Qt::ClickFocus);
    hide();
    setEnabled(false);  // a closed panel's controls are pressed by nobody
}

// The marks are made in the order the child reads them, which is the order in
// which Tab and assistive technology go through them. A mark is named for
// assistive technology by the text beside it. Each choice is one exclusive
// group: ticking a mark, by click, Space or an arrow, unticks the others.
void SettingsPanel::MakeMarks(const SettingsPanelArt& art) {
    const auto makeMark = [&](const char* name, const QString& accessibleName, QPoint pos) {
        auto* mark = new TickMark(art.ticked, art.unticked, pos, this);
        mark->setObjectName(QLatin1String(name));
        mark->setAccessibleName(accessibleName);
        return mark;
    };
    m_levelMarks[0] = makeMark("easyMark", texts::kEasyLevel, layout::kEasyMarkPos);
    m_levelMarks[1] = makeMark("mediumMark", texts::kMediumLevel, layout::kMediumMarkPos);
    m_levelMarks[2] = makeMark("hardMark", texts::kHardLevel, layout::kHardMarkPos);
    m_turnYesMark = makeMark("turnYesMark", texts::kTurnYesName, layout::kTurnYesMarkPos);
    m_turnNoMark = makeMark("turnNoMark", texts::kTurnNoName, layout::kTurnNoMarkPos);

    m_levelGroup = new QButtonGroup(this);
    for (int level = 1; level <= int(m_levelMarks.size()); ++level)
        m_levelGroup->addButton(m_levelMarks[size_t(level - 1)], level);
    m_turnGroup = new QButtonGroup(this);
    m_turnGroup->addButton(m_turnYesMark);
    m_turnGroup->addButton(m_turnNoMark);
}

void SettingsPanel::MakeLabels() {
    MakeLevelLabel(this, QStringLiteral("easyLabel"), texts::kEasyLevel, layout::kEasyLabelPos);
    MakeLevelLabel(this, QStringLiteral("mediumLabel"), texts::kMediumLevel, layout::kMediumLabelPos);
    MakeLevelLabel(this, QStringLiteral("hardLabel"), texts::kHardLevel, layout::kHardLabelPos);
    MakeLabel(this, QStringLiteral("turnLabel"), texts::kTurnPieces, layout::kTurnLabelRect,
              Qt::AlignLeft | Qt::AlignTop, layout::kOptionFontPx, layout::kOptionColour);
    MakeLabel(this, QStringLiteral("titleLabel"), texts::kSettingsTitle, layout::kSettingsTitleRect,
              Qt::AlignHCenter | Qt::AlignTop, layout::kOptionFontPx, layout::kSettingsTitleColour);
    // Right alignment ends the text at x = 192 + 56 = 248, just left of its mark at 257.
    MakeLabel(this, QStringLiteral("yesLabel"), texts::kYes, layout::kYesLabelRect, Qt::AlignRight | Qt::AlignTop,
              layout::kYesNoFontPx, layout::kYesColour);
    MakeLabel(this, QStringLiteral("noLabel"), texts::kNo, layout::kNoLabelRect, Qt::AlignRight | Qt::AlignTop,
              layout::kYesNoFontPx, layout::kNoColour);
}

// The focus moves onto the ticked level, and comes back where it was when
// the panel closes. It shows its ring there when it showed it where it was:
// opened by a click, the panel shows none.
void SettingsPanel::Open(QSize windowSize, const CutSettings& applied) {
    ShowChoice(applied);
    move(windowSize.width() / 2 - width() / 2, windowSize.height() / 2 - height() / 2 - layout::kSettingsPanelRaise);
    m_focusBefore = window()->focusWidget();
    const auto* focusedButton = qobject_cast<const SkinButton*>(m_focusBefore.data());
    show();
    raise();
    QAbstractButton* ticked = m_levelGroup->checkedButton() ? m_levelGroup->checkedButton() : m_levelMarks[0];
    ticked->setFocus(focusedButton && focusedButton->ShowsFocusRing() ? Qt::TabFocusReason : Qt::MouseFocusReason);
}

void SettingsPanel::GoBack() { hide(); }

void SettingsPanel::Confirm() {
    hide();
    emit settingsConfirmed(TickedChoice());
}

// The level groups' ids are the levels.
CutSettings SettingsPanel::TickedChoice() const { return {m_levelGroup->checkedId(), m_turnYesMark->isChecked()}; }

// Tab enters each group at its ticked mark, as with any radio group; the
// arrows move on from there.
void SettingsPanel::ShowChoice(const CutSettings& choice) {
    if (QAbstractButton* level = m_levelGroup->button(choice.level)) level->setChecked(true);
    (choice.rotate ? m_turnYesMark : m_turnNoMark)->setChecked(true);
    for (QButtonGroup* group : {m_levelGroup, m_turnGroup})
        for (QAbstractButton* mark : group->buttons()) mark->setFocusPolicy(mark->isChecked() ? Qt::TabFocus : Qt::NoFocus);
}

void SettingsPanel::MoveFocus(bool next) {
    QWidget* focused = window()->focusWidget();
    QWidget* from = isAncestorOf(focused) ? focused : this;
    for (QWidget* w = from;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == from) return;
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void SettingsPanel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Confirm();
            break;
        case Qt::Key_Escape:
            GoBack();
            break;
        default:
            break;
    }
    event->accept();
}

void SettingsPanel::showEvent(QShowEvent* event) {
    setEnabled(true);
    QWidget::showEvent(event);
}

void SettingsPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    QWidget* focused = window()->focusWidget();
    if (focused == this || isAncestorOf(focused)) {
        if (m_focusBefore && m_focusBefore->isVisible())
            m_focusBefore->setFocus(Qt::OtherFocusReason);
        else
            window()->setFocus(Qt::OtherFocusReason);
    }
    setEnabled(false);
}

}  // namespace tilora
