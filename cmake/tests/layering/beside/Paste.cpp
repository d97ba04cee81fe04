#include "beside/Paste.h"
