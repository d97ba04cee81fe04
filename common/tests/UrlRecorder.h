// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// Stands in for the default web browser while it exists: notes every address
// that the program hands to it (QDesktopServices::openUrl) for the schemes
// given, and opens nothing.
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace tilora::testkit {

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    explicit UrlRecorder(QStringList schemes = {QStringLiteral("http"), QStringLiteral("https")});
    ~UrlRecorder() override;

    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url);

private:
    QStringList m_schemes;
};

}  // namespace tilora::testkit
