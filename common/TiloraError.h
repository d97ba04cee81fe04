// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include <QString>
#include <stdexcept>

namespace tilora {

// The program's error: raised where something fails, caught by the handler of
// what the user asked for and shown in the error box. Its text is the message
// the user reads.
class TiloraError : public std::runtime_error {
public:
    explicit TiloraError(const QString& text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString& Text() const noexcept { return m_text; }

private:
    QString m_text;
};

}  // namespace tilora
