// The screen and the 3D view's window on it, with the projection scales that follow from them. Both renderers read
// these; only the functions of engine/frame/video.h, and the editor's 2D mode, change them.
#pragma once

#include <array>
#include <cstdint>

#include "engine/platform/video_modes.h"

inline constexpr int kMaxScreenColumns = kMaxScreenWidth;

// Values of rendmode.
inline constexpr int kRenderClassic = 0;
inline constexpr int kRenderFlatPolygons = 1;
inline constexpr int kRenderSoftwarePolygons = 2;
inline constexpr int kRenderOpenGl = 3;  // the one mode at depths above 8 bits, and impossible at 8
extern int32_t rendmode;                 // which renderer draws

// The screen that scales are measured against: on it a texel at scale 1 is a pixel, and screen sprites that are
// kScreenScaled are placed on it.
inline constexpr int32_t kReferenceWidth = 320;
inline constexpr int32_t kReferenceHeight = 200;

inline constexpr int kVideoState3d = 200;
extern int32_t qsetmode;  // kVideoState3d after setgamemode; other values are the editor's 2D mode

extern int32_t xdim, ydim;           // the screen, in pixels
extern int32_t pixelaspect;          // 16.16; 65536 in the two modes of 16:10 that are shown at 4:3
extern bool widescreen, tallscreen;  // wider or taller than 4:3

extern int32_t windowx1, windowy1, windowx2, windowy2;  // the view window, corners inclusive
extern int32_t wx1, wy1, wx2, wy2;                      // the same in 1/4096 pixel, the far corner exclusive
extern int32_t xdimen, ydimen;                          // its size
extern int32_t halfxdimen;                              // xdimen / 2
extern int32_t xdimenrecip;                             // 2^32 / xdimen

// For each screen column, the first row that the view may draw and the row past the last; 1 and 0 outside the window.
extern std::array<int16_t, kMaxScreenColumns> startumost, startdmost;

extern int32_t viewingrange;       // 16.16 tangent of half the horizontal field of view
extern int32_t viewingrangerecip;  // 2^32 / viewingrange
extern int32_t yxaspect;           // 16.16 vertical stretch
extern int32_t xyaspect;           // 2^32 / yxaspect
extern int32_t xdimenscale;        // 16.16: yxaspect times the window's width in units of kReferenceWidth
extern int32_t xdimscale;          // its reciprocal
extern int32_t ydimenscale;        // 16.16: yxaspect times the window's height in units of kReferenceHeight

extern bool offscreenrendering;  // the frame is a tile's pixels (setviewtotile)
extern int32_t numframes;        // frames shown so far
