// Each new sector's walls are collected in a list of their own, and enter the world only when they are known to fit.
#include "editor/geometry/new_sectors.h"

#include <algorithm>
#include <vector>

#include "editor/geometry/loops.h"
#include "editor/geometry/sector_edits.h"
#include "editor/geometry/texture_fit.h"
#include "engine/world/sectors.h"
#include "engine/world/sprite_lists.h"

namespace {

// Builds sectors in lists of their own and copies them into the world last. stage_sector writes a
// list into the slots past the counts, and commit_sector counts it and turns the neighbours'
// portals toward it. A cut or a join then moves the sprites over and deletes its source, in that
// order. A hole goes instead into a gap opened in an existing sector. The check for room precedes
// the first write, so a refusal leaves the map as it was.
constexpr int32_t kNewCeilingZ = -8192;
constexpr int32_t kNewFloorZ = 8192;
constexpr uint8_t kNewWallRepeat = 8;

// The walls of a sector to be. point2 counts within the list, while the links name walls of the world.
class WallList {
public:
    void add(wallrec edge) {
        // Points to the wall that the next call will add: the third wall, added at size 2, gets 3.
        // A loop's last wall points too far until close_loop turns it back to the loop's start.
        edge.point2 = static_cast<int16_t>(size() + 1);
        walls_.push_back(edge);
    }
    void add_copies(std::span<const int> numbers) {
        for (const int w : numbers) add(wall[w]);
    }
    void close_loop() {
        walls_.back().point2 = static_cast<int16_t>(loop_start_);
        loop_start_ = size();
    }
    void add_loop(std::span<const int> numbers) {
        add_copies(numbers);
        close_loop();
    }

    int size() const { return static_cast<int>(walls_.size()); }
    std::span<wallrec> walls() { return walls_; }

