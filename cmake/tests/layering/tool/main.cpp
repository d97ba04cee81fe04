// A program is a leaf that nothing links: its own files are not held.
#include "upper/Upper.h"
int main() { return Upper(); }
