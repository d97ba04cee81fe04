// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "gallery/BrowserStart.h"

#include "gallery/GalleryConstants.h"
#include "gallery/GalleryWindowTexts.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QStringList>

namespace tilora {
namespace {

using namespace gallery;

// The flags the browser is started with: those of its environment variable,
// and the program's arguments after the marker that hands them to it.
QStringList BrowserFlags() {
    QStringList flags = qEnvironmentVariable(kBrowserFlagsVariable).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype marker = arguments.indexOf(kBrowserArgumentsMarker);
    if (marker >= 0) flags += arguments.mid(marker + 1);
    return flags;
}

bool SandboxTurnedOff() {
    return qEnvironmentVariableIsSet(kDisableSandboxVariable) || BrowserFlags().contains(kNoSandboxFlag);
}

}  // namespace

QString BrowserStartRefusal() {
    if (geteuid() == 0 && !SandboxTurnedOff()) return texts::kBrowserRefusesRootText;
    return {};
}

}  // namespace tilora
