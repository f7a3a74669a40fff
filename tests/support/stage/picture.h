// What is on the screen, in colours, so that the 8-bit renderers and OpenGL can be held against each other.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "tests/support/stage/stage.h"

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;

    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& colour);

Rgb palette_rgb(int index);
int colour_distance(Rgb a, Rgb b);  // the largest difference in any channel

struct Picture {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;  // row by row, from the top

    Rgb at(int x, int y) const { return pixels[y * width + x]; }
    PixelBox box_around(Rgb colour) const;  // the default box when no pixel has the colour
    int count(Rgb colour) const;
    bool operator==(const Picture&) const = default;
};

// The frame being drawn.
Picture take_picture();

// The share of one picture's pixels whose colour the other has nowhere within a pixel of the same place.
double mismatch(const Picture& picture, const Picture& reference);
