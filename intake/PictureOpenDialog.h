#pragma once
#include <QFileDialog>
#include <QStringList>

class QLabel;

namespace tilora {

// The choices of the picture-open dialog: description and pattern list
// pairs, separated by "|"; the first choice is selected when it opens.
inline const QString kPictureFilterText = QStringLiteral(
    "Wszystie (*.bmp;*.jpg;*.png;*.gif)|*.bmp;*.jpg;*.png;*.gif|BMP (*.bmp)|*.bmp|JPEG (*.jpg)|*.jpg|"
    "PNG (*.png)|*.png|GIF (*.gif)|*.gif");

// Turns a "description|patterns|description|patterns" filter text into Qt
// name filters, "description (pattern pattern)". A description's own
// parenthesised pattern list is replaced by the real one; a description
// without patterns is dropped.
QStringList NameFiltersFromFilterText(const QString& filterText);

// The object name of the dialog's preview.
inline const QString kPicturePreviewName = QStringLiteral("picturePreview");

// The picture-open dialog: Qt's own file dialog with a preview beside the
// file list that shows the selected picture scaled to fit, and nothing for
// a file that is not a picture.
class PictureOpenDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit PictureOpenDialog(QWidget* parent = nullptr, const QString& filterText = kPictureFilterText);

    void done(int result) override;

private:
    void ShowPreview(const QString& path);

    QLabel* m_preview;
};

}  // namespace tilora
