// Keeps the lists of scans and bunches, and puts walls in depth order.
#include "engine/scene/scans.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/world/automap.h"

int16_t numscans;
std::array<int16_t, kMaxScans> thewall, thesector, p2;
int16_t numbunches;
std::array<int16_t, kMaxScans> bunchfirst, bunchlast;
int16_t maskwallcnt;
std::array<int16_t, kMaxScans> maskwall;
int16_t sectorbordercnt;
std::array<int16_t, kMaxBorderSectors> sectorborder;
BitArray<kMaxSectors> gotsector;

namespace {

// Negative on the side that the wall faces, 0 on its line.
int32_t side_of(Point2 point, const wallrec& edge) {
    const Point2 offset = point - edge.xy();
    const Point2 along = wall_vector(edge);
    return dmulshr(offset.x, along.y, -offset.y, along.x, 2);
}

enum class Placing { OnLine, Straddles, EyeSide, FarSide };

// Where a wall lies with respect to the line of another. An end on the line counts with the other end.
Placing place(const wallrec& edge, const wallrec& divider) {
    int32_t start = side_of(edge.xy(), divider);
    int32_t end = side_of(wall_end(edge), divider);
    if (start == 0) start = end;
    if (end == 0) end = start;
    if (start == 0) return Placing::OnLine;
    if ((start ^ end) < 0) return Placing::Straddles;
    return (side_of({globalposx, globalposy}, divider) ^ start) >= 0 ? Placing::EyeSide : Placing::FarSide;
}

}  // namespace

int add_scan(int wallnum, int sectnum) {
    if (numscans == kMaxScans) return -1;
    thewall[numscans] = static_cast<int16_t>(wallnum);
    thesector[numscans] = static_cast<int16_t>(sectnum);
    p2[numscans] = static_cast<int16_t>(numscans + 1);
    return numscans++;
}

void push_border_sector(int sectnum) {
    if (sectorbordercnt < kMaxBorderSectors) sectorborder[sectorbordercnt++] = static_cast<int16_t>(sectnum);
}

void add_masked_wall(int scan) {
    if (maskwallcnt < kMaxScans) maskwall[maskwallcnt++] = static_cast<int16_t>(scan);
}

void close_scan_loop(int first_scan) {
    if (numscans > first_scan) p2[numscans - 1] = static_cast<int16_t>(first_scan);
}

void form_bunches(int first_scan, bool (*overlaps)(int scan, int next_scan)) {
    const int first_bunch = numbunches;
    for (int scan = first_scan; scan < numscans; ++scan) {
        const int16_t next = p2[scan];
        if (wall[thewall[scan]].point2 == thewall[next] && !overlaps(scan, next)) continue;
        bunchfirst[numbunches++] = next;  // every bunch takes a scan of its own, so there is room
        p2[scan] = -1;
    }
    for (int bunch = first_bunch; bunch < numbunches; ++bunch) {
        int16_t last = bunchfirst[bunch];
        while (p2[last] >= 0) last = p2[last];
        bunchlast[bunch] = last;
    }
}

int wallfront(int scan1, int scan2) {
    const wallrec& first = wall[thewall[scan1]];
    const wallrec& second = wall[thewall[scan2]];
    switch (place(second, first)) {
        case Placing::OnLine: return kNoOrder;
        case Placing::EyeSide: return kSecondInFront;
        case Placing::FarSide: return kFirstInFront;
        case Placing::Straddles: break;
    }
    switch (place(first, second)) {
        case Placing::OnLine: return kNoOrder;
        case Placing::EyeSide: return kFirstInFront;
        case Placing::FarSide: return kSecondInFront;
        case Placing::Straddles: break;
    }
    return kWallsCross;
}

int nearest_bunch(int (*bunchfront)(int bunch1, int bunch2)) {
    std::array<bool, kMaxScans> settled;  // has been the candidate, or is known to lie behind one
    std::fill_n(settled.begin(), numbunches, false);
    settled[0] = true;

    int nearest = 0;
    const auto overtakes = [&](int bunch) {
        const int order = bunchfront(bunch, nearest);
        settled[bunch] = order >= 0;
        if (order == kFirstInFront) nearest = bunch;
        return order == kFirstInFront;
    };
    for (int bunch = 1; bunch < numbunches; ++bunch) overtakes(bunch);
    // A bunch that shared no column with an earlier candidate may still hide the present one.
    for (int bunch = 1; bunch < numbunches; ++bunch) {
        if (!settled[bunch] && overtakes(bunch)) bunch = 0;
    }
    return nearest;
}

void automap_bunch(int bunch) {
    if (!automapping) return;
    for (const int scan : scans_of(bunch)) show2dwall.set(thewall[scan]);
}

void remove_bunch(int bunch) {
    --numbunches;
    bunchfirst[bunch] = bunchfirst[numbunches];
    bunchlast[bunch] = bunchlast[numbunches];
}
