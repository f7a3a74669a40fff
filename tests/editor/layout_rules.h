// A judge of the map's layout that shares no code with the editor or with the engine's loader.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/bytes.h"

struct Layout {
    struct Sector {
        int first, count;
    };
    struct Wall {
        int64_t x, y;
        int next, other_wall, other_sector;
    };
    std::vector<Sector> sectors;
    std::vector<Wall> walls;

    int portal_sides() const;
    double area(int sector) const;  // holes count against it
};

Layout layout_of_world();
Layout layout_of_file(const Bytes& file);  // of version 7 or 8

// Ranges follow one another, loops are consecutive and closed, and portals are mutual and between the same vertices.
// This much holds whatever is drawn.
testing::AssertionResult is_consistent(const Layout& map);

// Besides, every sector has one clockwise loop, and the others are counterclockwise.
testing::AssertionResult is_well_formed(const Layout& map);
