// A module for the tests of loading modules on first use.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int TiloraTestAnswer() { return 42; }
