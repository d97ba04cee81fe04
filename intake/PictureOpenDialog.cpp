// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "intake/PictureOpenDialog.h"

#include <QCompleter>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include "intake/PictureFormats.h"
#include "intake/PicturePreviewLoader.h"

namespace tilora {
namespace {

constexpr QSize kPreviewSize(240, 180);
// Qt's file dialog names its file name field and its file list so.
const QString kFileNameFieldName = QStringLiteral("fileNameEdit");
const QString kFileListName = QStringLiteral("listView");

// "*.jpg;*.jpeg": the patterns of a format's extensions.
QString Patterns(const PictureFormat& format) {
    QStringList patterns;
    for (const QLatin1StringView extension : format.extensions)
        if (!extension.isEmpty()) patterns << QStringLiteral("*.") + extension;
    return patterns.join(QLatin1Char(';'));
}

// "description (patterns)|patterns"
QString Choice(const QString& description, const QString& patterns) {
    return QStringLiteral("%1 (%2)|%2").arg(description, patterns);
}

}  // namespace

QString PictureFilterText() {
    QStringList every, choices;
    for (const PictureFormat& format : PictureFormats()) {
        every << Patterns(format);
        choices << Choice(format.name, Patterns(format));
    }
    choices.prepend(Choice(kAllPicturesChoice, every.join(QLatin1Char(';'))));
    return choices.join(QLatin1Char('|'));
}

QStringList NameFiltersFromFilterText(const QString& filterText) {
    const QStringList parts = filterText.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (patterns.isEmpty()) continue;
        if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1Char('(')))
            description = description.left(description.lastIndexOf(QLatin1Char('('))).trimmed();
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

PictureOpenDialog::PictureOpenDialog(QWidget* parent, const QString& filterText)
    : QFileDialog(parent), m_preview(new QLabel(this)), m_loader(nullptr) {
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList filters = NameFiltersFromFilterText(filterText);
    setNameFilters(filters);
    if (!filters.isEmpty()) selectNameFilter(filters.first());

    m_preview->setObjectName(kPicturePreviewName);
    m_preview->setFixedSize(kPreviewSize);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(m_preview, 0, grid->columnCount(), grid->rowCount(), 1);
    m_loader = new PicturePreviewLoader(m_preview->contentsRect().size(), this);
    connect(m_loader, &PicturePreviewLoader::previewReady, this, &PictureOpenDialog::ShowPreview);
    connect(this, &QFileDialog::currentChanged, this, &PictureOpenDialog::AskForPreview);
    KeepSelectionWithTypedName();
}

// Qt's dialog opens what its list has selected, and it selects what the name
// field names as it is typed; it lets go of what the name named before only
// while the field has the focus. The field loses it for a moment each time its
// completion list opens and takes the keyboard, and a slow machine takes the
// keys typed meanwhile: every folder the typed path passed through would stay
// selected, and the first of them would open instead of the file. So a name
// typed without the focus lets go of the selection first, as with it.
void PictureOpenDialog::KeepSelectionWithTypedName() {
    auto* field = findChild<QLineEdit*>(kFileNameFieldName);
    auto* list = findChild<QListView*>(kFileListName);
    if (!field || !list) return;
    connect(field, &QLineEdit::textEdited, list, [field, list] {
        if (!field->hasFocus()) list->selectionModel()->clearSelection();
    });
}

// The preview of the file highlighted before is no longer true: it goes at once.
void PictureOpenDialog::AskForPreview(const QString& path) {
    m_preview->clear();
    m_loader->Request(path);
}

void PictureOpenDialog::ShowPreview(const QImage& preview) {
    if (preview.isNull())
        m_preview->clear();
    else
        m_preview->setPixmap(QPixmap::fromImage(preview));
}

// The name field's completion list is a window of its own, and it opens
// again by itself when the folder it completes from has finished loading,
// even after the dialog has closed; it then stays over the game and takes
// the next press. Parting the completer from the field when the dialog
// closes hides the list and keeps it shut; the field takes its completer
// back when it gets the focus again.
void PictureOpenDialog::done(int result) {
    if (const auto* field = findChild<QLineEdit*>(kFileNameFieldName); field && field->completer())
        field->completer()->setWidget(nullptr);
    QFileDialog::done(result);
}

}  // namespace tilora
