#pragma once
// Listed by no target, but its source file is beside's: beside does not link upper.
#include "upper/Upper.h"
