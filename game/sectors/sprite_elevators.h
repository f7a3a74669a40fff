// Elevators built of sprites. They run by themselves: open, wait, close, and on to the next level, back and forth.
#pragma once

#include <array>
#include <cstdint>

enum class SpriteElevatorState : int32_t { Opening, Closing, Waiting, Travelling, ChoosingLevel };

inline constexpr int kMaxSpriteElevators = 25;
inline constexpr int kMaxElevatorParts = 20;
inline constexpr int kMaxElevatorDoors = 4;
inline constexpr int kMaxElevatorLevels = 20;

struct spriteelevrecord {
    SpriteElevatorState state = SpriteElevatorState::Opening;
    int32_t part_count = 0;
    std::array<int32_t, kMaxElevatorParts> parts{};  // sprites, the doors among them
    std::array<int32_t, kMaxElevatorParts> part_start_z{};
    int32_t door_count = 0;
    std::array<int32_t, kMaxElevatorDoors> doors{};
    int32_t door_lift = 0;                              // how far the doors are raised
    std::array<int32_t, kMaxElevatorLevels> level_z{};  // of the doors; level 0 is where the map has them
    int32_t level = 0, top_level = 0;
    int32_t descending = 0;  // 1 toward level 0
    int32_t hold = 0;        // clock units left to wait
    int32_t z = 0;
};

extern std::array<spriteelevrecord, kMaxSpriteElevators> spriteelev;
extern int32_t sprelevcnt;

void clear_sprite_elevators();

// Adds a sprite with an elevator's lotag to it, as a part or as the mark of a level.
void prepare_elevator_sprite(int index);

// One tic of an elevator.
void movesprelevs(spriteelevrecord& lift);
