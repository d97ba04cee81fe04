// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
// An error that leaves an event handler unforeseen travels to the
// application's last safety net, which shows it and lets the program go on.
// This needs the program's own application object (ProgramApplicationMain.cpp).
#include <gtest/gtest.h>

#include <QTest>

#include "app/ErrorHandler.h"
#include "app/tests/ErrorBoxAnswerer.h"
#include "common/widgets/SkinButton.h"

namespace tilora {
namespace {

TEST(ErrorRoad, AnErrorLeavingAClickHandlerIsShownAndTheProgramGoesOn) {
    SkinButton control;
    control.resize(40, 40);
    control.show();
    int clicks = 0;
    QObject::connect(&control, &SkinButton::clicked, [&] {
        ++clicks;
        if (clicks == 1) throw TiloraError(QStringLiteral("Nie można odczytać obrazka"));
        if (clicks == 2) throw std::runtime_error("out of memory");
    });

    BoxAnswerer answerer;
    answerer.ArmOnce();
    QTest::mouseClick(&control, Qt::LeftButton);
    EXPECT_EQ(answerer.seen, 1);
    EXPECT_EQ(answerer.caption, QStringLiteral("Tilora"));
    EXPECT_EQ(answerer.text, QStringLiteral("Nie można odczytać obrazka."));
    EXPECT_EQ(answerer.icon, QMessageBox::Critical);

    answerer.ArmOnce();
    QTest::mouseClick(&control, Qt::LeftButton);
    EXPECT_EQ(answerer.seen, 2);
    EXPECT_EQ(answerer.text, QStringLiteral("out of memory."));

    QTest::mouseClick(&control, Qt::LeftButton);  // still answering, no box this time
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(answerer.seen, 2);
}

}  // namespace
}  // namespace tilora
