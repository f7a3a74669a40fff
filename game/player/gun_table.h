// How each gun is animated, and on which frames it fires.
#pragma once

#include <array>
#include <cstdint>

#include "game/level/tiles.h"
#include "game/player/korgun.h"

struct gunrecord {
    int16_t pic;                    // the first picture of raising it
    int16_t firepic;                // the ready pose, after which come the firing frames
    int16_t endfirepic;             // the last of those
    bool rep;                       // a fire key that is already down raises it
    std::array<uint8_t, 9> action;  // for each firing frame, whether it shoots
    int16_t tics;                   // clock units per firing frame

    // As values of `fireseq`, which counts from 1.
    constexpr int last_raising_frame() const { return firepic - pic; }
    constexpr int last_frame() const { return endfirepic - pic + 1; }
};

// clang-format off
inline constexpr std::array<gunrecord, Gun::Count> guntype = {{
    {Tile::ForceGunRaise, Tile::ForceGunReady, Tile::ForceGunLast, false, {0, 1},    24},
    {Tile::PistolRaise,   Tile::PistolReady,   Tile::PistolLast,   true,  {0, 1},    12},
    {Tile::ShrikeRaise,   Tile::ShrikeReady,   Tile::ShrikeLast,   true,  {0, 1},    12},
    {Tile::OrlowRaise,    Tile::OrlowReady,    Tile::OrlowLast,    true,  {0, 1},    6},
    {Tile::EmpGunRaise,   Tile::EmpGunReady,   Tile::EmpGunLast,   true,  {0, 1},    6},
    {Tile::FlamerRaise,   Tile::FlamerReady,   Tile::FlamerLast,   true,  {0, 1},    6},
    {Tile::BazookaRaise,  Tile::BazookaReady,  Tile::BazookaLast,  false, {0, 1, 1}, 24},
    {Tile::GloveRaise,    Tile::GloveReady,    Tile::GloveLast,    true,  {0, 1},    9},
}};
// clang-format on

inline bool korgunrep(int gun) {
    return guntype[gun].rep;
}
