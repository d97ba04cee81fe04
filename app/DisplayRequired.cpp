// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/DisplayRequired.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tilora {
namespace {

// Qt's message handler is a plain function, so what it holds is global:
// each message as Qt's default handler would have written it.
QStringList& Held() {
    static QStringList held;
    return held;
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // No platform plugin could start: Qt would abort next.
        std::fprintf(stderr, "%s\n", kNeedsDesktop);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    Held().append(qFormatLogMessage(type, context, text));
}

}  // namespace

DisplayRequired::DisplayRequired() : m_previous(qInstallMessageHandler(Hold)), m_holding(true) {}

void DisplayRequired::Release() {
    if (!m_holding) return;
    m_holding = false;
    qInstallMessageHandler(m_previous);
    for (const QString& line : std::exchange(Held(), {})) std::fprintf(stderr, "%s\n", qPrintable(line));
}

}  // namespace tilora
