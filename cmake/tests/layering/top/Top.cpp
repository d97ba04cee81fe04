#include "beside/Beside.h"
// beside links lower privately: linked into top, but not top's to include.
#include "lower/Lower.h"
int Top() { return Beside() - Lower(); }
