/*
 * Passes on Lower()'s value; lower's header is needed only in this source.
 */
#include "beside/Beside.h"
#include "lower/Lower.h"
int Beside() { return Lower(); }
