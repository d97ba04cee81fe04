// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A game started where no desktop is (over ssh, from a text console) ends
// with one line that says why and exit status 1, instead of Qt's abort
// with a core dump when no display can be opened. While the application
// object looks for its display, Qt's messages are held back; if no platform
// can start, only kNeedsDesktop is printed. Once the application object
// stands, the held messages are written to the standard error as Qt's own
// handler writes them.
#include <QStringList>
#include <QtGlobal>

namespace tilora {

inline constexpr char kNeedsDesktop[] =
    "tilora: Tilora needs a graphical desktop (X11 or Wayland), and none could be reached";

class DisplayRequired {
public:
    DisplayRequired();
    ~DisplayRequired() { Release(); }
    DisplayRequired(const DisplayRequired&) = delete;
    DisplayRequired& operator=(const DisplayRequired&) = delete;

    // The application object stands: the earlier message handler again,
    // and the messages held so far written out.
    void Release();

private:
    QtMessageHandler m_previous = nullptr;
    bool m_holding = false;
};

}  // namespace tilora
