// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "common/tests/UrlRecorder.h"

#include <QDesktopServices>

namespace tilora::testkit {

UrlRecorder::UrlRecorder(QStringList schemes) : m_schemes(std::move(schemes)) {
    // Qt calls the handler by this name through the meta-object, so Open must stay a slot taking
    // one QUrl, and a rename must change the string too.
    for (const QString& scheme : m_schemes) QDesktopServices::setUrlHandler(scheme, this, "Open");
}

UrlRecorder::~UrlRecorder() {
    for (const QString& scheme : m_schemes) QDesktopServices::unsetUrlHandler(scheme);
}

void UrlRecorder::Open(const QUrl& url) { opened << url; }

}  // namespace tilora::testkit
