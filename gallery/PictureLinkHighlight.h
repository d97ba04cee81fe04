// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The keyboard's way through the gallery page, which itself gets no key: a
// highlight drawn around one picture link, moved by the arrows over the
// page's grid of pictures, and the pick of the highlighted picture, which
// clicks the link in the page so that it takes the road a mouse click takes
// (the page's navigation check). The highlighted link also takes the page's
// focus, so that a screen reader reads it as the arrows reach it. The
// highlight also goes to a link that assistive technology gives the focus
// (the browser's accessible links offer no press, only the focus), so a
// screen reader's Enter picks the picture it reads.
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class QWebEnginePage;

namespace tilora {

class PictureLinkHighlight : public QObject {
    Q_OBJECT
public:
    enum class Arrow { Left, Right, Up, Down };

    explicit PictureLinkHighlight(QWebEnginePage* page);

    // Moves the highlight as the arrow leads (gallery/PictureLinkOrder.h);
    // the first arrow highlights the first picture.
    void Move(Arrow arrow);
    // Picks the highlighted picture, if any, as a click on it does.
    void Pick();
    // The text the page's link to that picture is read by; empty when the
    // page has no such link or was not read yet.
    QString PictureName(const QUrl& picture) const;

private:
    void LearnLinks();
    void TakeWaitingMoves();

    QWebEnginePage* m_page;
    // The page's picture links and where the arrows lead from each, learnt
    // from the page once it has loaded or at the first arrow; arrows
    // pressed meanwhile wait for it. Which link is highlighted the page
    // itself holds.
    bool m_linksKnown = false;
    bool m_learning = false;
    QString m_moves;  // as a script's object: the first link, and each link's four moves
    QHash<QUrl, QString> m_names;
    QList<Arrow> m_waitingMoves;
};

}  // namespace tilora
