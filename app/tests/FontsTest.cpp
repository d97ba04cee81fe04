#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

#include "app/Fonts.h"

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
        {kTahoma, {"Tahoma", "DejaVu Sans"}},  // the Wine clone when it is installed
    };
    const QString polish = QStringLiteral("óąćęłńśźżÓĄĆĘŁŃŚŹŻ");
    for (const auto& c : cases) {
        for (bool bold : {false, true}) {
            const QFont font = PixelFont(c.designed, 16, bold);
            EXPECT_EQ(font.pixelSize(), 16);
            EXPECT_TRUE(c.standIns.contains(QFontInfo(font).family())) << QFontInfo(font).family().toStdString();
            const QFontMetrics metrics(font);
            for (QChar letter : polish) EXPECT_TRUE(metrics.inFont(letter)) << c.designed.toStdString();
        }
    }
}

}  // namespace
}  // namespace tilora
