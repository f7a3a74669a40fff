// Loads the OpenGL library and its entry points.
#include <SDL.h>

#include "engine/base/log.h"
#include "engine/platform/opengl.h"
#include "engine/platform/system.h"

// Loads the OpenGL library through SDL and fills glfunc, the table through which OpenGL is called.
// loadgldriver comes before getglprocaddress, which looks names up in the loaded library;
// glwrenk_loadfunctions takes its addresses from the lookup it is handed. When a required entry is
// missing, the whole table is emptied again.
int32_t glunavailable = kGlUsable;
int32_t glswapinterval = 1;
glfunctable glfunc;

namespace {

// SDL counts its loads, and holds one of its own for each OpenGL window.
bool library_loaded = false;

const char* error_name(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
        case GL_STACK_OVERFLOW: return "GL_STACK_OVERFLOW";
        case GL_STACK_UNDERFLOW: return "GL_STACK_UNDERFLOW";
        case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
        case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
        default: return "(unknown)";
    }
}

}  // namespace

int loadgldriver(const char* path) {
    wrenkprintf("Loading %s\n", path ? path : "system OpenGL library");
    if (SDL_GL_LoadLibrary(path) != 0) return -1;
    library_loaded = true;
    return 0;
}

int unloadgldriver() {
    // Without the flag, a second call would give back a load that belongs to a window.
    if (library_loaded) SDL_GL_UnloadLibrary();
    library_loaded = false;
    return 0;
}

void* getglprocaddress(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

int glwrenk_loadfunctions(GlLookup lookup) {
    bool complete = true;
    const auto require = [&](const char* name) {
        void* address = lookup(name);
        if (!address) {
            wrenkprintf("glwrenk_loadfunctions: failed to find %s\n", name);
            // The search goes on after a miss, so that the log names each required entry that is
            // missing.
            complete = false;
        }
        return address;
    };
#define LOAD_REQUIRED(name) glfunc.name = reinterpret_cast<decltype(glfunc.name)>(require(#name));
#define LOAD_OPTIONAL(name) glfunc.name = reinterpret_cast<decltype(glfunc.name)>(lookup(#name));
    // Expands the list with one loader for each kind of entry. A missing optional entry is stored
    // as null without a message, so test it before calling it.
    WRENK_GL_ENTRY_POINTS(LOAD_REQUIRED, LOAD_OPTIONAL)
#undef LOAD_REQUIRED
#undef LOAD_OPTIONAL

    if (complete) return 0;
    glwrenk_unloadfunctions();
    return 1;
}

void glwrenk_unloadfunctions() {
    glfunc = {};
}

bool gl_functions_loaded() {
    return glfunc.glGetString != nullptr;  // the required entries come and go together
}

void glwrenk_check_errors(const char* file, int line) {
    // Each glGetError call returns and clears one recorded error, hence the loop until it gives 0.
    while (const GLenum error = glfunc.glGetError())
        debugprintf("GL error [%s:%d]: (%d) %s\n", file, line, static_cast<int>(error), error_name(error));
}
