/*
 * Builds the difficulty panel once, hidden, and lets the user edit a private copy of the settings.
 * Open fills m_choice from the applied settings, clicks on the marks change it, and ShowChoice
 * sets the marks from it, so m_choice and not the marks decides what is chosen. Confirm sends the
 * copy out through settingsConfirmed, while the back button only hides the panel and the next Open
 * overwrites the abandoned choice.
 */
#include "app/SettingsPanel.h"

#include <QLabel>

#include "app/MainWindowArtItems.h"
#include "app/MainWindowLayout.h"
#include "app/MainWindowTexts.h"
#include "art/ItemImages.h"
#include "common/widgets/ClickableLabel.h"
#include "common/widgets/Fonts.h"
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
    // The label is also the context of both connections, so they end with it and the captured
    // pointer is not used afterwards.
    QObject::connect(label, &ClickableLabel::entered, label,
                     [label] { SetTextColour(label, layout::kTextButtonHoverColour); });
    QObject::connect(label, &ClickableLabel::left, label, [label] { SetTextColour(label, layout::kTextButtonColour); });
    return label;
}

}  // namespace

SettingsPanelArt LoadSettingsPanelArt(Store& artStore) {
    // The values fill the struct by position, so their order must match its fields: background,
    // ticked, unticked.
    return {LoadBitmapItem(artStore, items::kSettingsBackground), LoadBitmapItem(artStore, items::kTicked),
            LoadBitmapItem(artStore, items::kUnticked)};
}

// The controls are made in their stacking order: later ones lie above earlier ones.
SettingsPanel::SettingsPanel(const SettingsPanelArt& art, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("settingsPanel"));
    setGeometry(layout::kSettingsPanelRect);
    auto* background = new SkinImage(this);
    background->setObjectName(QStringLiteral("settingsBackground"));
    background->setGeometry(layout::kSettingsBackgroundRect);
    background->SetPicture(art.background);

    // A mark is named for assistive technology by the text beside it.
    const auto makeMark = [&](const char* name, const QString& accessibleName, QPoint pos) {
        auto* mark = new TickMark(art.ticked, art.unticked, pos, this);
        mark->setObjectName(QLatin1String(name));
        mark->setAccessibleName(accessibleName);
        return mark;
    };
    m_turnYesMark = makeMark("turnYesMark", texts::kTurnYesName, layout::kTurnYesMarkPos);
    m_turnNoMark = makeMark("turnNoMark", texts::kTurnNoName, layout::kTurnNoMarkPos);
    // A level's mark sits in slot level - 1, so hard, level 3, is in slot 2.
    m_levelMarks[2] = makeMark("hardMark", texts::kHardLevel, layout::kHardMarkPos);
    m_levelMarks[1] = makeMark("mediumMark", texts::kMediumLevel, layout::kMediumMarkPos);
    m_levelMarks[0] = makeMark("easyMark", texts::kEasyLevel, layout::kEasyMarkPos);
    // Captured by value, level stays fixed for each connection: the medium mark in slot 1 calls
    // ChooseLevel(2).
    for (int level = 1; level <= int(m_levelMarks.size()); ++level)
        connect(m_levelMarks[size_t(level - 1)], &SkinImage::clicked, this, [this, level] { ChooseLevel(level); });
    connect(m_turnYesMark, &SkinImage::clicked, this, [this] { ChooseRotate(true); });
    connect(m_turnNoMark, &SkinImage::clicked, this, [this] { ChooseRotate(false); });

    auto* back = MakeTextButton(this, QStringLiteral("backButton"), texts::kBackButton, layout::kBackButtonRect);
    connect(back, &ClickableLabel::clicked, this, &QWidget::hide);
    auto* confirm =
        MakeTextButton(this, QStringLiteral("confirmButton"), texts::kConfirmButton, layout::kConfirmButtonRect);
    connect(confirm, &ClickableLabel::clicked, this, &SettingsPanel::Confirm);
    MakeLabels();
    // Hidden explicitly, so that showing the parent does not show the panel as well.
    hide();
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

void SettingsPanel::Open(QSize window, const CutSettings& applied) {
    m_choice = applied;
    // The marks are set before the panel is shown, so it does not appear with the ticks of an
    // abandoned choice.
    ShowChoice();
    // Halves are whole-number divisions, and the result counts from the parent's corner. A 1018 x
    // 764 window and the 489 x 373 panel give x = 509 - 244 = 265 and y = 382 - 186 - 100 = 96.
    move(window.width() / 2 - width() / 2, window.height() / 2 - height() / 2 - layout::kSettingsPanelRaise);
    show();
    // Siblings created after the panel would otherwise lie above it.
    raise();
}

void SettingsPanel::ChooseLevel(int level) {
    m_choice.level = level;
    ShowChoice();
}

void SettingsPanel::ChooseRotate(bool rotate) {
    m_choice.rotate = rotate;
    ShowChoice();
}

void SettingsPanel::Confirm() {
    // Hidden before the signal, since a directly connected slot runs inside the emit and may cut
    // the puzzle or open an error box.
    hide();
    emit settingsConfirmed(m_choice);
}

void SettingsPanel::ShowChoice() {
    // Level 2 ticks slot 1 alone, as 1 + 1 == 2; a level without a slot would leave these marks
    // unticked.
    for (size_t i = 0; i < m_levelMarks.size(); ++i) m_levelMarks[i]->SetTicked(int(i) + 1 == m_choice.level);
    // Two marks show one flag, so exactly one is ticked, and clicking the ticked one changes
    // nothing.
    m_turnYesMark->SetTicked(m_choice.rotate);
    m_turnNoMark->SetTicked(!m_choice.rotate);
}

}  // namespace tilora
