// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
#include "common/TiloraError.h"

namespace tilora {

// Raised by the data store for a corrupt stored form, a malformed container or
// a name that is already taken. Its text says what is wrong.
class StoreError : public TiloraError {
public:
    using TiloraError::TiloraError;
};

}  // namespace tilora
