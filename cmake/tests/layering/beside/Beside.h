/*
 * Declares Beside() without including lower's header, so includers do not get it.
 */
#pragma once
int Beside();
