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

// In every gallery document: the highlight, drawn around one link, given
// the page's focus and scrolled into view; it goes to any link that takes
// the focus; and a move from the highlighted link as the arrows lead.
const QString kHighlightScriptName = QStringLiteral("tilora-picture-link-highlight");
const QString kHighlightScript = QStringLiteral(
    "window.tiloraHighlight = a => {"
    " const old = window.tiloraHighlighted;"
    " if (old) { old.style.removeProperty('outline'); old.style.removeProperty('outline-offset'); }"
    " window.tiloraHighlighted = a;"
    " a.style.setProperty('outline', '%1px solid %2', 'important');"
    " a.style.setProperty('outline-offset', '%3px', 'important');"
    " if (document.activeElement !== a) a.focus({preventScroll: true});"
    " a.scrollIntoView({block: 'nearest', inline: 'nearest'}); };"
    "document.addEventListener('focusin', e => {"
    " const a = e.target.closest && e.target.closest('a[href]'); if (a) tiloraHighlight(a); }, true);"
    "window.tiloraMove = (moves, arrow) => {"
    " const from = moves[Array.prototype.indexOf.call(document.links, window.tiloraHighlighted)];"
    " const next = from ? from[arrow] : moves.first;"
    " if (next !== undefined) tiloraHighlight(document.links[next]); };");

// Every link of the page: its place, its address, its box in the view and
// its text (a picture's alternative text where it has none of its own).
const QString kPageLinksScript = QStringLiteral(
    "Array.from(document.links, (a, i) => { const r = a.getBoundingClientRect();"
    " const img = a.querySelector('img');"
    " return [i, a.href, r.left, r.top, r.width, r.height, a.textContent.trim() || (img ? img.alt : '')]; })");
const QString kMoveScript = QStringLiteral("tiloraMove(%1, %2)");
const QString kClickScript = QStringLiteral("window.tiloraHighlighted && window.tiloraHighlighted.click()");

QList<PageLink> PageLinks(const QVariant& reply) {
    QList<PageLink> links;
    for (const QVariant& entry : reply.toList()) {
        const QVariantList values = entry.toList();
        if (values.size() != 7) continue;
        links.append({values[0].toInt(), values[1].toString(),
                      QRectF(values[2].toDouble(), values[3].toDouble(), values[4].toDouble(), values[5].toDouble()),
                      values[6].toString()});
    }
    return links;
}

// {first: 3, 3: [left, right, up, down], ...}, indexed by the Arrow enumerators.
QString ScriptMoves(const QList<LinkMoves>& moves) {
    QStringList entries;
    if (!moves.isEmpty()) entries << QStringLiteral("first: %1").arg(moves.first().index);
    for (const LinkMoves& m : moves)
        entries << QStringLiteral("%1: [%2, %3, %4, %5]").arg(m.index).arg(m.left).arg(m.right).arg(m.up).arg(m.down);
    return QLatin1Char('{') + entries.join(QLatin1String(", ")) + QLatin1Char('}');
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
    // The names stay: a picture's address names the same picture, and a
    // click on it starts a load that the page's navigation check cancels.
    connect(m_page, &QWebEnginePage::loadStarted, this, [this] { m_linksKnown = false; });
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (ok && !m_linksKnown) LearnLinks();
    });
}

void PictureLinkHighlight::Move(Arrow arrow) {
    m_waitingMoves.append(arrow);
    if (m_linksKnown)
        TakeWaitingMoves();
    else
        LearnLinks();
}

void PictureLinkHighlight::Pick() { m_page->runJavaScript(kClickScript, kScriptWorld); }

QString PictureLinkHighlight::PictureName(const QUrl& picture) const { return m_names.value(picture); }

void PictureLinkHighlight::LearnLinks() {
    if (m_learning) return;
    m_learning = true;
    m_page->runJavaScript(kPageLinksScript, kScriptWorld, [this](const QVariant& reply) {
        m_learning = false;
        if (!reply.isValid()) return;  // the page went before it answered
        const QList<PageLink> links = PageLinks(reply);
        m_moves = ScriptMoves(PictureLinkMoves(links));
        for (const PageLink& link : links)
            if (!link.text.isEmpty()) m_names.insert(QUrl(link.address), link.text);
        m_linksKnown = true;
        TakeWaitingMoves();
    });
}

// The page takes the moves in the order they were asked for.
void PictureLinkHighlight::TakeWaitingMoves() {
    for (Arrow arrow : std::exchange(m_waitingMoves, {}))
        m_page->runJavaScript(kMoveScript.arg(m_moves).arg(int(arrow)), kScriptWorld);
}

}  // namespace tilora
