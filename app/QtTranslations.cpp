// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tilora {
namespace {

const QLocale kInterfaceLocale(QLocale::Polish, QLocale::Poland);
const QString kQtCatalogue = QStringLiteral("qtbase");

}  // namespace

bool InstallQtTranslations(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    // With this locale, catalogue and separator, the search covers names such as qtbase_pl.qm in
    // Qt's own translations folder.
    if (!translator->load(kInterfaceLocale, kQtCatalogue, QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Otherwise the empty translator would stay with its parent, the application, until exit.
        delete translator;
        return false;
    }
    // Installing takes no ownership, so the translator has to outlive this call.
    return QCoreApplication::installTranslator(translator);
}

}  // namespace tilora
