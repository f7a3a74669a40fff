// The extent of the world in a saved game, and the checks of the numbers in its blocks against that.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

struct WorldSize {
    int sectors = 0;
    int walls = 0;
};

constexpr bool is_index(int64_t index, int64_t limit) {
    return index >= 0 && index < limit;
}

constexpr bool is_index_or_none(int64_t index, int64_t limit) {
    return index == -1 || is_index(index, limit);
}

// Whether `count` entries fit the table, and each of them passes the test.
template <class Entry, size_t Capacity>
bool holds_valid_entries(const std::array<Entry, Capacity>& table, int count, auto is_valid) {
    return is_index(count, Capacity + 1) && std::all_of(table.begin(), table.begin() + count, is_valid);
}

// The same for entries that are indexes below `limit`.
template <class Index, size_t Capacity>
bool holds_indexes(const std::array<Index, Capacity>& table, int count, int limit) {
    return holds_valid_entries(table, count, [limit](Index index) { return is_index(index, limit); });
}
