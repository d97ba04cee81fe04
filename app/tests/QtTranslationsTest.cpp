// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTranslator>

#include "app/QtTranslations.h"

namespace tilora {
namespace {

// Qt's own buttons, as its dialogs show them, say Polish once the
// translations are installed.
TEST(QtTranslations, QtsOwnButtonsSpeakPolish) {
    ASSERT_TRUE(InstallQtTranslations(*qApp)) << "Qt's Polish translations (qt6-translations-l10n) are not installed";
    QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Anuluj"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text(), QStringLiteral("Otwórz"));

    // The other tests of this program expect Qt's own texts untranslated.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

}  // namespace
}  // namespace tilora
