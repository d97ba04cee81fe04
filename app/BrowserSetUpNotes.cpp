// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/BrowserSetUpNotes.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace tilora {
namespace {

// How Qt's notes on the late set-up begin.
constexpr const char* kLateSetUpNotes[] = {
    "Qt WebEngine seems to be initialized from a plugin.",
    "QtWebEngineQuick::initialize() called with QCoreApplication object already created",
    "Attribute Qt::AA_ShareOpenGLContexts must be set before QCoreApplication is created.",
};

// Qt's message handler is a plain function, so the one before is global.
QtMessageHandler g_handlerBefore = nullptr;

void PassAllButTheNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    for (const char* note : kLateSetUpNotes)
        if (text.startsWith(QLatin1String(note))) return;
    if (g_handlerBefore) {
        g_handlerBefore(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

}  // namespace

void KeepBrowserSetUpNotesFromTheConsole() {
    static const bool kept = [] {
        g_handlerBefore = qInstallMessageHandler(PassAllButTheNotes);
        return true;
    }();
    Q_UNUSED(kept);
}

}  // namespace tilora