    void write_at(int first) const {
        int w = first;
        for (wallrec edge : walls_) {
            // Shifts a copy, so the list keeps its own numbering. Placed at 100, a point2 of 3
            // becomes 103.
            edge.point2 += first;
            wall[w++] = edge;
        }
    }

private:
    std::vector<wallrec> walls_;
    int loop_start_ = 0;
};

// Leaves the counts alone, so the next staging overwrites this one unless commit_sector comes
// first. The caller must have checked the room.
void stage_sector(sectorrec record, const WallList& list) {
    record.wallptr = numwalls;
    record.wallnum = static_cast<int16_t>(list.size());
    sector[numsectors] = record;
    list.write_at(numwalls);
}

// Counts the staged sector as used, and turns the portals that its walls name toward it. Returns its number.
int commit_sector() {
    const int added = numsectors++;
    numwalls += sector[added].wallnum;
    // A copied wall names its neighbour, but the neighbour still names the wall that was copied.
    // Linking both here lets the old sector be deleted later without closing the neighbour's
    // portal.
    for (const int w : walls_of(added))
        if (wall[w].nextwall >= 0) link_walls(w, added, wall[w].nextwall, wall[w].nextsector);
    return added;
}

int append_sector(const sectorrec& record, const WallList& list) {
    stage_sector(record, list);
    return commit_sector();
}

wallrec solid(wallrec edge) {
    edge.nextwall = edge.nextsector = -1;
    return edge;
}

// A new solid wall that looks like `model`.
wallrec wall_like(const wallrec& model, Point2 start) {
    wallrec edge = {};
    put_at(edge, start);
    edge.cstat = model.cstat;
    edge.shade = model.shade;
    edge.yrepeat = model.yrepeat;
    edge.picnum = model.picnum;
    edge.overpicnum = model.overpicnum;
    edge.extra = -1;
    return solid(edge);
}

void fit_textures(IndexRange walls) {
    for (const int w : walls) fixrepeats(w);
}

// ---- Drawn loops

WallList drawn_loop(std::span<const Point2> corners, const wallrec& model, Winding winding) {
    WallList loop;
    for (const Point2 corner : corners) loop.add(wall_like(model, corner));
    loop.close_loop();
    if (clockdir(0, loop.walls()) != winding) flipwalls(loop.walls());
    return loop;
}

sectorrec plain_sector() {
    sectorrec room = {};
    room.ceilingz = kNewCeilingZ;
    room.floorz = kNewFloorZ;
    room.extra = -1;
    return room;
}

sectorrec sector_like(const sectorrec& model) {
    // What is not copied below keeps the plain sector's value: zero, or -1 for extra.
    sectorrec room = plain_sector();
    room.ceilingstat = model.ceilingstat;
    room.ceilingz = model.ceilingz;
    room.ceilingpicnum = model.ceilingpicnum;
    room.ceilingheinum = model.ceilingheinum;
    room.ceilingshade = model.ceilingshade;
    room.ceilingxpanning = model.ceilingxpanning;
    room.floorstat = model.floorstat;
    room.floorz = model.floorz;
    room.floorpicnum = model.floorpicnum;
    room.floorheinum = model.floorheinum;
    room.floorshade = model.floorshade;
    room.floorxpanning = model.floorxpanning;
    return room;
}

void add_free_sector(std::span<const Point2> corners) {
    wallrec model = {};
    // fixrepeats derives the horizontal repeat from this one: a length of 1024 gives 1024 * 8 /
    // 1024 = 8. With 0 here, each wall would get the minimum of 1.
    model.yrepeat = kNewWallRepeat;
    fit_textures(walls_of(append_sector(plain_sector(), drawn_loop(corners, model, Winding::Clockwise))));
}

void add_touching_sector(std::span<const Point2> corners, int touchwall) {
    const int touched = owner_of_wall(touchwall);
    const int added = append_sector(touched >= 0 ? sector_like(sector[touched]) : plain_sector(),
                                    drawn_loop(corners, wall[touchwall], Winding::Clockwise));
    fit_textures(walls_of(added));
    relink_sectors({&added, 1});
}

// The hole becomes the sector's first loop, although that moves the hinge of its slopes.
void add_hole(int sectnum, std::span<const Point2> corners) {
    const int first = sector[sectnum].wallptr;
    const WallList loop = drawn_loop(corners, wall[first], Winding::Counterclockwise);
    open_wall_gap(sectnum, first, loop.size());
    loop.write_at(first);
    fit_textures({first, loop.size()});
}

// ---- Cuts

int segment_count(const Cut& cut) {
    return static_cast<int>(cut.points.size()) - 1;
}

// Adds a wall for each segment, starting at each point but the last. The last point is where the
// cut's end wall starts, so the caller must add that wall next.
void add_way_there(WallList& list, const Cut& cut) {
    const wallrec& model = wall[sector[cut.sectnum].wallptr];
    for (int i = 0; i < segment_count(cut); ++i) {
        wallrec edge = wall_like(model, cut.points[i]);
        edge.xrepeat = fitted_xrepeat(cut.points[i + 1] - cut.points[i], edge.yrepeat);
        list.add(edge);
    }
}

// `there` begins with the way there. The way back has its walls, after one that is a copy of the wall at the cut's end.
void add_way_back(WallList& list, WallList& there, const Cut& cut) {
    // With points p0, p1 and p2, index 2 of `there` is the end wall's copy, at p2. Reading 2 and
    // then 1 gives walls from p2 to p1 and from p1 to p0. Both lists may be the same one, because
    // each wall is copied out before the list grows.
    for (int i = segment_count(cut); i > 0; --i) list.add(solid(there.walls()[i]));
}

// The walls from `first` round to the one before `stop`.
std::vector<int> stretch(int first, int stop) {
    // In a loop 4, 5, 6, 7, going from 6 to 4 gives 6 and 7, and from 4 to 6 gives 4 and 5. Both
    // walls must belong to one loop.
    std::vector<int> walls = loop_from(first);
    walls.erase(std::ranges::find(walls, stop), walls.end());
    return walls;
}

std::vector<std::vector<int>> untouched_loops(const Cut& cut) {
    std::vector<bool> seen(kMaxWalls);
    const auto take_loop = [&](int first) {
        std::vector<int> loop = loop_from(first);
        for (const int w : loop) seen[w] = true;
        return loop;
    };
    take_loop(cut.start_wall);
    take_loop(cut.end_wall);

    std::vector<std::vector<int>> loops;
    for (const int w : walls_of(cut.sectnum))
        if (!seen[w]) loops.push_back(take_loop(w));
    return loops;
}

// Deletes the sector that was cut, whose sprites have moved to the `parts` sectors appended last.
void retire_cut_sector(int sectnum, int parts) {
    // This moves the appended sectors down by one. With 10 sectors, the parts of sector 3 are
    // added as 10 and 11 and end as 9 and 10, so their numbers are counted back from numsectors
    // afterwards.
    deletesector(sectnum);
    std::vector<int> added;
    for (int s = numsectors - parts; s < numsectors; ++s) added.push_back(s);
    relink_sectors(added);
    for (const int s : added)
        for (const int thing : sprites_in_sector(s))
            setsprite(thing, sprite[thing].x, sprite[thing].y, sprite[thing].z);
}

EditResult split_sector(const Cut& cut) {
    WallList first, second;
    add_way_there(first, cut);
    first.add_loop(stretch(cut.end_wall, cut.start_wall));
    add_way_back(second, first, cut);
    second.add_loop(stretch(cut.start_wall, cut.end_wall));
    // Each remaining loop goes to the side that holds its first vertex. The test starts at wall 0,
    // in the loop that the cut made, even after `first` has taken in others.
    for (const std::vector<int>& loop : untouched_loops(cut))
        (loopinside(wall[loop.front()].xy(), 0, first.walls()) ? first : second).add_loop(loop);
    if (!has_room_for(2, first.size() + second.size())) return EditResult::NoRoom;

    const int one = append_sector(sector[cut.sectnum], first);
    const int other = append_sector(sector[cut.sectnum], second);
    const int segments = segment_count(cut);
    // The cut's walls lead both lists, in opposite order: with three segments, walls 0, 1, 2 of
    // one sector face walls 2, 1, 0 of the other.
    for (int i = 0; i < segments; ++i)
        link_walls(sector[one].wallptr + i, one, sector[other].wallptr + segments - 1 - i, other);
    for (const int thing : sprites_in_sector(cut.sectnum))
        changespritesect(thing, loopinside(sprite[thing].xy(), sector[one].wallptr) ? one : other);
    retire_cut_sector(cut.sectnum, 2);
    return EditResult::Done;
}

EditResult join_loops(const Cut& cut) {
    WallList list;
    add_way_there(list, cut);
    // Not closed here: the loop goes on back along the cut and round the start wall's loop, and
    // add_loop closes it there.
    list.add_copies(loop_from(cut.end_wall));
    add_way_back(list, list, cut);
    list.add_loop(loop_from(cut.start_wall));
    for (const std::vector<int>& loop : untouched_loops(cut)) list.add_loop(loop);
    if (!has_room_for(1, list.size())) return EditResult::NoRoom;

    move_sprites(cut.sectnum, append_sector(sector[cut.sectnum], list));
    retire_cut_sector(cut.sectnum, 1);
    return EditResult::Done;
}

// ---- Joins

// The loops around two sectors taken together.
WallList outline_of_pair(int first, int second) {
    const auto is_shared = [&](int w) {
        return wall[w].nextwall >= 0 && (wall[w].nextsector == first || wall[w].nextsector == second);
    };
    // Where the outline meets a wall between the two, it goes on in the sector behind that wall.
    const auto following = [&](int w) {
        int next = wall[w].point2;
        // Say two squares have walls 0 to 3 and 4 to 7, with 1 and 7 back to back. After 0 comes
        // 1, which is shared, so the outline goes on with 4, the wall after 7. After 6 it returns
        // through 7 to 2. The result is 0, 4, 5, 6, 2, 3. The limit on turns ends a search that
        // circles through portals.
        for (int turns = 0; turns < numwalls && is_shared(next); ++turns) next = wall[wall[next].nextwall].point2;
        return next;
    };

    WallList outline;
    std::vector<bool> taken(kMaxWalls);
    for (const int s : {first, second}) {
        for (const int start : walls_of(s)) {
            if (taken[start] || is_shared(start)) continue;
            for (int w = start; !taken[w] && !is_shared(w); w = following(w)) {
                outline.add(wall[w]);
                taken[w] = true;
            }
            outline.close_loop();
        }
    }
    return outline;
}

// ---- Holes

// The solid wall that ends where this one begins, or -1.
int solid_wall_before(int wallnum) {
    if (const int previous = lastwall(wallnum); wall[previous].nextwall < 0) return previous;
    for (const int w : all_walls())
        if (wall[w].nextwall < 0 && wall_end(wall[w]) == wall[wallnum].xy()) return w;
    return -1;
}

}  // namespace

