// How textures are sampled.
#pragma once

#include <array>

#include "engine/polygon/textures/texture_manager.h"

struct FilterMode {
    const char* name;
    GLint minification, magnification;
};

inline constexpr std::array<FilterMode, 6> glfiltermodes = {{
    {"GL_NEAREST", GL_NEAREST, GL_NEAREST},
    {"GL_LINEAR", GL_LINEAR, GL_LINEAR},
    {"GL_NEAREST_MIPMAP_NEAREST", GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST},
    {"GL_LINEAR_MIPMAP_NEAREST", GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR},
    {"GL_NEAREST_MIPMAP_LINEAR", GL_NEAREST_MIPMAP_LINEAR, GL_NEAREST},
    {"GL_LINEAR_MIPMAP_LINEAR", GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR},
}};
inline constexpr int kLastFilterMode = glfiltermodes.size() - 1;

// Binds a loaded texture and gives it the current filter mode and anisotropy, and its wrapping.
void apply_texture_parameters(const PTMHead& record, bool clamped);

// Gives the current filter mode and anisotropy to every texture and model skin that is loaded.
void gltexapplyprops();
