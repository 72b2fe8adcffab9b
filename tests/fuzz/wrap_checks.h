// What every word wrap must keep on any text device: it ends, it reads and draws only inside its
// text, its lines stay in the box (the last one may overhang by its last character), and each
// justification fits the line and is reset after it.
#pragma once

#include "canvas/text_block.h"

// Lays out text with DrawWrapped through inner, and aborts with a message at the first broken
// rule. The text must be a buffer of its own, so that a read past its NUL is caught.
void CheckWrap(const TextDevice& inner, const char* text, TextBox box, TextAlign align);
