// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/LoadingCover.h"

#include <QLabel>

#include "common/widgets/ClickableLabel.h"
#include "common/widgets/Fonts.h"
#include "common/widgets/WidgetColours.h"
#include "gallery/GalleryWindowLayout.h"
#include "gallery/GalleryWindowTexts.h"

namespace tilora {

using namespace gallery;

namespace {

// Both texts of the cover: centred at the top of their fixed place, bold.
template <typename Text>
void PlaceText(Text* label, const QRect& geometry, const QString& text) {
    label->setGeometry(geometry);
    // Minimum and maximum size are pinned as well, so a text of another length, set later by
    // SetDownloading, leaves the label's box as it is.
    label->setFixedSize(geometry.size());
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(PixelFont(kTahoma, layout::kCoverFontPx, true));
    label->setText(text);
}

}  // namespace

LoadingCover::LoadingCover(QWidget* parent) : QWidget(parent) {
    setGeometry(layout::kCoverRect);
    FillBackground(this, layout::kCoverColour);

    m_loadingText = new QLabel(this);
    m_loadingText->setObjectName(QStringLiteral("loadingText"));
    PlaceText(m_loadingText, layout::kLoadingTextRect, texts::kLoadingText);

    m_retryText = new ClickableLabel(this);
    m_retryText->setObjectName(QStringLiteral("retryText"));
    PlaceText(m_retryText, layout::kRetryTextRect, texts::kRetryText);
    // The sentence is far wider than its 601 pixels, so it must wrap; the height of 49 leaves room
    // for about three lines at 13 pixels.
    m_retryText->setWordWrap(true);
    m_retryText->setCursor(Qt::PointingHandCursor);
    SetTextColour(m_retryText, layout::kRetryTextColour);
    // Without an explicit hide the child would appear together with the cover, and RetryShown
    // would be true from the start.
    SetRetryShown(false);
    connect(m_retryText, &ClickableLabel::clicked, this, [this] {
        // Hidden before the signal: a receiver that shows the retry text again at once would
        // otherwise have it hidden after it returns.
        SetRetryShown(false);
        emit retryClicked();
    });
}

// A hidden retry text is not pressed, by assistive technology either.
void LoadingCover::SetRetryShown(bool shown) {
    m_retryText->setVisible(shown);
    m_retryText->setEnabled(shown);
}

// Asks for the label's own hidden flag, since isVisible would also be false whenever the cover or
// its window is hidden.
bool LoadingCover::RetryShown() const { return !m_retryText->isHidden(); }

void LoadingCover::SetDownloading(bool downloading) {
    m_loadingText->setText(downloading ? texts::kDownloadingText : texts::kLoadingText);
}

}  // namespace tilora
