// Places: what the first character of a plan's cell stands for.
//
// Heights are in steps above the ground. A storey is 16 steps; a player walks up 7 at once and jumps up 12.
#pragma once

#include <functional>
#include <string>

#include "tools/sampledata/art/scenery.h"

namespace sampledata {

inline constexpr float kStorey = 16;
inline constexpr float kHighestStep = 7;
// The highest rise that pushes a player up rather than back: his eye's 8.5 steps less the 1 it keeps from a floor.
// A mover whose top is more than this above where he stands is a wall to him.
inline constexpr float kHighestClimb = 7.5f;

// Actors look for the player from half his z, which goes wrong far from z = 0. With the ground half a storey down,
// both a cellar and a first floor are near enough.
constexpr int32_t z_of(float height) {
    return 8192 - static_cast<int32_t>(height * 1024);
}

class Level;
struct Cell;

// Builds something in a cell.
using Fitting = std::function<void(Level&, const Cell&)>;

struct Surfaces {
    int16_t wall, floor, ceiling;
};

struct Place {
    enum class Kind {
        Room,     // each region is one sector
        Passage,  // each cell is built by `passage`
        Door,     // a passage that cannot be seen through
        Solid,
        Facade,  // solid, and shows its `side` only out of doors
    };

    Kind kind = Kind::Room;
    Surfaces look = {};
    float floor = 0, ceiling = kStorey;
    int shade = 0;
    int16_t side = 0;  // what lower places see of it; with 0 they show their own wall
    uint8_t side_tint = 0, floor_tint = 0;
    int16_t floor_flags = 0;
    int16_t lotag = 0, hitag = 0;
    int16_t fence = 0;  // stands wherever it meets one of the places `fenced_from`
    std::string fenced_from = {};
    Fitting passage = {};

    bool has_sky() const { return look.ceiling >= Texture::NightSky; }
    bool is_open() const { return passage || (kind == Kind::Room && ceiling > floor); }
    bool is_clear() const { return is_open() && kind != Kind::Door; }

    // Each of these returns a changed copy.
    Place at(float new_floor, float new_ceiling) const;
    Place raised(float steps, int16_t side_texture, uint8_t tint = 0) const;
    Place darker(int shades) const;
    Place floored(int16_t texture, int16_t flags = 0) const;
    Place walled(int16_t texture) const;
    Place tagged(int16_t new_lotag, int16_t new_hitag = 0) const;
    Place fenced(int16_t texture, std::string from) const;

    // Beside this place: a building or a wall with only sky to be seen above it.
    Place skyline(float height, int16_t texture) const;

    // In this place: water to swim in, just low enough for a swimmer to climb out.
    Place pool() const;

    // In this place: a glowing bath. It takes the thing `harmful` to make it burn.
    Place acid(float depth) const;
};

Place room(Surfaces look, float floor, float ceiling, int shade);
Place solid(int16_t texture = 0);
Place facade(int16_t texture);
Place passage(Fitting build);
Place door(Fitting build);

}  // namespace sampledata
