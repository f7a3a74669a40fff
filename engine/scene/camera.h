// The camera of the frame being drawn: set by drawrooms, read by both renderers.
//
// View space has x to the right of the viewer and y (depth) ahead, both in 1/256 map unit. Depth is stretched by
// `viewingrange`, so that the sides of the window are always the planes x = -y and x = y.
#pragma once

#include <cstdint>

#include "engine/base/fixed_point.h"
#include "engine/base/maths.h"

inline constexpr int32_t kLevelHorizon = 100;  // drawrooms' horizon for a level view
inline constexpr int kExactSector = 4096;      // added to drawrooms' sector: use it even if the viewer is outside it

// ---- Set by the programs

extern int32_t visibility;          // how fast surfaces darken with distance; 512 is normal, 0 is never
extern int32_t parallaxvisibility;  // the same for skies
extern uint8_t showinvisibility;    // not 0: invisible sprites are drawn too

// ---- Set for each view

extern int32_t globalposx, globalposy, globalposz;  // the eye
extern int16_t globalang;                           // the view direction, 0..2047
extern int32_t globalhoriz;                         // window row of the horizon
extern int16_t globalcursectnum;                    // the viewer's sector
extern int32_t cosglobalang, singlobalang;          // of the view direction, times 16384
extern int32_t cosviewingrangeglobalang;            // the same two, times `viewingrange`
extern int32_t sinviewingrangeglobalang;

// The visibility settings scaled to the window's size and field of view.
extern int32_t globalvisibility;  // walls, slopes and upright sprites
extern int32_t globalpisibility;  // skies
extern int32_t globalhisibility;  // floor sprites
extern int32_t globalcisibility;  // level floors and ceilings

extern uint8_t* frameoffset;  // the view window's top-left pixel in the frame
extern bool inpreparemirror;  // the next view is a mirror pass; the renderer that draws it clears this
extern bool beforedrawrooms;  // no 3D view or overhead map has been drawn since the last nextpage

// Sets the eye and everything above that follows from it.
void set_camera(int32_t x, int32_t y, int32_t z, int angle, int32_t horizon, int sectnum);

// Settles `globalcursectnum`: strips kExactSector, or else looks for the sector that really holds the eye.
void locate_camera_sector();

// A visibility factor under a sector's own `visibility` byte, which is in sixteenths and centred on 0. The sum wraps:
// maps use 240 for "no distance shading".
inline int32_t sector_visibility(int32_t factor, uint8_t sector_byte) {
    return sector_byte == 0 ? factor : mulshr(factor, static_cast<uint8_t>(sector_byte + 16), 4);
}

// A map point relative to the eye.
inline Point2 from_eye(Point2 point) {
    return point - Point2{globalposx, globalposy};
}

// The view-space position of a point given relative to the eye.
inline Point2 to_view_space(Point2 offset) {
    return {dmulshr(offset.y, cosglobalang, -offset.x, singlobalang, 6),
            dmulshr(offset.x, cosviewingrangeglobalang, offset.y, sinviewingrangeglobalang, 6)};
}
