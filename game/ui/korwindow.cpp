// The view window: its size and place on the screen, and the border round it.
#include <algorithm>

#include "engine/frame/drawing.h"
#include "engine/frame/video.h"
#include "engine/platform/video.h"
#include "game/app/korinput.h"
#include "game/app/koroptions.h"
#include "game/level/tiles.h"
#include "game/ui/kordraw.h"
#include "game/ui/korscreen.h"
#include "game/ui/korstatus.h"

namespace {

constexpr int kSmallestShrinkable = 65;  // `screensize`
constexpr int kReservedRows = 32;        // of the screen, half above the largest window and half below
constexpr int kBorderShade = 8;

bool window_resized = false;  // setup3dscreen is due
uint16_t zoom_keys_held = 0;  // at the last frame, as bits of the action word

ScreenRectangle korview() {
    if (is_full_screen_view()) return whole_screen();
    const int32_t usable_height = ydim - kReservedRows;
    const int32_t width = screensize * xdim / kFullWidthScreenSize;
    const int32_t height = usable_height * width / xdim;
    const int32_t left = xdim / 2 - width / 2;
    const int32_t top = usable_height / 2 - height / 2 + kReservedRows / 2;
    return {left, top, left + width - 1, top + height - 1};
}

void draw_border() {
    if (is_full_screen_view()) return;
    const ScreenRectangle view = view_window();
    const ScreenRectangle sides[] = {
        {0, 0, view.x1 - 1, ydim - 1},
        {view.x2 + 1, 0, xdim - 1, ydim - 1},
        {view.x1, 0, view.x2, view.y1 - 1},
        {view.x1, view.y2 + 1, view.x2, ydim - 1},
    };
    for (const ScreenRectangle& side : sides) permanentwritespritetile(Tile::ViewBorder, kBorderShade, side);
}

// Both ways, the full-width window is a stop of its own on the way to and from the full screen.
int16_t next_smaller_size() {
    return is_full_screen_view() ? kFullWidthScreenSize : screensize - screensize / 8;
}

int16_t next_larger_size() {
    if (screensize == kFullWidthScreenSize) return kFullWidthScreenSize + 1;
    return std::min(screensize + screensize / 8, kFullWidthScreenSize);
}

}  // namespace

bool is_full_screen_view() {
    return screensize > kFullWidthScreenSize;
}

void set_view_window(const ScreenRectangle& window) {
    setview(window.x1, window.y1, window.x2, window.y2);
}

void setup3dscreen() {
    flushperms();
    set_view_window(korview());
    draw_border();
    window_resized = false;
}

void set_full_screen_view() {
    set_view_window(whole_screen());
}

void resize_view_by_keys() {
    const uint16_t pressed = loc.bits & ~zoom_keys_held;
    zoom_keys_held = loc.bits & (kInputZoomIn | kInputZoomOut);
    if ((pressed & kInputZoomOut) && screensize >= kSmallestShrinkable) {
        screensize = next_smaller_size();
        window_resized = true;
    }
    if ((pressed & kInputZoomIn) && !is_full_screen_view()) {
        screensize = next_larger_size();
        window_resized = true;
    }
}

void redrawbackfx() {
    otoggles = toggles;
    if (window_resized) {
        setup3dscreen();
    } else if (numpages == 1) {
        // A single page keeps its pixels, so panels, menus and the console would leave their traces on the border.
        draw_border();
    }
}
