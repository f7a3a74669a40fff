// The picture groups of people. The game knows a kind of person by these tiles.
//
// A group that is drawn from eight directions stores five views, front to back, and mirrors three of them. Each
// view holds the group's frames in a row.
#pragma once

#include <cstdint>

#include "game/level/tiles.h"

inline constexpr int kStoredViews = 5;
inline constexpr int kWalkFrames = 4;  // per view; standing and pain have one
inline constexpr int kAttackFrames = 2;

enum class Gender : uint8_t { Male, Female };

// First tiles of the groups; 0 where the figure has no such group.
struct Figure {
    int16_t walk, stand, attack, pain;
    int16_t death;  // one view
    Gender voice;
    bool bleeds;
};

// clang-format off
inline constexpr Figure kFigures[] = {
    // walk              stand              attack                pain  death              voice           bleeds
    {Tile::PlayerWalk,   Tile::PlayerStand, 0,                    0,    Tile::PlayerDeath, Gender::Male,   false},
    {Tile::ThugWalk,     350,               375,                  385,  390,               Gender::Male,   true},
    {Tile::GuardWalk,    1110,              1168,                 1145, 1135,              Gender::Male,   true},
    {Tile::EnforcerWalk, 1746,              Tile::EnforcerAttack, 1786, 1791,              Gender::Male,   true},
    {Tile::WomanWalk,    0,                 0,                    0,    1821,              Gender::Female, true},
    {Tile::HuntressWalk, 1829,              Tile::HuntressAttack, 1869, 1874,              Gender::Female, true},
    {Tile::BruteWalk,    1882,              1907,                 0,    1933,              Gender::Male,   true},
    {Tile::ManWalk,      1945,              0,                    1975, 1980,              Gender::Male,   true},
    {Tile::ClerkWalk,    1998,              Tile::ClerkAttack,    2041, 2046,              Gender::Female, true},
    {2065,               2060,              2099,                 2094, 2085,              Gender::Male,   true},
    {2125,               2120,              2145,                 2160, 2165,              Gender::Male,   false},
    {2185,               2180,              2206,                 2220, 2227,              Gender::Female, false},
    {2259,               2254,              2279,                 0,    2295,              Gender::Male,   false},
    {2349,               2310,              2315,                 2332, 2340,              Gender::Female, false},
    {2375,               2370,              2395,                 2410, 2415,              Gender::Male,   false},
    {2435,               2430,              0,                    2467, 2455,              Gender::Male,   false},
    {2506,               2501,              2535,                 0,    2550,              Gender::Male,   false},
    {2565,               2560,              2585,                 2600, 2607,              Gender::Female, false},
    {2625,               2620,              2645,                 0,    2662,              Gender::Male,   false},
    {2685,               2680,              2718,                 2705, 2712,              Gender::Male,   false},
    {2752,               2747,              2777,                 2772, 2792,              Gender::Male,   false},
    {2815,               2810,              2835,                 2859, 2850,              Gender::Male,   false},
    {2875,               2870,              2895,                 0,    2910,              Gender::Male,   false},
    {2935,               2930,              2955,                 2971, 2978,              Gender::Male,   false},
    {3001,               2996,              3021,                 3036, 3041,              Gender::Male,   false},
};
// clang-format on

// The figure that has `tile` as the given group, as in find_figure(&Figure::walk, tile); null when there is none.
constexpr const Figure* find_figure(int16_t Figure::*group, int tile) {
    for (const Figure& figure : kFigures)
        if (tile != 0 && figure.*group == tile) return &figure;
    return nullptr;
}

// The machines and the creatures of the matrix, by the pictures that choose their sounds.
inline constexpr int16_t kDroidDeaths[] = {3060, 3064, 3068, 3072, 3076, 3080, 3084};
inline constexpr int16_t kThumpingAttacks[] = {3850, 3860, 3890, 3909, 3952, 4001};
inline constexpr int16_t kZappingAttacks[] = {3773, 3800, 3805, 3810, 3818};
inline constexpr int16_t kFiveViewCreatures[] = {Tile::Turret, 3800, 3810};  // one frame per view
