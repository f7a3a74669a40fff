// Shows the 8-bit frame through OpenGL: the frame and the palette are textures, and a shader joins them on a quad
// that keeps the frame's shape inside the window. Private to this folder.
#pragma once

#include <cstdint>
#include <span>

#include "engine/platform/opengl.h"
#include "engine/platform/video.h"
#include "engine/platform/window.h"

namespace platform {

// An object's name is 0 while it does not exist.
struct GlPresenter {
    GLuint program = 0;  // stays current for as long as the mode lasts
    GLuint palette_texture = 0, frame_texture = 0;
    GLuint vertex_array = 0, element_buffer = 0, vertex_buffer = 0;
    GLint gamma_uniform = 0;
    Size frame;
    Size drawable;                       // the window's pixels when the quad was last laid out
    float visible_u = 0, visible_v = 0;  // the share of the texture that the frame's picture covers
};

// 0, or -1 when the shaders cannot be built; what was made by then is left for `glwrenk_delete_8bit_shader`.
int glwrenk_prepare_8bit_shader(GlPresenter& presenter, Size frame, int bytes_per_row, Size drawable);
void glwrenk_delete_8bit_shader(GlPresenter& presenter);

void glwrenk_update_window_size(GlPresenter& presenter, Size drawable);
void glwrenk_update_8bit_palette(const GlPresenter& presenter, std::span<const palentry, 256> colours);
void glwrenk_set_8bit_gamma(const GlPresenter& presenter, float gamma);
void glwrenk_update_8bit_frame(const GlPresenter& presenter, const uint8_t* pixels, int bytes_per_row, int height);
void glwrenk_draw_8bit_frame(const GlPresenter& presenter);

}  // namespace platform
