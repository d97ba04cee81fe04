#include "gallery/LoadingCover.h"

#include "common/widgets/ClickableLabel.h"
#include "common/widgets/WidgetColours.h"
#include "gallery/GalleryConstants.h"

namespace tilora {

using namespace gallery;

namespace {

// Both texts of the cover: centred at the top of their fixed place, bold.
void PlaceText(QLabel* label, const QRect& geometry, const QString& text) {
    label->setGeometry(geometry);
    label->setFixedSize(geometry.size());
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font(kDefaultFontFamily, kCoverFontPoints);
    font.setBold(true);
    label->setFont(font);
    label->setText(text);
}

}  // namespace

LoadingCover::LoadingCover(QWidget* parent) : QWidget(parent) {
    setGeometry(kCoverRect);
    FillBackground(this, kCoverColour);

    m_loadingText = new QLabel(this);
    m_loadingText->setObjectName(QStringLiteral("loadingText"));
    PlaceText(m_loadingText, kLoadingTextRect, kLoadingText);

    m_retryText = new ClickableLabel(this);
    m_retryText->setObjectName(QStringLiteral("retryText"));
    PlaceText(m_retryText, kRetryTextRect, kRetryText);
    m_retryText->setWordWrap(true);
    m_retryText->setCursor(Qt::PointingHandCursor);
    SetTextColour(m_retryText, kRetryTextColour);
    m_retryText->hide();
    connect(m_retryText, &ClickableLabel::clicked, this, [this] {
        m_retryText->hide();
        emit retryClicked();
    });
}

void LoadingCover::SetRetryShown(bool shown) { m_retryText->setVisible(shown); }

bool LoadingCover::RetryShown() const { return !m_retryText->isHidden(); }

void LoadingCover::SetDownloading(bool downloading) {
    m_loadingText->setText(downloading ? kDownloadingText : kLoadingText);
}

}  // namespace tilora
