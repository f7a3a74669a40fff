// The sort behind the order in which sprites are drawn.
#pragma once

#include <cstddef>
#include <span>
#include <utility>

// Sorts by ascending key with the gaps ... 15, 7, 3, 1. It is not stable, and the order in which it leaves equal keys
// decides which of two sprites in one place is on top; so it cannot be swapped for std::sort.
template <class T, class Key>
void shell_sort(std::span<T> items, Key key) {
    const std::ptrdiff_t count = std::ssize(items);
    std::ptrdiff_t gap = 1;
    while (2 * gap + 1 < count) gap = 2 * gap + 1;
    for (; gap > 0; gap /= 2) {
        for (std::ptrdiff_t start = 0; start + gap < count; ++start) {
            for (std::ptrdiff_t i = start; i >= 0 && key(items[i]) > key(items[i + gap]); i -= gap)
                std::swap(items[i], items[i + gap]);
        }
    }
}
