// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The white cover over the gallery's browser: it says that the gallery loads
// or that a picture downloads, and offers the retry text when the gallery
// page could not be shown. The gallery window decides when it shows.
#include <QWidget>

class QLabel;

namespace tilora {

class ClickableLabel;

class LoadingCover : public QWidget {
    Q_OBJECT
public:
    explicit LoadingCover(QWidget* parent);

    void SetRetryShown(bool shown);
    bool RetryShown() const;
    // Says that a picture downloads, or again that the gallery loads.
    void SetDownloading(bool downloading);

signals:
    // The retry text was clicked, and has hidden itself.
    void retryClicked();

private:
    QLabel* m_loadingText = nullptr;
    ClickableLabel* m_retryText = nullptr;
};

}  // namespace tilora
