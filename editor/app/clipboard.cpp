/*
 * Defines the one clipboard that copying and pasting share, empty at first.
 */
#include "editor/app/clipboard.h"

uint8_t somethingintab = kClipboardEmpty;
Clipboard clipboard{};
