// The layouts of the old map records, and the conversions between versions.
#include "engine/world/old_map_records.h"

#include <algorithm>
#include <limits>

namespace world {
namespace {

// Translates the records of old map versions to and from today's structs. The layout templates
// work in both directions, for a reader or a writer, while version 4 has readers only. The readers
// and writers move fields without interpreting them; the converters then adjust slopes and fill in
// palettes and clip distances, for which walls and sprites need the sectors already read.
constexpr int kOldSlopeShift = 5;
// The largest slope that survives the shift in 16 bits: 1023 becomes 32736, while 1024 would
// become 32768 and overflow.
constexpr int kSteepestOldSlope = 1023;
// In units of 4, so a radius of 128.
constexpr uint8_t kOldClipDistance = 32;
constexpr int16_t kNoExtra = -1;

// 37 bytes.
void sector_v6(auto& io, sectorrec& s) {
    io(s.wallptr, s.wallnum, s.ceilingpicnum, s.floorpicnum, s.ceilingheinum, s.floorheinum, s.ceilingz, s.floorz);
    io(s.ceilingshade, s.floorshade, s.ceilingxpanning, s.floorxpanning, s.ceilingypanning, s.floorypanning);
    // Only eight bits of each stat are stored, so there is no room for kPlaneTranslucent, 0x0100.
    io(stored_as<uint8_t>(s.ceilingstat), stored_as<uint8_t>(s.floorstat), s.ceilingpal, s.floorpal, s.visibility);
    io(s.lotag, s.hitag, s.extra);
}

// Versions 4 and 5 have room for a second neighbour, which was never used.
void neighbours_v5(auto& io, wallrec& w) {
    // Reading drops these two values; writing puts -1 in both places to keep the record's length.
    int16_t second_sector = -1, second_wall = -1;
    io(w.nextsector, w.nextwall, second_sector, second_wall);
}

// 35 bytes.
void wall_v5(auto& io, wallrec& w) {
    io(w.x, w.y, w.point2, w.picnum, w.overpicnum, w.shade, w.cstat, w.xrepeat, w.yrepeat, w.xpanning, w.ypanning);
    neighbours_v5(io, w);
    io(w.lotag, w.hitag, w.extra);
}

// 32 bytes.
void wall_v6(auto& io, wallrec& w) {
    // The sector comes before the wall here, the reverse of the order in versions 7 and 8.
    io(w.x, w.y, w.point2, w.nextsector, w.nextwall, w.picnum, w.overpicnum, w.shade, w.pal, w.cstat);
    io(w.xrepeat, w.yrepeat, w.xpanning, w.ypanning, w.lotag, w.hitag, w.extra);
}

// The 36 bytes with which the sprites of versions 4 and 5 both begin.
void sprite_v5_start(auto& io, spriterec& s) {
    io(s.x, s.y, s.z, stored_as<uint8_t>(s.cstat), s.shade, s.xrepeat, s.yrepeat, s.picnum);
    io(s.ang, s.xvel, s.yvel, s.zvel, s.owner, s.sectnum, s.statnum, s.lotag, s.hitag);
}

// 43 bytes.
void sprite_v6(auto& io, spriterec& s) {
    io(s.x, s.y, s.z, s.cstat, s.shade, s.pal, s.clipdist, s.xrepeat, s.yrepeat, s.xoffset, s.yoffset, s.picnum);
    io(s.ang, s.xvel, s.yvel, s.zvel, s.owner, s.sectnum, s.statnum, s.lotag, s.hitag, s.extra);
}

// Scales an old slope by 32, so 100 becomes 3200, and clamps what would not fit. A plane without
// the sloped bit gets 0, whatever its heinum held.
int16_t refined_slope(int16_t heinum, int16_t stat) {
    if (!(stat & kPlaneSloped)) return 0;
    if (heinum < -kSteepestOldSlope) return std::numeric_limits<int16_t>::min();
    if (heinum > kSteepestOldSlope) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(heinum << kOldSlopeShift);
}

// Divides by 32, rounding down: 3210 becomes 100, which loads again as 3200. From 0 to 31 the
// result is 0 and the plane is marked flat, but -1 stays -1 and loads again as -32.
void coarsen_slope(int16_t& heinum, int16_t& stat) {
    heinum >>= kOldSlopeShift;
    if (heinum == 0) stat &= ~kPlaneSloped;
}

}  // namespace

// The palettes and visibility are not in this layout and keep the 0 of the initialiser.
sectorrec readv4sect(ByteReader& reader) {
    sectorrec s{};
    reader(s.wallptr, s.wallnum);
    reader(stored_as<uint8_t>(s.ceilingstat), s.ceilingxpanning, s.ceilingypanning, s.ceilingshade);
    reader(s.ceilingz, s.ceilingpicnum, s.ceilingheinum);
    reader(stored_as<uint8_t>(s.floorstat), s.floorxpanning, s.floorypanning, s.floorshade);
    reader(s.floorz, s.floorpicnum, s.floorheinum);
    reader(s.lotag, s.hitag);
    s.extra = kNoExtra;
    return s;
}

sectorrec readv6sect(ByteReader& reader) {
    sectorrec s{};
    sector_v6(reader, s);
    return s;
}

wallrec readv4wall(ByteReader& reader) {
    wallrec w{};
    reader(w.x, w.y, w.point2, stored_as<uint8_t>(w.cstat), w.shade, w.xrepeat, w.yrepeat, w.xpanning, w.ypanning);
    reader(w.picnum, w.overpicnum);
    neighbours_v5(reader, w);
    reader(w.lotag, w.hitag);
    w.extra = kNoExtra;
    return w;
}

wallrec readv5wall(ByteReader& reader) {
    wallrec w{};
    wall_v5(reader, w);
    return w;
}

wallrec readv6wall(ByteReader& reader) {
    wallrec w{};
    wall_v6(reader, w);
    return w;
}

spriterec readv4sprite(ByteReader& reader) {
    spriterec s{};
    sprite_v5_start(reader, s);
    // Four bytes end each version 4 sprite and are skipped, or the next record would start too
    // early.
    reader.pad(4);
    s.extra = kNoExtra;
    return s;
}

spriterec readv5sprite(ByteReader& reader) {
    spriterec s{};
    sprite_v5_start(reader, s);
    reader(s.extra);
    return s;
}

spriterec readv6sprite(ByteReader& reader) {
    spriterec s{};
    sprite_v6(reader, s);
    return s;
}

// The writers take a copy because the shared layout templates need a record that can be changed,
// even when they only write.
void writev6sect(ByteWriter& writer, sectorrec record) {
    sector_v6(writer, record);
}

void writev5wall(ByteWriter& writer, wallrec record) {
    wall_v5(writer, record);
}

void writev6wall(ByteWriter& writer, wallrec record) {
    wall_v6(writer, record);
}

void writev5sprite(ByteWriter& writer, spriterec record) {
    // The palette, clip distance and offsets have no place in version 5 and are not written.
    sprite_v5_start(writer, record);
    writer(record.extra);
}

void writev6sprite(ByteWriter& writer, spriterec record) {
    sprite_v6(writer, record);
}

sectorrec convertv6sectv7(sectorrec record) {
    record.ceilingheinum = refined_slope(record.ceilingheinum, record.ceilingstat);
    record.floorheinum = refined_slope(record.floorheinum, record.floorstat);
    return record;
}

sectorrec convertv7sectv6(sectorrec record) {
    coarsen_slope(record.ceilingheinum, record.ceilingstat);
    coarsen_slope(record.floorheinum, record.floorstat);
    return record;
}

wallrec convertv5wallv6(wallrec record, int wallnum, std::span<const sectorrec> sectors) {
    // A sector with wallptr 4 and wallnum 4 owns walls 4 to 7. A wall that no sector claims keeps
    // its palette.
    const auto owner = std::ranges::find_if(sectors, [=](const sectorrec& s) { return walls_of(s).contains(wallnum); });
    if (owner != sectors.end()) record.pal = owner->floorpal;
    return record;
}

spriterec convertv5sprv6(spriterec record, std::span<const sectorrec> sectors) {
    record.clipdist = kOldClipDistance;
    // This runs while the map is still being read, before add_sprite repairs sector numbers, so a
    // bad one must be caught here. Such a sprite keeps its palette.
    if (record.sectnum >= 0 && record.sectnum < std::ssize(sectors)) {
        const sectorrec& home = sectors[record.sectnum];
        // Under a sky the sprite takes the ceiling's palette, otherwise the floor's.
        record.pal = home.ceilingstat & kPlaneParallax ? home.ceilingpal : home.floorpal;
    }
    return record;
}

}  // namespace world
