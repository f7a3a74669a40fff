// Sets a video mode, with every fallback, and presents frames through whatever the mode ended up with.
#include "engine/platform/video.h"

#include <SDL.h>

#include <vector>

#include "engine/base/log.h"
#include "engine/platform/console_hooks.h"
#include "engine/platform/desktop.h"
#include "engine/platform/displays.h"
#include "engine/platform/gl_presenter.h"
#include "engine/platform/gl_shown_frame.h"
#include "engine/platform/input.h"
#include "engine/platform/opengl.h"
#include "engine/platform/program.h"
#include "engine/platform/software_presenter.h"
#include "engine/platform/window.h"

using platform::sdl_window;

int32_t xres = -1;
int32_t yres = -1;
int32_t bpp = 0;
int32_t fullscreen = 0;

uint8_t* frameplace = nullptr;
int32_t bytesperline = 0;
int32_t imageSize = 0;
int32_t numpages = 0;
std::array<int32_t, kMaxScreenHeight + 1> ylookup{};

bool videomodereset = false;
bool usesdlrenderer = false;
int32_t glmultisample = 0;

VideoHooks video_hooks;
void (*baselayer_videomodewillchange)() = nullptr;
void (*baselayer_videomodedidchange)() = nullptr;

std::array<palentry, 256> curpalettefaded{};

SDL_Window* platform::sdl_window = nullptr;

namespace {

// OpenGL does not say what a buffer holds after a swap, so whatever should stay on the screen is drawn every frame.
constexpr int kOpenGlPages = 127;

SDL_GLContext gl_context = nullptr;
platform::GlPresenter gl8bit;
platform::GlShownFrame shown_frame;
std::vector<uint8_t> frame;

// A request that has passed `checkvideomode`.
struct Mode {
    platform::Size size;
    int depth = 0;
    bool fills_screen = false;
    int display = 0;
    unsigned refresh = 0;    // Hz, 0 when unknown
    int platform_mode = -1;  // as in validmodeentry

    bool paletted() const { return depth == kPalettedDepth; }
    int bytes_per_row() const { return (size.width & ~3) + 4; }
};

void call_if_set(void (*hook)()) {
    if (hook) hook();
}

platform::Size drawable_size() {
    platform::Size size;
    SDL_GL_GetDrawableSize(sdl_window, &size.width, &size.height);
    return size;
}

void log_mode(const Mode& mode) {
    const auto [width, height] = mode.size;
    if (!mode.fills_screen) {
        wrenkprintf("Setting video mode %dx%d (%d-bit windowed)\n", width, height, mode.depth);
    } else if (mode.refresh != 0) {
        wrenkprintf("Setting video mode %dx%d (%d-bit fullscreen, display %d, %u Hz)\n", width, height, mode.depth,
                    mode.display, mode.refresh);
    } else {
        wrenkprintf("Setting video mode %dx%d (%d-bit fullscreen, display %d)\n", width, height, mode.depth,
                    mode.display);
    }
}

void ask_for_core_context() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, glmultisample > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, glmultisample > 0 ? 1 << glmultisample : 0);
}

bool create_window(const Mode& mode) {
    uint32_t flags = SDL_WINDOW_HIDDEN;
    if (!glunavailable) {
        ask_for_core_context();
        flags |= SDL_WINDOW_OPENGL;
    }
    // The presenters scale an 8-bit frame, so it needs no change of the display's mode.
    if (mode.fills_screen) flags |= mode.paletted() ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_FULLSCREEN;

    const auto [width, height] = mode.size;
    const SDL_Rect& bounds = platform::displays[mode.display].bounds;
    SDL_Rect place{bounds.x + (bounds.w - width) / 2, bounds.y + (bounds.h - height) / 2, width, height};
    // SDL takes a window at the desktop's resolution to be as large as the desktop from the start, and the presenters
    // lay the frame out for that size. With no window manager to enlarge it, the window must be made that large.
    if (mode.fills_screen && mode.paletted()) place = bounds;
    sdl_window = SDL_CreateWindow(window_title(), place.x, place.y, place.w, place.h, flags);
    if (sdl_window) return true;

    wrenkprintf("Error creating window: %s\n", SDL_GetError());
    if (glmultisample <= 0) return false;
    wrenkputs("Retrying without multisampling.\n");
    glmultisample = 0;
    return create_window(mode);
}

void choose_display_mode(const Mode& mode) {
    SDL_DisplayMode display_mode;
    if (SDL_GetDisplayMode(platform::displays[mode.display].index, mode.platform_mode, &display_mode) == 0 &&
        SDL_SetWindowDisplayMode(sdl_window, &display_mode) != 0)
        wrenkprintf("Error setting window display mode: %s\n", SDL_GetError());
}

bool start_context() {
    gl_context = SDL_GL_CreateContext(sdl_window);
    if (!gl_context) {
        wrenkprintf("Error creating OpenGL context: %s\n", SDL_GetError());
        return false;
    }
    return glwrenk_init() == 0;
}

bool start_deep_mode(const Mode& mode) {
    if (mode.fills_screen) choose_display_mode(mode);
    if (!start_context()) return false;
    call_if_set(video_hooks.release_gl_objects);
    bytesperline = imageSize = 0;
    numpages = kOpenGlPages;
    return true;
}

