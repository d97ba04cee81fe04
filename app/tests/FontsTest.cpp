// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

#include "app/MainWindowTexts.h"
#include "common/widgets/Fonts.h"
#include "gallery/GalleryWindowTexts.h"

namespace tilora {
namespace {

TEST(Fonts, DesignedFamiliesMapOntoInstalledStandInsThatWritePolish) {
    InstallFontSubstitutes();
    InstallFontSubstitutes();  // a second call changes nothing
    const struct {
        QString designed;
        QStringList standIns;
    } cases[] = {
        {kArial, {"Liberation Sans"}},
        {kVerdana, {"DejaVu Sans"}},
        {kTahoma, {"DejaVu Sans"}},
    };
    const QString polish = QStringLiteral("óąćęłńśźżÓĄĆĘŁŃŚŹŻ");
    for (const auto& c : cases) {
        for (bool bold : {false, true}) {
            const QFont font = PixelFont(c.designed, 16, bold);
            EXPECT_EQ(font.pixelSize(), 16);
            EXPECT_TRUE(c.standIns.contains(QFontInfo(font).family())) << QFontInfo(font).family().toStdString();
            const QFontMetrics metrics(font);
            for (QChar letter : polish) EXPECT_TRUE(metrics.inFont(letter)) << c.designed.toStdString();
            // The settings panel's labels (Tahoma) are sized to their text from the
            // ascent: an accent above it would be cut off.
            if (c.designed == kTahoma) {
                EXPECT_GE(metrics.boundingRect(QStringLiteral("ŚŹŻĆŃÓ")).top(), -metrics.ascent())
                    << (bold ? "bold" : "regular");
            }
        }
    }
}

// No other font fills in a letter the stand-in lacks, so each of them must
// hold every character of every text the two windows write.
TEST(Fonts, EveryWindowTextIsWrittenWithTheStandInsOwnLetters) {
    InstallFontSubstitutes();
    const QString windowTexts[] = {texts::kBannerTitle, texts::kGalleryButton,   texts::kOpenButton,   texts::kPrintButton,
                                   texts::kLevelButton,    texts::kThumbnailCaption,  texts::kBackButton, texts::kConfirmButton,
                                   texts::kSettingsTitle,       texts::kEasyLevel,   texts::kMediumLevel, texts::kHardLevel,
                                   texts::kTurnPieces,     texts::kYes,     texts::kNo,
                                   gallery::texts::kBannerTitle, gallery::texts::kLoadingText,
                                   gallery::texts::kDownloadingText, gallery::texts::kRetryText};
    for (const QString& family : {kArial, kVerdana, kTahoma}) {
        for (bool bold : {false, true}) {
            const QFontMetrics metrics(PixelFont(family, 16, bold));
            for (const QString& text : windowTexts)
                for (QChar letter : text)
                    EXPECT_TRUE(metrics.inFont(letter))
                        << family.toStdString() << (bold ? " bold: " : ": ") << text.toStdString();
        }
    }
}

}  // namespace
}  // namespace tilora
