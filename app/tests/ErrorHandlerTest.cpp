// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "app/ErrorHandler.h"

namespace tilora {
namespace {

// Hands DeliverShowingErrors callables that return or throw, and collects in one list the texts it
// reports.
TEST(ErrorDelivery, ShowsTheErrorsTextAndCarriesOn) {
    QStringList shown;
    const auto show = [&](const QString& text) { shown << text; };

    EXPECT_TRUE(DeliverShowingErrors([] { return true; }, show));
    EXPECT_TRUE(shown.isEmpty());

    // A lambda that only throws would be deduced to return void, so bool is spelled out.
    EXPECT_FALSE(DeliverShowingErrors([]() -> bool { throw TiloraError(QStringLiteral("Błąd JPEG #3")); }, show));
    EXPECT_FALSE(DeliverShowingErrors([]() -> bool { throw std::runtime_error("out of range"); }, show));
    // The list spans all three calls, so order and count are checked too.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Błąd JPEG #3"), QStringLiteral("out of range")}));
}

}  // namespace
}  // namespace tilora