int sector_around_drawn_loop(std::span<const Point2> corners, int touchwall) {
    int16_t around = -1;
    if (touchwall < 0) updatesector(corners.front().x, corners.front().y, around);
    return around;
}

EditResult add_drawn_loop(std::span<const Point2> corners, int touchwall) {
    const int around = sector_around_drawn_loop(corners, touchwall);
    if (!has_room_for(around < 0 ? 1 : 0, static_cast<int>(corners.size()))) return EditResult::NoRoom;

    if (touchwall >= 0) {
        add_touching_sector(corners, touchwall);
    } else if (around >= 0) {
        add_hole(around, corners);
    } else {
        add_free_sector(corners);
    }
    return EditResult::Done;
}

bool Cut::joins_loops() const {
    return loopnumofsector(sectnum, start_wall) != loopnumofsector(sectnum, end_wall);
}

EditResult cut_sector(const Cut& cut) {
    if (cut.points.size() < 2 || cut.start_wall == cut.end_wall) return EditResult::Impossible;
    return cut.joins_loops() ? join_loops(cut) : split_sector(cut);
}

EditResult join_sectors(int first, int second) {
    const WallList outline = outline_of_pair(first, second);
    if (first == second || outline.size() == 0) return EditResult::Impossible;
    if (!has_room_for(1, outline.size())) return EditResult::NoRoom;

    const int joined = append_sector(sector[first], outline);
    // Sprites leave first, since deletesector deletes those that a sector still holds. Both old
    // numbers remain valid until then, because appending moves nothing.
    move_sprites(first, joined);
    move_sprites(second, joined);
    delete_sectors({first, second});
    return EditResult::Done;
}

