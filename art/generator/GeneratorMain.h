// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The frame of a program that makes artwork at build time: an offscreen
// application, its arguments counted, its failure told on the console.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace tilora::art {

// Runs generate with the program's arguments (the program's own name first)
// once there are `arguments` of them besides it; otherwise prints
// "usage: <usage>" and returns 2. A TiloraError from generate is printed after
// the program's name and gives 1; success gives 0.
int RunGenerator(int argc, char** argv, const QString& usage, int arguments,
                 const std::function<void(const QStringList& args)>& generate);

// Writes bytes to path whole, or not at all. Throws TiloraError.
void WriteFile(const QString& path, const QByteArray& bytes);

}  // namespace tilora::art
