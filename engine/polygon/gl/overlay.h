// Flat drawing over the picture in OpenGL mode. The entry points are in engine/polygon/drawing.h.
#pragma once

#include <array>
#include <cstdint>

#include "engine/platform/video.h"
#include "engine/polygon/gl/draw_calls.h"

extern GLuint texttexture;  // the three fonts in one texture; 0 until it is needed

void polyrend_preparetext();  // makes it, unless it is there

namespace polygon {

// False in the software modes, and in the editor's 2D mode.
bool opengl_draws_screen();

GlColour gl_colour(palentry colour, uint8_t alpha);

struct Rectangle {
    float x = 0, y = 0, width = 0, height = 0;
};

// The corners, clockwise from the top left, of a place on the screen that shows a part of a texture.
std::array<PolygonVertex, 4> screen_rectangle(Rectangle place, Rectangle part);

}  // namespace polygon
