// Doors that turn: swinging ones, a quarter turn about a hinge when operated, and revolving ones, all the time.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

struct SwingingDoor {
    int16_t swingsector = 0;
    std::array<int16_t, 5> swingwall{};  // the hinge point first, then the three points that turn about it
    int16_t swingangopen = 0, swingangclosed = 0;
    int16_t swingangopendir = 0;  // the sign of the turn that opens it
    int16_t swingang = 0;
    int16_t swinganginc = 0;                    // the sign of the turn under way; 0 at rest
    std::array<int32_t, 4> swingx{}, swingy{};  // the points of the closed door
};

inline constexpr int kMaxRevolvingPoints = 16;

struct RevolvingDoor {
    int16_t revolvesector = 0;
    int16_t revolveang = 0;
    std::array<int32_t, kMaxRevolvingPoints> revolvex{}, revolvey{};  // the sector's points at angle 0
    int32_t revolvepivotx = 0, revolvepivoty = 0;
};

SwingingDoor prepare_swinging_door(int sectnum, int hinge_wall);

// Starts a door at rest toward its other end, and reverses one that moves.
void operate_swinging_door(SwingingDoor& door);

// One tic. A door that meets a player turns back.
void move_swinging_door(SwingingDoor& door);

// None for a sector with no points, or too many.
std::optional<RevolvingDoor> prepare_revolving_door(int sectnum);
void move_revolving_door(RevolvingDoor& door);
