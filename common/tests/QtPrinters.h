// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// How GoogleTest prints the Qt values that tests compare, so that a failure
// says what it compared in words instead of the object's raw bytes. The build
// puts this header in front of every source file of every test program (see
// cmake/TiloraTest.cmake): GoogleTest finds a PrintTo by argument-dependent
// lookup, in the namespace of the printed type, wherever an expectation is
// instantiated, and a test file that forgot an include would silently print
// bytes again.
#include <QtGlobal>

#include <iosfwd>

QT_BEGIN_NAMESPACE
class QByteArray;
class QChar;
class QColor;
class QImage;
class QPoint;
class QPointF;
class QRect;
class QRectF;
class QSize;
class QSizeF;
class QString;
class QUrl;

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(QChar character, std::ostream* out);
// Its length and its first bytes: as text when they are printable, else in hex.
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QPoint& point, std::ostream* out);
void PrintTo(const QPointF& point, std::ostream* out);
void PrintTo(const QSize& size, std::ostream* out);
void PrintTo(const QSizeF& size, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);
void PrintTo(const QRectF& rect, std::ostream* out);
void PrintTo(const QUrl& url, std::ostream* out);
void PrintTo(const QColor& colour, std::ostream* out);
// Its size, its format and a checksum of its pixels (two images of one size
// and format that differ then still print differently).
void PrintTo(const QImage& image, std::ostream* out);
QT_END_NAMESPACE
