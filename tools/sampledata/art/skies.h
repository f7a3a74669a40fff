// The city's skyline, which the menus share with the skies.
#pragma once

#include "tools/sampledata/kit/canvas.h"

namespace sampledata {

// Two ranks of towers with lit windows, from the row `ground` up to at most `height` above it.
void add_skyline(Canvas& canvas, int ground, int height, Colour haze);

void add_stars(Canvas& canvas, Rect area);

}  // namespace sampledata
