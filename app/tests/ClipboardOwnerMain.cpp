// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// Another program that copies something, for the tests of pasting on an X
// server: it puts what its arguments say on the clipboard, says "ready" on
// its output, and serves the clipboard until it is ended.
//   tilora-clipboard-owner [--data TYPE FILE]... [--url URL]... [--text TEXT]
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    auto* contents = new QMimeData;
    QList<QUrl> urls;
    const QStringList arguments = app.arguments().mid(1);
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--data") && i + 2 < arguments.size()) {
            QFile file(arguments[i + 2]);
            if (!file.open(QIODevice::ReadOnly)) return 1;
            contents->setData(arguments[i + 1], file.readAll());
            i += 2;
        } else if (arguments[i] == QLatin1String("--url")) {
            urls << QUrl(arguments[++i]);
        } else if (arguments[i] == QLatin1String("--text")) {
            contents->setText(arguments[++i]);
        }
    }
    if (!urls.isEmpty()) contents->setUrls(urls);
    QGuiApplication::clipboard()->setMimeData(contents);
    if (!QGuiApplication::clipboard()->ownsClipboard()) return 1;
    std::puts("ready");
    std::fflush(stdout);
    return app.exec();
}
