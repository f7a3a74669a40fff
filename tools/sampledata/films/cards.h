// What the films and the menu videos are both made of: a city at night, panels, text and portraits.
#pragma once

#include <string_view>

#include "tools/sampledata/kit/art_file.h"
#include "tools/sampledata/kit/lettering.h"
#include "tools/sampledata/kit/palette.h"

namespace sampledata {

inline constexpr int kCardWidth = 320, kCardHeight = 200;

struct Lord {
    const char* film_name;
    const char* name;
    const char* crime;
};

// In the order of their missions.
inline constexpr Lord kLords[] = {
    {"dollar", "DOLLAR", "He bought the city's debts and\nnow he collects in person."},
    {"dimarco", "DI MARCO", "Every cargo in these streets\npays him to pass."},
    {"rossi", "ROSSI", "The shore and the park were free\nuntil the fences went up."},
    {"lowell", "LOWELL", "From a desk in midtown, Lowell\nsells what the cameras see."},
    {"sonny", "SONNY", "His works turn out androids, and\nthe sewers take the failures."},
    {"connor", "CONNOR", "Connor closed the freeway and\nkeeps an army on it."},
    {"janus", "JANUS", "No one knows what the warehouses\nhold. Janus means to keep it so."},
};

// A skyline under a sky of the given hue.
Canvas night_city(Ramp sky);

// Darkens an area for text, and frames it.
void draw_panel(Canvas& canvas, Rect area, Colour frame);

void write_heading(Canvas& canvas, Spot centre, std::string_view text, Colour colour, float size = 2);

// Small text, with "\n" between its lines.
void write_lines(Canvas& canvas, int left, int top, std::string_view text, Colour colour);
void write_centred_lines(Canvas& canvas, int centre, int top, std::string_view text, Colour colour);

// A lord from the head down, as far as the area goes, with each texel `zoom` pixels large.
void draw_portrait(Canvas& canvas, Rect area, const TileSet& tiles, int lord_number, int zoom);

// The picture in the sample palette, row by row.
Bytes video_picture(const Canvas& canvas);

}  // namespace sampledata
