// The video mode: the window, its OpenGL context, the 8-bit frame, and putting a frame on the screen.
//
// In 8-bit modes the renderers draw palette indexes at `frameplace`, and `showframe` turns them into colours through
// OpenGL, SDL's 2D renderer or a software surface. Deeper modes have no frame: OpenGL draws them. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/platform/video_modes.h"

// The mode last set.
extern int32_t xres, yres;  // pixels; -1 before the first mode
extern int32_t bpp;         // bits per pixel; 0 before the first mode
extern int32_t fullscreen;  // a fullscreen word

extern uint8_t* frameplace;   // the 8-bit frame; null in deeper modes and while there is no window
extern int32_t bytesperline;  // from one row to the next; a little more than the width
extern int32_t imageSize;     // the frame's bytes
extern int32_t numpages;      // how many frames must be drawn before a change is in all of them: 1, or 127 in OpenGL
extern std::array<int32_t, kMaxScreenHeight + 1> ylookup;  // the offset of each row, and of the frame's end

extern bool videomodereset;    // the next `setvideomode` makes the mode afresh even when it is the current one
extern bool usesdlrenderer;    // without OpenGL, present through SDL's 2D renderer instead of a surface
extern int32_t glmultisample;  // the next window asks for 2^n samples, n = 0..2; becomes 0 when that fails

// Sets a mode, adjusting the size as `checkvideomode` does. 0, or -1 on failure. A refused request leaves the old
// mode alone; a later failure leaves no window, a null `frameplace` and `videomodereset` set.
int setvideomode(int32_t width, int32_t height, int depth, int fullscreen_request);

// Forgets the mode list and makes the next `setvideomode` start afresh.
void resetvideomode();

// Destroys the frame, the context and the window, and sets `videomodereset`: asking for the same mode again, as after
// the platform has been stopped and started, must make a new window.
void shutdownvideo();

// How the layers above follow a change of mode. Each entry may be null.
struct VideoHooks {
    void (*release_gl_objects)() = nullptr;  // the context is about to go, or is new: forget every GL object
    void (*reapply_palette)() = nullptr;     // the mode is up and has no palette yet
};
extern VideoHooks video_hooks;

// For a program: called before the old mode goes and after the new one is up. May be null.
extern void (*baselayer_videomodewillchange)();
extern void (*baselayer_videomodedidchange)();

// ---- Presentation ----

// A colour, 8 bits a channel.
struct palentry {
    uint8_t r = 0, g = 0, b = 0;
    uint8_t f = 0;  // flags; 0 in a palette
    bool operator==(const palentry&) const = default;
};

// The palette on the screen, with brightness and fade applied. Call `setpalette` after changing it.
extern std::array<palentry, 256> curpalettefaded;

// Makes `curpalettefaded` the palette of the frames shown from now on. Always 0.
int setpalette();

// Sets the gamma of the OpenGL 8-bit presenter and that of the window (1 when negative).
// Negative when the system refuses the latter, else 0.
int setsysgamma(float shader_gamma, float system_gamma);

// Puts the finished frame on the screen. Does nothing while there is no window.
void showframe();

// In a mode that OpenGL draws, fetches the frame shown last: `xres` x `yres` pixels of red, green and blue, bottom row
// first and without padding. False when this mode has shown none, or `rgb` has another size.
bool read_shown_frame(std::span<uint8_t> rgb);
