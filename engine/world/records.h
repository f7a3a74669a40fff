// The world: sectors (floor and ceiling polygons), walls (their edges, some of them portals) and sprites.
//
// x runs to the right, y downward and z downward. Indexes are 16 bits wide, with -1 for none. The three records are
// also the bytes of map files and saved games, so their layout is fixed.
//
// Everything that walks the world relies on these rules:
//  - A sector's walls are consecutive, and the sectors' ranges follow one another in order.
//  - The walls form closed loops through point2, stored one after another, the outer boundary first. The last wall of
//    a loop is the one whose point2 is below its own index.
//  - A wall's own sector is on its front: the side toward which its direction turns clockwise.
//  - Portal walls come in pairs that name each other and run between the same two vertices in opposite directions.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/maths.h"

inline constexpr int kMaxSectors = 4096;
inline constexpr int kMaxWalls = 16384;
inline constexpr int kMaxSprites = 16384;
inline constexpr int kMaxStatuses = 1024;
inline constexpr int kMaxScreenModels = 256;  // spriteext entries beyond the sprites' own

// The sectnum and statnum of a sprite that is not in use.
inline constexpr int16_t kFreeSector = kMaxSectors;
inline constexpr int16_t kFreeStatus = kMaxStatuses;

// Bits of ceilingstat and floorstat.
inline constexpr int16_t kPlaneParallax = 0x0001;  // sky; its height never blocks movement
inline constexpr int16_t kPlaneSloped = 0x0002;    // without it the heinum is ignored
inline constexpr int16_t kPlaneSwapAxes = 0x0004;
inline constexpr int16_t kPlaneHalfScale = 0x0008;  // texels half as large
inline constexpr int16_t kPlaneFlipX = 0x0010;
inline constexpr int16_t kPlaneFlipY = 0x0020;
inline constexpr int16_t kPlaneAlignToWall = 0x0040;  // the texture follows the sector's first wall
inline constexpr int16_t kPlaneBlendMask = 0x0180;    // 0 for opaque, or one of the next three
inline constexpr int16_t kPlaneMasked = 0x0080;
inline constexpr int16_t kPlaneTranslucent = 0x0100;
inline constexpr int16_t kPlaneTranslucentReversed = 0x0180;

// Bits of a wall's cstat.
inline constexpr int16_t kWallBlocking = 0x0001;
inline constexpr int16_t kWallSwapBottom = 0x0002;   // the lower step takes its look from the wall on the other side
inline constexpr int16_t kWallAlignBottom = 0x0004;  // anchors the texture at the other end of the wall's height
inline constexpr int16_t kWallFlipX = 0x0008;
inline constexpr int16_t kWallMasked = 0x0010;   // overpicnum is drawn across the opening, with transparency
inline constexpr int16_t kWallOneWay = 0x0020;   // overpicnum closes the opening to the eye, and to cansee
inline constexpr int16_t kWallHitscan = 0x0040;  // stops shots
inline constexpr int16_t kWallTranslucent = 0x0080;
inline constexpr int16_t kWallFlipY = 0x0100;
inline constexpr int16_t kWallReverseBlend = 0x0200;  // reads the translucency table the other way round

inline constexpr int kTexelsPerRepeat = 8;  // along a wall, for each step of its xrepeat

// Bits of a sprite's cstat.
inline constexpr int16_t kSpriteBlocking = 0x0001;
inline constexpr int16_t kSpriteTranslucent = 0x0002;
inline constexpr int16_t kSpriteFlipX = 0x0004;
inline constexpr int16_t kSpriteFlipY = 0x0008;     // also turns a one-sided floor sprite to face downward
inline constexpr int16_t kSpriteKindMask = 0x0030;  // one of the next four
inline constexpr int16_t kSpriteFace = 0x0000;      // always faces the viewer; collides as a square
inline constexpr int16_t kSpriteWall = 0x0010;      // an upright rectangle across its angle
inline constexpr int16_t kSpriteFloor = 0x0020;     // a level rectangle
inline constexpr int16_t kSpriteVoxel = 0x0030;     // picnum is a voxel slot; never kept by a map load
inline constexpr int16_t kSpriteOneSided = 0x0040;
inline constexpr int16_t kSpriteCentred = 0x0080;  // z is the middle of the picture instead of its bottom
inline constexpr int16_t kSpriteHitscan = 0x0100;  // stops shots
inline constexpr int16_t kSpriteReverseBlend = 0x0200;
inline constexpr int16_t kSpriteModelInFront = 0x0400;  // its model wins against a surface at the same depth
inline constexpr int16_t kSpriteInvisible = INT16_MIN;  // 0x8000

