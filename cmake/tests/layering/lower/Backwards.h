#pragma once
// Listed by no target, so it belongs to lower, its folder's library: lower
// does not link upper.
#include "upper/Upper.h"
