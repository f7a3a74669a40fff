// The walls of the view being drawn, as both renderers find and order them.
//
// A *scan* is one wall that faces the eye and reaches into the window. A *bunch* is a chain of scans that follow one
// another round their sector and run left to right without overlap. A renderer scans the viewer's sector, then draws
// the nearest bunch again and again, and scans each further sector as a portal to it turns out to be visible.
//
// Where a scan lies on the screen is each renderer's own business, so the routines here take that as a function.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/bit_array.h"
#include "engine/world/records.h"

inline constexpr int kMaxScans = 4096;  // also bounds the bunches and the masked walls
inline constexpr int kMaxBorderSectors = 256;

extern int16_t numscans;
extern std::array<int16_t, kMaxScans> thewall;    // each scan's wall
extern std::array<int16_t, kMaxScans> thesector;  // the sector that wall belongs to
extern std::array<int16_t, kMaxScans> p2;         // the next scan of its bunch, -1 after the last

extern int16_t numbunches;
extern std::array<int16_t, kMaxScans> bunchfirst, bunchlast;  // each bunch's leftmost and rightmost scan

extern int16_t maskwallcnt;
extern std::array<int16_t, kMaxScans> maskwall;  // scans with a see-through overlay, nearest first

// A stack of sectors so close behind a portal that they are scanned together with the one in front of it.
extern int16_t sectorbordercnt;
extern std::array<int16_t, kMaxBorderSectors> sectorborder;

extern BitArray<kMaxSectors> gotsector;  // the sectors scanned for the last view or overhead map

struct ScanRange {
    struct Iterator {
        int scan;
        int operator*() const { return scan; }
        void operator++() { scan = p2[scan]; }
        bool operator==(const Iterator&) const = default;
    };

    int first;

    Iterator begin() const { return {first}; }
    static Iterator end() { return {-1}; }
};

// for (int scan : scans_of(bunch)) visits a bunch from left to right.
inline ScanRange scans_of(int bunch) {
    return {bunchfirst[bunch]};
}

// ---- Scanning a sector: add_scan for each visible wall, close_scan_loop after each loop, then form_bunches.

// Each does nothing when its list is full. add_scan returns the new scan, or -1.
int add_scan(int wallnum, int sectnum);
void push_border_sector(int sectnum);
void add_masked_wall(int scan);

// Links the scans added since `first_scan` into a ring.
void close_scan_loop(int first_scan);

// Cuts the rings added since `first_scan` into bunches: wherever a wall is missing, and wherever `overlaps` says that
// the next scan starts left of where this one ends.
void form_bunches(int first_scan, bool (*overlaps)(int scan, int next_scan));

// ---- Depth order

inline constexpr int kFirstInFront = 0;
inline constexpr int kSecondInFront = 1;
inline constexpr int kNoOrder = -1;     // walls on one line, or bunches that share no column
inline constexpr int kWallsCross = -2;  // each wall reaches both sides of the other's line

// Which of two scans' walls is nearer the eye.
int wallfront(int scan1, int scan2);

// A bunch that no other hides, given a function that orders two bunches as wallfront orders walls.
int nearest_bunch(int (*bunchfront)(int bunch1, int bunch2));

// Shows the bunch's walls on the overhead map, when `automapping` is on.
void automap_bunch(int bunch);

// Drops a bunch that has been drawn; the last one takes its number.
void remove_bunch(int bunch);
