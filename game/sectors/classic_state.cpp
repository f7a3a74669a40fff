// The classic effects in a saved game. The file holds each field of a kind of mover as an array of its own.
#include "engine/world/records.h"
#include "game/sectors/classic_effects.h"

namespace {

// Carries the classic effects between the live lists and a saved game. One description of the
// layout, all_fields, serves both directions: given a ByteWriter it stores the fields, given a
// ByteReader it fills them, so saving and loading keep the same order. The order of its statements
// is therefore the file format, and moving one changes where everything after it lies. Reading
// goes into a separate ClassicEffects that is checked against the size of the map, and restoring
// is a later step that alone overwrites the live lists.
constexpr int kSavedWarpSectors = 16;
constexpr size_t kSwingPointPadding = 16;  // the file has room for eight points of each door

// One field of every record, then the next field of every record, and so on.
template <class Records, class... Field>
void columns(auto& io, Records& records, Field... field) {
    // The comma fold runs left to right, so the fields land in the order of the arguments. For
    // drag sectors that gives all 16 values of sector, then all 16 of dragxdir. Unused records
    // take part too, which keeps the stretch the same length whatever the counts are.
    const auto column = [&](auto member) {
        for (auto& record : records) io(record.*member);
    };
    (column(field), ...);
}

void simple_list_fields(auto& io, auto& lists) {
    io(lists.rotatespritelist, lists.rotatespritecnt);
    // The count goes out whole although only the first 16 of 64 entries do. A map with 20 warp
    // sectors stores the count 20 and 16 entries, and after reading, entries 16 to 19 are still 0.
    io(std::span(lists.warpsectorlist).first(kSavedWarpSectors), lists.warpsectorcnt);
    io(lists.xpanningsectorlist, lists.xpanningsectorcnt);
    io(lists.ypanningwalllist, lists.ypanningwallcnt);
    io(lists.floorpanninglist, lists.floorpanningcnt);
}

void drag_fields(auto& io, auto& lists) {
    using Drag = DragSector;
    columns(io, lists.dragsectorlist, &Drag::sector, &Drag::dragxdir, &Drag::dragydir);
    io(lists.dragsectorcnt);
    columns(io, lists.dragsectorlist, &Drag::dragx1, &Drag::dragy1, &Drag::dragx2, &Drag::dragy2, &Drag::dragfloorz);
}

void swinging_fields(auto& io, auto& lists) {
    using Door = SwingingDoor;
    io(lists.swingcnt);
    columns(io, lists.swinglist, &Door::swingwall, &Door::swingsector, &Door::swingangopen, &Door::swingangclosed,
            &Door::swingangopendir, &Door::swingang, &Door::swinganginc);
    // The x coordinates of all doors come first, then all the y coordinates, with the padding
    // after each door's own points.
    for (const auto coordinates : {&Door::swingx, &Door::swingy}) {
        for (auto& door : lists.swinglist) {
            io(door.*coordinates);
            io.pad(kSwingPointPadding);
        }
    }
}

void revolving_fields(auto& io, auto& lists) {
    using Door = RevolvingDoor;
    columns(io, lists.revolvelist, &Door::revolvesector, &Door::revolveang);
    io(lists.revolvecnt);
    columns(io, lists.revolvelist, &Door::revolvex, &Door::revolvey, &Door::revolvepivotx, &Door::revolvepivoty);
}

void subway_fields(auto& io, auto& lists) {
    using Track = SubwayTrack;
    columns(io, lists.subwaytracklist, &Track::subwaytracksector, &Track::subwaynumsectors);
    io(lists.subwaytrackcnt);
    columns(io, lists.subwaytracklist, &Track::subwaystop, &Track::subwaystopcnt, &Track::subwaytrackx1,
            &Track::subwaytracky1, &Track::subwaytrackx2, &Track::subwaytracky2, &Track::subwayx,
            &Track::subwaygoalstop, &Track::subwayvel, &Track::subwaypausetime);
}

void all_fields(auto& io, ClassicEffects& lists) {
    simple_list_fields(io, lists);
    drag_fields(io, lists);
    swinging_fields(io, lists);
    revolving_fields(io, lists);
    subway_fields(io, lists);
}

bool is_valid_in_world(const DragSector& drag, WorldSize world) {
    return is_index(drag.sector, world.sectors);
}

bool is_valid_in_world(const SwingingDoor& door, WorldSize world) {
    return is_index(door.swingsector, world.sectors) &&
           holds_indexes(door.swingwall, door.swingwall.size(), world.walls);
}

bool is_valid_in_world(const RevolvingDoor& door, WorldSize world) {
    return is_index(door.revolvesector, world.sectors);
}

bool is_valid_in_world(const SubwayTrack& track, WorldSize world) {
    // A track needs at least one sector. The stop count may equal kMaxSubwayStops, hence the + 1.
    // With no stops the maximum makes the limit 1, so a goal stop of 0 is still accepted.
    return track.subwaynumsectors > 0 &&
           holds_indexes(track.subwaytracksector, track.subwaynumsectors, world.sectors) &&
           is_index(track.subwaystopcnt, kMaxSubwayStops + 1) &&
           is_index(track.subwaygoalstop, std::max(track.subwaystopcnt, 1));
}

bool is_valid_in_world(const ClassicEffects& lists, WorldSize world) {
    // The type of the mover picks the overload, so one lambda serves all four kinds.
    const auto valid_mover = [world](const auto& mover) { return is_valid_in_world(mover, world); };
    return holds_indexes(lists.rotatespritelist, lists.rotatespritecnt, kMaxSprites) &&
           holds_indexes(lists.warpsectorlist, lists.warpsectorcnt, world.sectors) &&
           holds_indexes(lists.xpanningsectorlist, lists.xpanningsectorcnt, world.sectors) &&
           holds_indexes(lists.ypanningwalllist, lists.ypanningwallcnt, world.walls) &&
           holds_indexes(lists.floorpanninglist, lists.floorpanningcnt, world.sectors) &&
           holds_valid_entries(lists.dragsectorlist, lists.dragsectorcnt, valid_mover) &&
           holds_valid_entries(lists.swinglist, lists.swingcnt, valid_mover) &&
           holds_valid_entries(lists.revolvelist, lists.revolvecnt, valid_mover) &&
           holds_valid_entries(lists.subwaytracklist, lists.subwaytrackcnt, valid_mover);
}

}  // namespace

void save_classic_effects(ByteWriter& writer) {
    all_fields(writer, classic_effects);
}

std::optional<ClassicEffects> read_classic_effects(ByteReader& reader, WorldSize world) {
    ClassicEffects saved;
    all_fields(reader, saved);
    // One test after all the reads is enough to catch a short file, and it comes first so that
    // values from a failed read are not judged.
    if (!reader.ok() || !is_valid_in_world(saved, world)) return std::nullopt;
    return saved;
}

void restore_classic_effects(const ClassicEffects& saved) {
    // The fresh list must be copied before the assignment below overwrites it. With a count of 20,
    // entries 0 to 15 then come from the file and 16 to 19 from the prepared map.
    auto warps = classic_effects.warpsectorlist;
    std::copy_n(saved.warpsectorlist.begin(), kSavedWarpSectors, warps.begin());
    classic_effects = saved;
    classic_effects.warpsectorlist = warps;
}
