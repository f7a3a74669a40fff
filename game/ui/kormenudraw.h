// What menus are drawn with: their lettering, sliders and backgrounds.
//
// Places down the screen are given for one of 200 lines; from 400 lines on they are twice as far down. The pictures
// keep their size.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr int kMenuCentred = -1;  // for `x` or `row`

struct MenuStyle {
    int pal = 0;
    int shade = 0;
    bool proportional = true;
};

// Prints letters, digits and "!" to "/" in capitals. Any other character leaves a gap.
void mprintf(int32_t x, int row, MenuStyle style, std::string_view text);

// Draws one line of the list of saved games, and the typing cursor behind a name of so many characters.
void draw_slot_line(int slot, std::string_view name, int pal);
void draw_slot_cursor(int slot, int name_length);

// `value` is 0..16.
void draw_slider(int32_t y, int value);

// The menus' background, and the page of keys.
void showmenu();
void showhelpscreen();

// A tile of 320 x 200, fitted to the screen.
void draw_full_screen_picture(int tile, unsigned flags = 0);
