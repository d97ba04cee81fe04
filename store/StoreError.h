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
