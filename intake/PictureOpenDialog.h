// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QFileDialog>
#include <QStringList>

class QLabel;

namespace tilora {

class PicturePreviewLoader;

// The first choice of the picture-open dialog, which shows every format.
inline constexpr QLatin1StringView kAllPicturesChoice{"Wszystkie"};

// The choices of the picture-open dialog, made from the table of formats
// (PictureFormats.h): description and pattern list pairs, separated by "|".
// The first choice, selected when the dialog opens, takes every format's
// extensions; one choice for each format follows.
QString PictureFilterText();
inline const QString kPictureFilterText = PictureFilterText();

// Turns a "description|patterns|description|patterns" filter text into Qt
// name filters, "description (pattern pattern)". A description's own
// parenthesised pattern list is replaced by the real one; a description
// without patterns is dropped.
QStringList NameFiltersFromFilterText(const QString& filterText);

// The object name of the dialog's preview.
inline const QString kPicturePreviewName = QStringLiteral("picturePreview");

// The picture-open dialog: Qt's own file dialog with a preview beside the
// file list that shows the highlighted picture scaled to fit, and nothing
// for a file that is not a picture. The preview is made on a worker thread
// (PicturePreviewLoader): the list answers at once, and the preview follows
// when it is ready.
class PictureOpenDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit PictureOpenDialog(QWidget* parent = nullptr, const QString& filterText = kPictureFilterText);

    void done(int result) override;

private:
    void KeepSelectionWithTypedName();
    void AskForPreview(const QString& path);
    void ShowPreview(const QImage& preview);

    QLabel* m_preview;
    PicturePreviewLoader* m_loader;
};

}  // namespace tilora
