// One frame: the view or the map, and everything on top of it.
#include "game/ui/korscreen.h"

#include <algorithm>
#include <array>

#include "engine/base/text.h"
#include "engine/frame/drawing.h"
#include "engine/frame/screenshot.h"
#include "engine/frame/video.h"
#include "engine/platform/timer.h"
#include "game/actors/sprite_views.h"
#include "game/app/korclock.h"
#include "game/app/korkeys.h"
#include "game/app/koroptions.h"
#include "game/player/korgun.h"
#include "game/player/korplayer.h"
#include "game/ui/korchat.h"
#include "game/ui/korflash.h"
#include "game/ui/kormap.h"
#include "game/ui/kormessage.h"
#include "game/ui/korstatus.h"

// Builds one frame and presents it. drawscreen fixes how far the frame lies between two tics,
// derives a camera from that, draws the 3D view, the map or both, lays the chat and the status
// display on top, and only then shows the page. The status display calls back into rearview, which
// draws a second small view through the same draw_world. Code that draws into another window saves
// the current one and puts it back, since later overlays place themselves by it.
int32_t smoothratio = 0;
bool showfps = false;

namespace {

constexpr ScreenRectangle kRearViewWindow = {67, 9, 130, 40};
constexpr int kFrameRateColour = 31;

struct Camera {
    Point3 eye;
    int angle;
    int32_t horizon;
};

Camera current_camera(int player) {
    return {eye_of(player), ang[player], horiz[player]};
}

// With `frameinterpolate` off, both ends of the interpolation are the current eye, so the position
// comes out unchanged at any `smoothratio`.
Point3 previous_eye(int player) {
    return frameinterpolate ? Point3{oposx[player], oposy[player], oposz[player]} : eye_of(player);
}

Camera interpolated_camera(int player) {
    const Point3 from = previous_eye(player);
    const Point3 to = eye_of(player);
    // The signed turn of at most half a circle, so that a view crossing angle 0 doesn't spin the
    // long way round. With 2048 steps to the circle, going from 2040 to 10 gives 1042 - 1024 = 18,
    // not -2030.
    const int shorter_turn = ((ang[player] + kHalfTurn - oang[player]) & kAngleMask) - kHalfTurn;
    return {
        .eye = {interpolate(from.x, to.x), interpolate(from.y, to.y), interpolate(from.z, to.z) + headbob},
        .angle = interpolate(oang[player], oang[player] + shorter_turn),
        .horizon = interpolate(ohoriz[player], horiz[player]),
    };
}

// The order is fixed: drawrooms draws walls and floors and collects the visible sprites,
// analyzesprites adjusts that list, and drawmasks draws what is in it.
void draw_world(int player, const Camera& camera, ViewKind kind) {
    drawrooms(camera.eye.x, camera.eye.y, camera.eye.z, camera.angle, camera.horizon, cursectnum[player]);
    analyzesprites(posx[player], posy[player], kind);
    drawmasks();
}

// Players at one machine share the screen in a grid.
void draw_split_screen(int viewed_player, const Camera& viewed_camera) {
    // The same number divides width and height, so cells keep the screen's proportions. Two to
    // four players get quarters; five on a 640 x 480 screen get cells of 160 x 120, the fifth
    // starting the second row.
    const int per_row = numplayers <= 4 ? 2 : 4;
    const Point2 size = {xdim / per_row, ydim / per_row};
    // Taken before the view is widened to the whole screen, because it is restored at the end for
    // the overlays.
    const ScreenRectangle window = view_window();
    set_full_screen_view();
    clearview(0);  // the cells that have no player
    int cell = 0;
    for (int player : connected_players()) {
        const Point2 corner = {cell % per_row * size.x, cell / per_row * size.y};
        set_view_window({corner.x, corner.y, corner.x + size.x - 1, corner.y + size.y - 1});
        // Only the viewed player has an interpolated camera; the others are drawn where the
        // current tic has them.
        draw_world(player, player == viewed_player ? viewed_camera : current_camera(player), ViewKind::Front);
        kordrawgun(player);
        ++cell;
    }
    set_view_window(window);
}

void draw_3d_view(int player, const Camera& camera) {
    // Comes first because it may set the window up again, and everything below draws into that
    // window.
    redrawbackfx();
    if (numplayers > 1 && !is_network_game()) {
        draw_split_screen(player, camera);
    } else {
        draw_world(player, camera, ViewKind::Front);
        kordrawgun(player);
    }
}

// The map is centred 64 pixels ahead of the player, at any zoom.
void draw_map(int player, const Camera& camera) {
    const int32_t scale = interpolate(ozoom[player], zoom[player]);
    const int32_t x = camera.eye.x + safe_divide(cosine(camera.angle) << 6, scale);
    const int32_t y = camera.eye.y + safe_divide(sine(camera.angle) << 6, scale);
    if (dimensionmode[player] == ViewMode::MapOnly) {
        // No 3D view was drawn in this mode, so the last picture would show through wherever the
        // map has nothing. In the other map mode the lines go over the 3D view.
        clearview(0);
        drawmapview(x, y, scale, camera.angle);
    }
    drawoverheadmap(x, y, scale, camera.angle);
}

// The rate over the last 32 frames, smoothed.
void draw_frame_rate() {
    static std::array<uint32_t, 32> frameval;  // when each of them was drawn
    static size_t framecnt = 0;                // the oldest
    static uint32_t averagefps = 0;

    const uint32_t now = getticks();
    // The slot holds the time of the draw 32 frames ago and takes the new one in exchange.
    // Unsigned subtraction stays right when the tick counter wraps.
    const uint32_t milliseconds = now - std::exchange(frameval[framecnt], now);
    framecnt = (framecnt + 1) % frameval.size();
    // A new reading counts for a quarter. If 32 frames took 533 ms the rate is 60, and an average
    // of 40 moves to (120 + 60) / 4 = 45. A span of 0 ms is skipped, as it would divide by zero.
    if (milliseconds != 0) averagefps = (3 * averagefps + 1000 * frameval.size() / milliseconds) / 4;
    printext256(0, 0, kFrameRateColour, kNoBackground, format_text("fps %u", averagefps), kFontNormal);
}

}  // namespace

void drawscreen(int player, int32_t fraction) {
    // Must be set before the camera is made, because interpolate reads it. The clamp keeps the
    // view from running past the current tic.
    smoothratio = std::clamp(fraction, 0, kWholeTic);
    const Camera camera = interpolated_camera(player);
    if (dimensionmode[player] != ViewMode::MapOnly) draw_3d_view(player, camera);
    if (dimensionmode[player] != ViewMode::Normal) draw_map(player, camera);
    if (!typemode && dimensionmode[myconnectindex] == ViewMode::Normal) resize_view_by_keys();
    draw_chat();
    korscreenfx();
    if (showfps) draw_frame_rate();
    nextpage();

    if (dofadein) fadein();
    // Read after nextpage, so a failure message first appears in the next frame.
    if (take_key(kKeyF12) && screencapture("captxxxx.pcx", is_shift_down() ? kCaptureInverted : 0) != 0)
        show_failure("SCREENSHOT NOT SAVED", screenshot_failure());
}

void rearview(int player) {
    if (!toggles[kToggleRearView]) return;
    const ScreenRectangle window = view_window();
    set_view_window(kRearViewWindow);
    // Turned half a circle, with the horizon mirrored: what tilts the front view up tilts this one
    // down.
    const Camera behind = {previous_eye(player), (ang[player] + kHalfTurn) & kAngleMask, kMaxHorizon - ohoriz[player]};
    draw_world(player, behind, ViewKind::Rear);
    set_view_window(window);
}
