// OpenGL: the library, the table of entry points, what the context can do, and shader building.
//
// OpenGL is never linked. Call it through `glfunc`, as in `glfunc.glClear(GL_COLOR_BUFFER_BIT)`, and only while a
// video mode with a context is set. Main thread only.
#pragma once

#define GL_GLEXT_PROTOTYPES  // declared for their types only
#include <SDL_opengl.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/gl_entry_points.h"

inline constexpr int kGlUsable = 0;
inline constexpr int kGlSwitchedOff = 1;  // by WRENK_NOGL, or after an 8-bit mode failed to start with it
inline constexpr int kGlLibraryMissing = -1;
extern int32_t glunavailable;

// Screen refreshes per frame: 0 does not wait, -1 is adaptive.
extern int32_t glswapinterval;

struct glfunctable {
#define WRENK_GL_FIELD(name) decltype(&::name) name = nullptr;
    WRENK_GL_ENTRY_POINTS(WRENK_GL_FIELD, WRENK_GL_FIELD)
#undef WRENK_GL_FIELD
};

// All null until a context has been made. GLX gives an address for any name at all, so ask `glinfo` as well before
// calling an optional entry.
extern glfunctable glfunc;

enum class GlDebugOutput : uint8_t { None, Arb, Khr };

// What the most recent context can do.
struct glinforec {
    bool loaded = false;  // the record describes a context
    int32_t major = 0, minor = 0;
    int32_t glsl_major = 0, glsl_minor = 0;
    float max_anisotropy = 0;  // above 1 when there is anisotropic filtering
    bool bgra = false;         // textures in B, G, R, A byte order
    bool clamptoedge = false;
    bool dxt1 = false, dxt5 = false, etc1 = false;  // compressed texture formats
    bool texnpot = false;                           // texture sides need not be powers of two
    bool multisample = false;
    bool nvmultisamplehint = false;  // the quincunx filter hint
    bool sampleshading = false;
    int32_t max_texture_units = 0;
    int32_t max_texture_size = 0;  // texels a side
    int32_t max_vertex_attributes = 0;
    GlDebugOutput debug_output = GlDebugOutput::None;
};
extern glinforec glinfo;

// ---- The library ----

int loadgldriver(const char* path);  // null for the system's library; 0 or -1
int unloadgldriver();                // always 0
void* getglprocaddress(const char* name);

using GlLookup = void* (*)(const char* name);

// Fills `glfunc`. 0, or 1 after logging each required entry point that is missing; the table is then all null.
int glwrenk_loadfunctions(GlLookup lookup = getglprocaddress);
void glwrenk_unloadfunctions();
bool gl_functions_loaded();

// ---- The current context ----

inline constexpr int kGlEntryPointMissing = -1;
inline constexpr int kGlContextTooWeak = -2;

// Fills `glfunc` and `glinfo` for a new context and registers the "glinfo" command. 0 or one of the codes above.
int glwrenk_init(GlLookup lookup = getglprocaddress);

void glwrenk_enumerate_exts(const std::function<void(std::string_view name)>& visit);

// Drains the pending OpenGL errors into `debugprintf`.
void glwrenk_check_errors(const char* file, int line);

// ---- Shaders ----

// A source may hold a line for each dialect, as in "#glwrenk(3) #version 140". This blanks the tag "3" and the whole
// of every line with another tag, so that line numbers stay as they are.
std::string select_shader_dialect(std::string_view source);

// Both return the new object, or 0 after logging the compiler's complaint. The caller deletes its shaders.
GLuint glwrenk_compile_shader(GLenum type, std::string_view source);
GLuint glwrenk_link_program(std::span<const GLuint> shaders);

inline void bind_texture(int unit, GLuint texture) {
    glfunc.glActiveTexture(GL_TEXTURE0 + unit);
    glfunc.glBindTexture(GL_TEXTURE_2D, texture);
}
