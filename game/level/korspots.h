// Places in a level for a network game: where players appear, and where items are scattered.
#pragma once

#include <cstdint>
#include <optional>

struct Spot {
    int32_t x, y, z;
    int16_t sectnum;
};

extern int32_t startspotcnt;  // how many start spots the level has

// Keeps the place as a start spot, unless there are 16 already.
void add_start_spot(const Spot& spot);

// A start spot at random.
Spot netstartspot();

// The middle of the floor of some plain, roomy sector. None when 256 tries find none.
std::optional<Spot> findrandomspot();

// Puts an item at such a place.
void placerandompic(int picnum);

// Chooses the first map of a network game and prepares it.
void kornetpickmap();
