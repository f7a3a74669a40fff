// The 2D mode's screen: an 8-bit frame with a map area above a status bar, and the lines and text drawn into it.
//
// Drawing goes into the selected window, which is the map area except while something is put on the status bar.
// Whatever falls outside is left out, and without an 8-bit frame nothing is drawn at all.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/maths.h"
#include "engine/frame/drawing.h"  // kNoBackground and the fonts

// The 16 text-mode colours, which are the 2D mode's palette. Adding kBright to one of the first eight lightens it.
enum Colour16 : uint8_t {
    kBlack,
    kBlue,
    kGreen,
    kCyan,
    kRed,
    kMagenta,
    kBrown,
    kGrey,
    kDarkGrey,
    kLightBlue,
    kLightGreen,
    kLightCyan,
    kLightRed,
    kLightMagenta,
    kYellow,
    kWhite,
};
inline constexpr int kBright = 8;

inline constexpr int kStatusBarHeight = 144;

extern int32_t ydim16, ytop16;         // the selected window: its height, and its first row on the screen
extern int32_t halfxdim16, midydim16;  // the pixel at which the camera is shown

inline constexpr uint32_t kSolidLine = 0xFFFFFFFF;
extern uint32_t drawlinepat;  // the n-th pixel of a line or circle is drawn when bit n mod 32 is set

// Sets the 2D video mode, at least 640 x 480, and clears it. 0, or setvideomode's negative result with nothing changed.
int qsetmodeany(int width, int height);

// Select a window and remember the one before. Only one is remembered, so these do not nest.
void setstatusbarviewport16();
void setoverheadviewport16();
void restoreviewport16();

// Selects the map area, whatever is remembered.
void select_map_area();

// Keeps the status bar selected for a scope.
struct OnStatusBar {
    OnStatusBar() { setstatusbarviewport16(); }
    ~OnStatusBar() { restoreviewport16(); }
    OnStatusBar(const OnStatusBar&) = delete;
    OnStatusBar& operator=(const OnStatusBar&) = delete;
};

void drawline16(int x1, int y1, int x2, int y2, int colour);
inline void drawline16(Point2 from, Point2 to, int colour) {
    drawline16(from.x, from.y, to.x, to.y, colour);
}
void drawcircle16(int x, int y, int radius, int colour);
void draw_rectangle(Point2 corner, Point2 opposite, int colour);  // the outline
void draw_pixel(Point2 place, int colour);
void fill_rows(int first, int count, int colour);

// (x, y) is the top-left pixel of the first cell. Text may run past the window, but is clipped to the screen.
void printext16(int x, int y, int colour, int background, std::string_view text, int font);

// Clears the map area to black.
void clear2dscreen();
