// The storage of the screen and view-window state.
#include "engine/scene/view.h"

// Apart from pixelaspect and xdimen, everything here starts at zero, the scales and reciprocals
// included, so those mean nothing until a screen and a view window are set.
int32_t rendmode = kRenderClassic;
int32_t qsetmode;

int32_t xdim, ydim;
int32_t pixelaspect = 65536;
bool widescreen, tallscreen;

int32_t windowx1, windowy1, windowx2, windowy2;
int32_t wx1, wy1, wx2, wy2;
int32_t xdimen = -1, ydimen;
int32_t halfxdimen;
int32_t xdimenrecip;

std::array<int16_t, kMaxScreenColumns> startumost, startdmost;

int32_t viewingrange, viewingrangerecip;
int32_t yxaspect, xyaspect;
int32_t xdimenscale, xdimscale, ydimenscale;

bool offscreenrendering;
int32_t numframes;
