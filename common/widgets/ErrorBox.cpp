// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/widgets/ErrorBox.h"

#include <QApplication>

#include <algorithm>

#include "common/widgets/OnScreenWindow.h"

namespace tilora {
namespace {

const QChar kFullStop = u'.';

// The window the box stands over, so that the desktop places it there: the
// active window, or else the program's first shown window (the box can come
// while another program has the focus), as the screen shows it. A dialog that
// has just closed (a picture refused from the open dialog) can still be the
// active window until the desktop's focus change arrives; the box then stands
// over the window that shows.
QWidget* ErrorBoxOwner() {
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto shown = std::find_if(windows.begin(), windows.end(),
                                    [](const QWidget* w) { return w->isVisible() && w->windowType() == Qt::Window; });
    return shown == windows.end() ? nullptr : OnScreenWindow(*shown);
}

}  // namespace

QString ErrorBoxText(const QString& text) {
    // The empty text is ruled out first because back() needs a character.
    if (!text.isEmpty() && text.back() > kFullStop) return text + kFullStop;
    return text;
}

std::unique_ptr<QMessageBox> MakeErrorBox(const QString& text, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, kProgramTitle, ErrorBoxText(text),
                                             QMessageBox::Ok, parent);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

void ShowErrorBox(const QString& text) { MakeErrorBox(text, ErrorBoxOwner())->exec(); }

}  // namespace tilora
