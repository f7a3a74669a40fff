// Small things that several kinds of machinery do with sectors, and with the players in them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/world/records.h"

// How long an opened door, or a lift's doors, wait before they close: clock units.
inline constexpr int32_t kOpenTime = 480;

// The entries of a table that are in use.
template <class Record, size_t Capacity>
std::span<Record> in_use(std::array<Record, Capacity>& table, int count) {
    return std::span(table).first(count);
}
template <class Record, size_t Capacity>
std::span<const Record> in_use(const std::array<Record, Capacity>& table, int count) {
    return std::span(table).first(count);
}

// Adds an entry to a table. False when it is full.
template <class Record, size_t Capacity, class Count>
bool append(std::array<Record, Capacity>& table, Count& count, const std::type_identity_t<Record>& entry) {
    if (count >= static_cast<Count>(Capacity)) return false;
    table[count++] = entry;
    return true;
}

// `value` moved by `step` toward `goal`, but not past it.
inline int32_t move_toward(int32_t value, int32_t goal, int32_t step) {
    if (value == goal) return goal;
    return value < goal ? std::min(value + step, goal) : std::max(value - step, goal);
}

struct Box {
    Point2 low{INT32_MAX, INT32_MAX};
    Point2 high{INT32_MIN, INT32_MIN};

    void include(Point2 point) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    bool strictly_contains(Point2 point) const {
        return point.x > low.x && point.x < high.x && point.y > low.y && point.y < high.y;
    }
};

Box bounding_box(int sectnum);

// The average of a sector's wall points.
Point2 centroid_of(int sectnum);

// A sliding door's first two walls that are tagged as panels; none when it has fewer.
std::optional<std::array<int, 2>> find_panels(int sectnum);

// The wall so many places further along the loop.
int wall_after(int wallnum, int places = 1);

// dragpoint, for points.
void drag_to(int wallnum, Point2 point);

// Gives the ceiling, the floor and all walls one shade.
void shade_sector(int sectnum, int8_t shade);

bool is_player_in(int sectnum);

// Moves a player with the ground he stands on.
void carry_player(int player, Point3 step);
