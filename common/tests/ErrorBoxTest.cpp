// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include <gtest/gtest.h>

#include "common/widgets/ErrorBox.h"

namespace tilora {
namespace {

// Checks the wording and the set-up of the error box. The first test feeds texts with different
// last characters to the full stop rule, and the second builds a whole box and reads its
// properties back without running it.
TEST(ErrorBoxText, AppendsAFullStopOnlyAfterCharactersThatSortAfterIt) {
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {"Nie można otworzyć pliku", "Nie można otworzyć pliku."},
        {"JPEG error #42", "JPEG error #42."},
        {"Gotowe.", "Gotowe."},
        {"", ""},
        {"Uwaga!", "Uwaga!"},    // '!' sorts before '.'
        {"(brak)", "(brak)"},    // ')' sorts before '.'
        {"a,", "a,"},            // ',' sorts before '.'
        {"ścieżka /", "ścieżka /."},  // '/' sorts after '.'
        {"Czy na pewno?", "Czy na pewno?."},  // so does '?'
        {"źle ż", "źle ż."},
    };
    // The last character decides: ',' is 44, below the 46 of '.', so "a," stays; '/' is 47 and
    // gains a stop. An equal character or an empty text changes nothing.
    for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.text), c.shown) << c.text.toStdString();
}

TEST(ErrorBox, IsAModalErrorWithOneOkButtonAndTheProgramsCaption) {
    const auto box = MakeErrorBox(QStringLiteral("Plik jest uszkodzony"));
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Tilora"));
    // The text given has no full stop, so this also shows that the box applies the rule tested
    // above.
    EXPECT_EQ(box->text(), QStringLiteral("Plik jest uszkodzony."));
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
}

}  // namespace
}  // namespace tilora
