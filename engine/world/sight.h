// Straight lines through the world: what a shot hits, who can see whom, and which tagged thing is within reach.
#pragma once

#include <cstdint>

#include "engine/world/clipping.h"
#include "engine/world/records.h"

extern int32_t hitscangoalx, hitscangoaly;  // a far point: hitscan finds only what is nearer than this
extern int32_t hitallsprites;               // while not 0, hitscan ignores the sprite half of its clip type

// A ceiling or floor was hit when there is a sector but neither wall nor sprite.
struct Hit {
    int16_t sector = -1, wall = -1, sprite = -1;
    int32_t x = 0, y = 0, z = 0;  // a miss sets x and y to the far point and leaves z alone
};

// The first thing along a ray. Nearness is |dx| + |dy|, and a sprite wins a tie. A negative sector hits nothing.
Hit hitscan(Point3 start, int sectnum, Point3 direction, uint32_t cliptype);

// The same into a record that the caller keeps. 0, or -1 for a negative sector, which leaves the whole point alone.
int hitscan(Point3 start, int sectnum, Point3 direction, uint32_t cliptype, Hit& hit);

// Whether the line between two points stays in open space. Sprites do not block it; one-way walls do.
bool cansee(Point3 from, int from_sector, Point3 to, int to_sector);

// Which tags make a thing interesting to neartag.
inline constexpr int kSearchLotag = 1;
inline constexpr int kSearchHitag = 2;

struct NearTag {
    int16_t sector = -1, wall = -1, sprite = -1;
    int32_t distance = 0;  // to the nearest of them, along the angle
};

// The tagged things within `range` ahead. Several kinds may be reported at once; a sector is found by its portal.
NearTag neartag(Point3 start, int sectnum, int angle, int32_t range, int tagsearch);
