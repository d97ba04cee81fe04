// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The gallery's application-wide input filter, installed on the application
// while the gallery window shows (the window destroys it first when it goes,
// before its parts, whose parents the filter walks): the mouse wheel is dropped everywhere, and
// keys and the right mouse button are dropped for everything inside the
// browser view (the page gets its input through child widgets of the view).
// The keys go to the gallery window instead, which leads the keyboard
// through the page's pictures itself. Inside the view touches only tap.
#include <QObject>
#include <QPointer>

class QWidget;

namespace tilora {

class GalleryInputFilter : public QObject {
    Q_OBJECT
public:
    GalleryInputFilter(QWidget* browserView, QWidget* keyTaker);

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    bool InsideBrowser(const QObject* target) const;

    QPointer<QWidget> m_browserView;
    QPointer<QWidget> m_keyTaker;
};

}  // namespace tilora
