// Draws the console with the engine's tall font. Private to this folder.
#pragma once

void install_console_drawers();