// Bits of spriteextrec::flags.
inline constexpr uint8_t kSpriteExtNoModel = 1;  // never drawn as a model or voxel
inline constexpr uint8_t kSpriteExtNoAnimation = 2;

struct sectorrec {
    int16_t wallptr, wallnum;  // first wall, and the number of walls in all loops
    int32_t ceilingz, floorz;  // heights along the first wall
    int16_t ceilingstat, floorstat;
    int16_t ceilingpicnum;
    int16_t ceilingheinum;  // slope: z units per 256 units of distance from the first wall
    int8_t ceilingshade;
    uint8_t ceilingpal, ceilingxpanning, ceilingypanning;
    int16_t floorpicnum;
    int16_t floorheinum;
    int8_t floorshade;
    uint8_t floorpal, floorxpanning, floorypanning;
    uint8_t visibility;  // how fast shading grows with distance
    uint8_t filler;
    int16_t lotag, hitag, extra;  // the programs' own

    bool operator==(const sectorrec&) const = default;
};

struct wallrec {
    int32_t x, y;                  // first vertex
    int16_t point2;                // next wall of the loop, whose vertex ends this wall
    int16_t nextwall, nextsector;  // the other side of a portal; -1 for a solid wall
    int16_t cstat;
    int16_t picnum;
    int16_t overpicnum;  // tile of a masked or one-way wall
    int8_t shade;
    uint8_t pal, xrepeat, yrepeat, xpanning, ypanning;
    int16_t lotag, hitag, extra;  // the programs' own

    Point2 xy() const { return {x, y}; }
    bool operator==(const wallrec&) const = default;
};

struct spriterec {
    int32_t x, y, z;
    int16_t cstat;
    int16_t picnum;
    int8_t shade;
    uint8_t pal;
    uint8_t clipdist;  // collision radius in units of 4
    uint8_t filler;
    uint8_t xrepeat, yrepeat;  // picture scale: at 64 a texel is 16 units wide and 256 z units high
    int8_t xoffset, yoffset;   // in texels, added to the tile's own centre offset
    int16_t sectnum, statnum;  // the lists that hold it; change them only through sprite_lists.h
    int16_t ang;
    int16_t owner;  // the programs' own; in tsprite, the sprite that the entry was copied from
    int16_t xvel, yvel, zvel;
    int16_t lotag, hitag, extra;  // the programs' own

    Point2 xy() const { return {x, y}; }
    Point3 xyz() const { return {x, y, z}; }
    int kind() const { return cstat & kSpriteKindMask; }
    bool in_use() const { return statnum != kFreeStatus; }
    bool operator==(const spriterec&) const = default;
};

// How a sprite shows as a model. Every map load clears these.
struct spriteextrec {
    int32_t animstart;  // when the current animation began, in milliseconds
    int16_t animcur;    // the current animation
    int16_t angoff;     // added to the sprite's angle
    uint8_t flags;
    uint8_t filler[3];
};

static_assert(sizeof(sectorrec) == 40 && sizeof(wallrec) == 32 && sizeof(spriterec) == 44);
static_assert(sizeof(spriteextrec) == 12);

extern std::array<sectorrec, kMaxSectors> sector;
extern std::array<wallrec, kMaxWalls> wall;
extern std::array<spriterec, kMaxSprites> sprite;
extern int16_t numsectors, numwalls;  // entries in use; the sprites in use are those on a status list

extern std::array<spriteextrec, kMaxSprites + kMaxScreenModels> spriteext;
extern int32_t guniqhudid;  // which screen model the next screen sprite animates as; every map load resets it

extern int32_t editorgridextent;  // the editor keeps x and y within plus or minus this

// Consecutive indexes, for range-based loops.
struct IndexRange {
    struct Iterator {
        int index;
        int operator*() const { return index; }
        void operator++() { ++index; }
        bool operator!=(Iterator end) const { return index < end.index; }
    };

    int first, count;

    Iterator begin() const { return {first}; }
    Iterator end() const { return {first + count}; }
    bool contains(int index) const { return index >= first && index < first + count; }
};

// for (int w : walls_of(s)) visits the numbers of a sector's walls.
inline IndexRange walls_of(const sectorrec& owner) {
    return {owner.wallptr, owner.wallnum};
}
inline IndexRange walls_of(int sectnum) {
    return walls_of(sector[sectnum]);
}

inline bool is_valid_sector(int sectnum) {
    return sectnum >= 0 && sectnum < numsectors;
}

// A wall's second vertex, and the vector to it from the first.
inline Point2 wall_end(const wallrec& edge) {
    return wall[edge.point2].xy();
}
inline Point2 wall_vector(const wallrec& edge) {
    return wall_end(edge) - edge.xy();
}
