// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// A contact sheet of the built-in artwork: every item of both stores at its
// own size under its name, so that the whole skin can be judged at a glance.
#include <QImage>

namespace tilora::art {

// Decodes every item of the embedded stores and lays them out in store order.
QImage DrawContactSheet();

}  // namespace tilora::art
