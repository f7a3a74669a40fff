// The 3D view's picture, and the messages, prompts and pointer drawn over it.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/maths.h"

extern int32_t whitecol, blackcol;  // the brightest and the darkest colour of the palette

// Sets the two from the base palette.
void find_palette_extremes();

// Draws the map as the camera sees it.
void draw_3d_view();

// Writes on the top line, which holds 38 characters.
void printmessage256(std::string_view text);

// Logs a message and has `draw_notice` keep it on the top line for a few seconds.
void post_notice(std::string_view text);
void show_notice(std::string_view text);  // the same, for what has been logged in other words
void draw_notice();

// Between two pixels.
void draw_white_line(Point2 from, Point2 to);

// Draws the pointer's cross.
void showmouse();

// Asks for a number on the top line, over the live view. See NumberPrompt.
int16_t getnumber256(std::string_view prompt, int32_t old_value, int32_t limit, bool allow_sign);
