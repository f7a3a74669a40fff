// The 2D mode's status bar: a message line on top, a band for data panels, and a line of coordinates and counts.
// Each function selects the bar for itself.
#pragma once

#include <cstdint>
#include <string_view>

// Where the panels' three columns of text begin, and the row of their headings.
inline constexpr int kPanelLeft = 8;
inline constexpr int kPanelMiddle = 200;
inline constexpr int kPanelRight = 400;
inline constexpr int kPanelTop = 32;

// Draws the bar afresh: its frame and dividing lines, the banner and the version.
void draw_status_bar();

// Writes on the message line, which holds 54 characters.
void printmessage16(std::string_view text);

// The same, and shows the frame at once: for a message that something slow or modal follows.
void show_message_now(std::string_view text);

// The bottom line: the camera's place, and how much of the map format's room is used.
void printcoords16(int32_t x, int32_t y, int angle);

// Clears the panels' band.
void clearmidstatbar16();

// The panels that list a record's fields. They do not clear the band first.
void showsectordata(int sectnum);
void showwalldata(int wallnum);
void showspritedata(int spritenum);

// Asks for a number on the message line. See NumberPrompt.
int16_t getnumber16(std::string_view prompt, int32_t old_value, int32_t limit, bool allow_sign);