int whitelinescan(int wallnum) {
    const int model = owner_of_wall(wallnum);
    WallList loop;
    int current = wallnum;
    do {
        // The walk goes backward along the walls that face the void. The new wall starts where
        // `current` does and ends where `faced` starts, so it is the opposite of `faced`, which is
        // the next to be handled.
        const int faced = solid_wall_before(current);
        if (faced < 0 || loop.size() == numwalls) return kScanImpossible;
        wallrec edge = wall[current];
        edge.nextwall = static_cast<int16_t>(faced);
        edge.nextsector = static_cast<int16_t>(owner_of_wall(faced));
        loop.add(edge);
        current = faced;
    } while (current != wallnum);
    loop.close_loop();

    // Round an enclosed void the walk is clockwise. Round the outside of the map it is
    // counterclockwise, and there is nothing to fill.
    if (model < 0 || clockdir(0, loop.walls()) != Winding::Clockwise) return kScanImpossible;
    if (!has_room_for(1, loop.size())) return kScanNoRoom;
    stage_sector(sector[model], loop);
    return numwalls + loop.size();
}

EditResult make_sector_from_hole(int wallnum) {
    const int end = wall[wallnum].nextwall < 0 ? whitelinescan(wallnum) : kScanImpossible;
    if (end < 0) return end == kScanNoRoom ? EditResult::NoRoom : EditResult::Impossible;
    // The scan left its walls naming those they face, so this opens the portals on both sides.
    // Nothing may be staged in between.
    commit_sector();
    return EditResult::Done;
}
