// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/ErrorBox.h"

#include <QApplication>

namespace tilora {
namespace {

const QChar kFullStop = u'.';

}  // namespace

QString ErrorBoxText(const QString& text) {
    if (!text.isEmpty() && text.back() > kFullStop) return text + kFullStop;
    return text;
}

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& text, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, kProgramTitle, ErrorBoxText(text),
                                             QMessageBox::Ok, parent);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

void ShowErrorBox(const QString& text) { MakeErrorBox(text, QApplication::activeWindow())->exec(); }

}  // namespace tilora
