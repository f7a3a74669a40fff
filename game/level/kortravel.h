// Travel within a mission: from its subway to a station's map, and back.
//
// Maps have numbers, which exit sectors and subway stops give in their `hitag`. The first kSubways are the subways.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/maths.h"

inline constexpr int kMapNumbers = 32;
inline constexpr int kSubways = 4;

constexpr bool is_map_number(int map) {
    return map >= 0 && map < kMapNumbers;
}

extern int32_t currentmapno;  // the map last travelled to

// Where a player who leaves a map arrives in the subway.
struct ReturnPoint {
    int subway;
    Point2 place;
    int16_t angle;
    int16_t sectnum;
};

// None for a map without a station.
std::optional<ReturnPoint> mapreturn(int map);

// Whether the map belongs to the current mission.
bool accessiblemap(int map);

// Travels to the map; a number that names none does nothing. The way into a subway must be the present map's own.
void newmap(int map);
