/*
 * Supplies the constant 1, inline so that several sources may include it.
 */
#pragma once
inline int Lower() { return 1; }
