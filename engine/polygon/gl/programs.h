// The OpenGL objects behind the draw calls: two shader programs with their buffers, and what they share.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/platform/opengl.h"

extern GLuint nulltexture;  // one clear black texel

// Makes both programs afresh. One that does not compile or link is logged, and its draws are then dropped.
void polyrend_loadshaders();

// Compiles the file of this name in the current folder or, when there is none, the built-in text. 0 on failure.
GLuint polyrend_load_shader(GLenum kind, std::string_view built_in, const char* filename);

namespace polygon {

void delete_programs();  // and their buffers, and `nulltexture`

// A new unfiltered texture of square RGBA texels; 0 when OpenGL gives no name.
GLuint make_plain_texture(int side, std::span<const uint32_t> texels);

// Each does nothing for the name 0, and leaves the name 0.
void delete_texture(GLuint& name);
void delete_buffer(GLuint& name);

}  // namespace polygon
