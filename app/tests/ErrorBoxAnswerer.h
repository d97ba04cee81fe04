// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Answers the program's error boxes in tests that run through the program's
// own application object.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

namespace tilora {

// Answers the next error box with OK, remembering its caption, text and icon.
// It stops looking when it is destroyed.
struct BoxAnswerer {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int seen = 0;
    QObject alive;

    void ArmOnce() {
        QTimer::singleShot(0, &alive, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return ArmOnce();
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            ++seen;
            box->button(QMessageBox::Ok)->click();
        });
    }
};

}  // namespace tilora
