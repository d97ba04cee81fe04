// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The keyboard's way through the gallery page, which itself gets no key: a
// highlight drawn around one picture link, moved in reading order, and the
// pick of the highlighted picture, which clicks the link in the page so that
// it takes the road a mouse click takes (the page's navigation check). The
// highlight also goes to a link that assistive technology gives the focus
// (the browser's accessible links offer no press, only the focus), so a
// screen reader's Enter picks the picture it reads.
#include <QList>
#include <QObject>

class QWebEnginePage;

namespace tilora {

class PictureLinkHighlight : public QObject {
    Q_OBJECT
public:
    explicit PictureLinkHighlight(QWebEnginePage* page);

    // Moves the highlight `step` links on (one forward, minus one back),
    // staying at the first and the last; the first step highlights the first
    // picture.
    void Step(int step);
    // Picks the highlighted picture, if any, as a click on it does.
    void Pick();

private:
    void LearnOrder();
    void TakeWaitingSteps();

    QWebEnginePage* m_page;
    // The page's picture links in reading order, learnt from the page at the
    // first step after a load; steps taken meanwhile wait for it. Which link
    // is highlighted the page itself holds.
    bool m_orderKnown = false;
    QString m_order;  // as a script's array of the links' places among the document's links
    QList<int> m_waitingSteps;
};

}  // namespace tilora
