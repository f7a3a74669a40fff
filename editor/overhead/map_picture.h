// The picture of the map in the 2D mode, layer by layer. All of it goes into the selected window.
#pragma once

#include "editor/overhead/map_view.h"

void draw2dgrid(const MapView& view, int level);

// An arrow where the map's player starts.
void draw_start_position(const MapView& view);

// Walls, vertices, sprites, and the camera's arrow at the centre. What is highlighted blinks. Nothing in the 3D mode.
void draw2dscreen(const MapView& view, int camera_angle);

// The game layer's labels, when they are switched on and the view is near enough.
void draw_captions(const MapView& view);

// Covers a sector with moving stripes. Nothing for sector -1.
void fillsector(const MapView& view, int sectnum, int colour);

// The pointer's cross at a pixel.
void draw_pointer(Point2 pixel);

// Small marks around a pixel, 5 x 5.
void draw_square_mark(Point2 pixel, int colour);
void draw_cross_mark(Point2 pixel, int colour);
