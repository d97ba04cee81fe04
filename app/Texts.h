#pragma once
// The main window's own texts, shown to the child exactly as written here.
#include <QString>

#include "common/ProgramTitle.h"

namespace tilora::texts {

inline const QString AppTitle = kProgramTitle;
inline const QString BannerTitle = QStringLiteral("Tilora");

// Toolbar captions; each button keeps its caption as its hint.
inline const QString Pobierz = QStringLiteral("Pobierz");
inline const QString Otworz = QStringLiteral("Otwórz");
inline const QString Drukuj = QStringLiteral("Drukuj");
inline const QString Trudnosc = QStringLiteral("Trudność");

inline const QString LabelPrv = QStringLiteral("Podgląd");
inline const QString PkPowrot = QStringLiteral("Powrót");
inline const QString PkZatwierdz = QStringLiteral("Zatwierdź");
inline const QString TkUst = QStringLiteral("Ustawienia poziomu trudności");
inline const QString TkLatwy = QStringLiteral("Łatwy (25 elementów)");
inline const QString TkSredni = QStringLiteral("Średni (100 elementów)");
inline const QString TkTrudny = QStringLiteral("Trudny (400 elementów)");
inline const QString TkObroc = QStringLiteral("Obróć puzzle");
inline const QString TkTak = QStringLiteral("TAK");
inline const QString TkNie = QStringLiteral("NIE");

}  // namespace tilora::texts