bool start_gl_presenter(const Mode& mode) {
    return start_context() &&
           platform::glwrenk_prepare_8bit_shader(gl8bit, mode.size, mode.bytes_per_row(), drawable_size()) == 0;
}

void make_frame(const Mode& mode) {
    bytesperline = mode.bytes_per_row();
    imageSize = bytesperline * mode.size.height;
    frame.assign(imageSize, 0);
    frameplace = frame.data();
    numpages = 1;
    for (int row = 0; row <= mode.size.height; ++row) ylookup[row] = row * bytesperline;
}

// Makes the window and all that draws into it. After a failure some of that may exist.
bool create_mode(const Mode& mode) {
    log_mode(mode);
    if (!create_window(mode)) return false;
    if (!mode.paletted()) return start_deep_mode(mode);

    if (glunavailable) {
        if (!platform::start_software_presenter(mode.size)) return false;
    } else if (!start_gl_presenter(mode)) {
        shutdownvideo();
        SDL_GL_ResetAttributes();  // SDL's own renderer may still want a context, of the kind it prefers
        glunavailable = kGlSwitchedOff;
        wrenkputs("Falling back to non-OpenGL render.\n");
        return create_mode(mode);
    }
    make_frame(mode);
    return true;
}

void show_window() {
    SDL_ShowWindow(sdl_window);
    SDL_RaiseWindow(sdl_window);
    if (gl_context && SDL_GL_SetSwapInterval(glswapinterval) != 0)
        wrenkputs("note: OpenGL swap interval could not be changed\n");
    if (gl8bit.program) platform::glwrenk_update_window_size(gl8bit, drawable_size());
}

// Puts a new mode in the place of the current one, and tells everyone who needs to know.
bool change_mode(const Mode& mode) {
    call_if_set(baselayer_videomodewillchange);
    shutdownvideo();
    if (!create_mode(mode)) {
        shutdownvideo();  // which also lets the old mode be asked for again
        return false;
    }
    show_window();
    xres = mode.size.width;
    yres = mode.size.height;
    bpp = mode.depth;
    fullscreen = fullscreen_word(mode.fills_screen, mode.display);
    videomodereset = false;

    call_if_set(baselayer_videomodedidchange);
    console_hooks.screen_resized(xres, yres);
    call_if_set(video_hooks.reapply_palette);
    return true;
}

}  // namespace

int setvideomode(int32_t width, int32_t height, int depth, int fullscreen_request) {
    if (!videomodereset && width == xres && height == yres && depth == bpp && fullscreen_request == fullscreen) {
        console_hooks.screen_resized(width, height);
        return 0;
    }
    const int flag = fullscreen_flag(fullscreen_request);
    int display = fullscreen_display(fullscreen_request);
    if (display < 0 || display >= displaycnt) display = 0;

    const int entry = checkvideomode(&width, &height, depth, fullscreen_word(flag, display), false);
    if (entry < 0 || displaycnt == 0) return -1;
    Mode mode{.size = {width, height}, .depth = depth, .fills_screen = flag != 0, .display = display};
    if (entry != kFreeVideoSize) {
        mode.refresh = validmode[entry].refresh;
        mode.platform_mode = validmode[entry].platform_mode;
    }

    // The grab comes back after a failure too, for the mode that the caller then falls back on.
    const bool was_grabbed = mouseacquired;
    if (was_grabbed) grabmouse(false);
    const bool changed = change_mode(mode);
    if (was_grabbed) grabmouse(true);
    if (!changed) return -1;

    startwin_close();
    SDL_StartTextInput();
    return 0;
}

void resetvideomode() {
    videomodereset = true;
    forget_valid_modes();
}

void shutdownvideo() {
    frameplace = nullptr;
    frame = std::vector<uint8_t>();
    platform::glwrenk_delete_8bit_shader(gl8bit);
    shown_frame.release();
    if (gl_context) {
        // A context whose entry points failed to load has no objects, and no way to delete any.
        if (gl_functions_loaded()) call_if_set(video_hooks.release_gl_objects);
        SDL_GL_DeleteContext(gl_context);
        gl_context = nullptr;
    }
    platform::stop_software_presenter();
    if (sdl_window) SDL_DestroyWindow(sdl_window);
    sdl_window = nullptr;
    videomodereset = true;
}

int setpalette() {
    if (gl8bit.program) platform::glwrenk_update_8bit_palette(gl8bit, curpalettefaded);
    return 0;
}

int setsysgamma(float shader_gamma, float system_gamma) {
    if (gl8bit.program) platform::glwrenk_set_8bit_gamma(gl8bit, shader_gamma);
    if (!sdl_window) return 0;
    return SDL_SetWindowBrightness(sdl_window, system_gamma < 0 ? 1.0f : system_gamma);
}

void showframe() {
    if (!gl_context) {
        platform::present_in_software();
        return;
    }
    if (gl8bit.program) {
        // A window manager may settle the window's size some time after it is shown.
        platform::glwrenk_update_window_size(gl8bit, drawable_size());
        platform::glwrenk_update_8bit_frame(gl8bit, frame.data(), bytesperline, yres);
        platform::glwrenk_draw_8bit_frame(gl8bit);
    } else {
        shown_frame.keep({xres, yres});
    }
    SDL_GL_SwapWindow(sdl_window);
}

bool read_shown_frame(std::span<uint8_t> rgb) {
    return shown_frame.read(rgb);
}
