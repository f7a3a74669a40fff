// Stores the snapshots of a view and clips by them.
#include "engine/classic/snapshots.h"

namespace classic {

namespace {

constexpr size_t kMaxSnapshots = 4096;
constexpr int32_t kMaxSavedRows = 491520;  // room for 255 snapshots right across a window 1920 wide

std::array<Snapshot, kMaxSnapshots> smostwall;  // nearest wall first
size_t smostwallcnt;
std::array<int16_t, kMaxSavedRows> smost;  // the copied rows, one snapshot after another
int32_t smostcnt;

}  // namespace

std::span<const Snapshot> snapshots() {
    return {smostwall.data(), smostwallcnt};
}

void take_snapshot(int scan, Cover cover) {
    const Columns columns = scan_projection[scan].columns();
    // A wall that closes its columns needs no rows, so it uses only an entry in `smostwall`.
    const int32_t saved = cover == Cover::Everything ? 0 : columns.count();
    // With >=, the store never fills completely: at 1920 columns each, the 256th copy would reach
    // 491520 and is dropped.
    if (smostwallcnt == kMaxSnapshots || smostcnt + saved >= kMaxSavedRows) return;
    smostwall[smostwallcnt++] = {scan, cover, smostcnt};
    const Line& source = cover == Cover::RowsAbove ? umost : dmost;
    std::copy_n(&source[columns.first], saved, &smost[smostcnt]);
    smostcnt += saved;
}

void withdraw_snapshots(size_t count) {
    if (count >= smostwallcnt) return;
    // Rows are stored in snapshot order, so the first withdrawn snapshot's start is the new end of
    // the store.
    smostcnt = smostwall[count].start;
    smostwallcnt = count;
}

void apply_snapshot(const Snapshot& snapshot, Columns columns) {
    // Lets `offset + x` find column x: a start of 1000 and an `xb1` of 40 put column 45 at 1005.
    // The scan's projection must not have changed since the copy.
    const int32_t offset = snapshot.start - scan_projection[snapshot.scan].xb1;
    switch (snapshot.cover) {
        case Cover::Everything: std::fill_n(&dwall[columns.first], columns.count(), 0); break;
        case Cover::RowsAbove:
            for (int x = columns.first; x <= columns.last; ++x) uwall[x] = std::max(uwall[x], smost[offset + x]);
            break;
        case Cover::RowsBelow:
            for (int x = columns.first; x <= columns.last; ++x) dwall[x] = std::min(dwall[x], smost[offset + x]);
            break;
    }
}

}  // namespace classic
