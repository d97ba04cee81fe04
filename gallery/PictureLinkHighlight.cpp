// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/PictureLinkHighlight.h"

#include "gallery/GalleryWindowLayout.h"
#include "gallery/PictureLinkOrder.h"

#include <QStringList>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <utility>

namespace tilora {

namespace {

// The scripts run in a world of their own: the page's scripts can neither see
// them nor change what they call.
constexpr quint32 kScriptWorld = QWebEngineScript::ApplicationWorld;

// In every gallery document: the highlight, drawn around one link and
// scrolled into view; it goes to any link that takes the focus; and a step
// along an order of links.
const QString kHighlightScriptName = QStringLiteral("tilora-picture-link-highlight");
const QString kHighlightScript = QStringLiteral(
    "window.tiloraHighlight = a => {"
    " const old = window.tiloraHighlighted;"
    " if (old) { old.style.removeProperty('outline'); old.style.removeProperty('outline-offset'); }"
    " window.tiloraHighlighted = a;"
    " a.style.setProperty('outline', '%1px solid %2', 'important');"
    " a.style.setProperty('outline-offset', '%3px', 'important');"
    " a.scrollIntoView({block: 'nearest', inline: 'nearest'}); };"
    "document.addEventListener('focusin', e => {"
    " const a = e.target.closest && e.target.closest('a[href]'); if (a) tiloraHighlight(a); }, true);"
    "window.tiloraStep = (order, step) => {"
    " const at = order.indexOf(Array.prototype.indexOf.call(document.links, window.tiloraHighlighted));"
    " const next = at < 0 ? order[0] : order[Math.min(Math.max(at + step, 0), order.length - 1)];"
    " if (next !== undefined) tiloraHighlight(document.links[next]); };");

// Every link of the page: its place, its address and its box in the view.
const QString kPageLinksScript = QStringLiteral(
    "Array.from(document.links, (a, i) => { const r = a.getBoundingClientRect();"
    " return [i, a.href, r.left, r.top, r.width, r.height]; })");
const QString kStepScript = QStringLiteral("tiloraStep(%1, %2)");
const QString kClickScript = QStringLiteral("window.tiloraHighlighted && window.tiloraHighlighted.click()");

QList<PageLink> PageLinks(const QVariant& reply) {
    QList<PageLink> links;
    for (const QVariant& entry : reply.toList()) {
        const QVariantList values = entry.toList();
        if (values.size() != 6) continue;
        links.append({values[0].toInt(), values[1].toString(),
                      QRectF(values[2].toDouble(), values[3].toDouble(), values[4].toDouble(), values[5].toDouble())});
    }
    return links;
}

QString ScriptArray(const QList<int>& values) {
    QStringList items;
    for (int value : values) items << QString::number(value);
    return QLatin1Char('[') + items.join(QLatin1Char(',')) + QLatin1Char(']');
}

}  // namespace

PictureLinkHighlight::PictureLinkHighlight(QWebEnginePage* page) : QObject(page), m_page(page) {
    QWebEngineScript highlight;
    highlight.setName(kHighlightScriptName);
    highlight.setSourceCode(kHighlightScript.arg(gallery::layout::kHighlightWidthPx)
                                .arg(gallery::layout::kHighlightColour.name())
                                .arg(gallery::layout::kHighlightOffsetPx));
    highlight.setInjectionPoint(QWebEngineScript::DocumentReady);
    highlight.setWorldId(kScriptWorld);
    m_page->scripts().insert(highlight);
    // Any load may bring a new document, and a new document its own links.
    connect(m_page, &QWebEnginePage::loadStarted, this, [this] { m_orderKnown = false; });
}

void PictureLinkHighlight::Step(int step) {
    m_waitingSteps.append(step);
    if (m_orderKnown)
        TakeWaitingSteps();
    else if (m_waitingSteps.size() == 1)
        LearnOrder();
}

void PictureLinkHighlight::Pick() { m_page->runJavaScript(kClickScript, kScriptWorld); }

void PictureLinkHighlight::LearnOrder() {
    m_page->runJavaScript(kPageLinksScript, kScriptWorld, [this](const QVariant& reply) {
        if (!reply.isValid()) return;  // the page went before it answered
        m_order = ScriptArray(PictureLinksInReadingOrder(PageLinks(reply)));
        m_orderKnown = true;
        TakeWaitingSteps();
    });
}

// The page takes the steps in the order they were asked for.
void PictureLinkHighlight::TakeWaitingSteps() {
    for (int step : std::exchange(m_waitingSteps, {}))
        m_page->runJavaScript(kStepScript.arg(m_order).arg(step), kScriptWorld);
}

}  // namespace tilora
