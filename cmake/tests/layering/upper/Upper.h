/*
 * Gives 2, one more than Lower(), so including this pulls in lower's header.
 */
#pragma once
#include "lower/Lower.h"
inline int Upper() { return Lower() + 1; }
