#include "app/Fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace tilora {
namespace {

const QString kDejaVuSans = QStringLiteral("DejaVu Sans");
const QString kLiberationSans = QStringLiteral("Liberation Sans");
// fontconfig does not scan this folder, so the files are loaded by hand.
const QStringList kTahomaFiles = {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
                                  QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")};

// Loads the Tahoma clone; returns its family name, or an empty string.
QString LoadTahomaClone() {
    QString family;
    for (const QString& file : kTahomaFiles) {
        if (!QFile::exists(file)) continue;
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0) continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // The first family found names the clone, but the loop goes on so that the second file is
        // loaded too.
        if (family.isEmpty() && !families.isEmpty()) family = families.first();
    }
    return family;
}

}  // namespace

void InstallFontSubstitutes() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QFont::insertSubstitution(kArial, kLiberationSans);
    QFont::insertSubstitution(kVerdana, kDejaVuSans);
    const QString tahoma = LoadTahomaClone();
    // A clone whose family already matches kTahoma, whatever the letter case, is found by that
    // name and needs no substitution.
    if (tahoma.isEmpty())
        QFont::insertSubstitution(kTahoma, kDejaVuSans);
    else if (tahoma.compare(kTahoma, Qt::CaseInsensitive) != 0)
        QFont::insertSubstitution(kTahoma, tahoma);
}

QFont PixelFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    // Must be above zero; Qt ignores other sizes with a warning.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace tilora
