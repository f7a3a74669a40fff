// Snapshots: how each wall left the open intervals of its columns, kept so that the masked pass can tell which rows
// of a sprite or masked wall the nearer walls hide.
#pragma once

#include <cstdint>
#include <span>

#include "engine/classic/columns.h"
#include "engine/classic/projection.h"

namespace classic {

enum class Cover : uint8_t {
    Everything,  // the wall closed its columns
    RowsAbove,   // a copy of `umost`
    RowsBelow,   // a copy of `dmost`
};

struct Snapshot {
    int32_t scan;
    Cover cover;
    int32_t start;  // where the copied rows begin in the store
};

// Those of the view so far, nearest wall first.
std::span<const Snapshot> snapshots();

// Takes one over a scan's columns. One that does not fit is dropped, and sprites then show through that wall.
void take_snapshot(int scan, Cover cover);

// Withdraws all but the first `count`.
void withdraw_snapshots(size_t count);

// Narrows `uwall` and `dwall` of the given columns, which belong to the snapshot's scan.
void apply_snapshot(const Snapshot& snapshot, Columns columns);

// Clips an object's `uwall` and `dwall` by the walls in front of it. For each snapshot that shares columns with it,
// farthest first, hidden_part(snapshot, shared columns) gives the columns in which the wall is in front, or kNoColumns.
// False when one wall hides the whole object.
template <class HiddenPart>
bool clip_by_snapshots(Columns object, HiddenPart hidden_part) {
    const std::span<const Snapshot> all = snapshots();
    for (auto snapshot = all.rbegin(); snapshot != all.rend(); ++snapshot) {
        const Columns shared = scan_projection[snapshot->scan].columns().within(object);
        if (shared.empty()) continue;
        const Columns hidden = hidden_part(*snapshot, shared);
        if (hidden == object && snapshot->cover == Cover::Everything) return false;
        if (!hidden.empty()) apply_snapshot(*snapshot, hidden);
    }
    return true;
}

}  // namespace classic
