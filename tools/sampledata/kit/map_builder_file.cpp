// A built map as a file. This shares no code with the engine's map files, so that each can judge the other.

#include "tools/sampledata/kit/map_builder.h"

namespace sampledata {
namespace {

// Version 6 keeps slopes in steps of 32, so a heinum of 4096 is written as 128 and the low five
// bits are lost.
constexpr int kOldSlopeShift = 5;

void write_version_6(ByteWriter& out, const sectorrec& s) {
    const int16_t ceiling_slope = s.ceilingheinum >> kOldSlopeShift, floor_slope = s.floorheinum >> kOldSlopeShift;
    out(s.wallptr, s.wallnum, s.ceilingpicnum, s.floorpicnum, ceiling_slope, floor_slope, s.ceilingz, s.floorz);
    out(s.ceilingshade, s.floorshade, s.ceilingxpanning, s.floorxpanning, s.ceilingypanning, s.floorypanning);
    // Each stat takes one byte here, though the record's field is wider.
    out(stored_as<uint8_t>(s.ceilingstat), stored_as<uint8_t>(s.floorstat), s.ceilingpal, s.floorpal, s.visibility);
    out(s.lotag, s.hitag, s.extra);
}

void write_version_6(ByteWriter& out, const wallrec& w) {
    out(w.x, w.y, w.point2, w.nextsector, w.nextwall, w.picnum, w.overpicnum, w.shade, w.pal, w.cstat);
    out(w.xrepeat, w.yrepeat, w.xpanning, w.ypanning, w.lotag, w.hitag, w.extra);
}

void write_version_6(ByteWriter& out, const spriterec& s) {
    out(s.x, s.y, s.z, s.cstat, s.shade, s.pal, s.clipdist, s.xrepeat, s.yrepeat, s.xoffset, s.yoffset, s.picnum);
    out(s.ang, s.xvel, s.yvel, s.zvel, s.owner, s.sectnum, s.statnum, s.lotag, s.hitag, s.extra);
}

template <class Record>
void write_records(ByteWriter& out, int version, const std::vector<Record>& records) {
    // The count is a signed 16-bit number, so it can express at most 32767 records.
    out.write<int16_t>(records.size());
    for (const Record& record : records) {
        if (version == 6) {
            write_version_6(out, record);
        } else {
            // The record's memory image is the file's layout for versions 7 and 8. Reordering,
            // resizing or padding the fields of a record therefore changes the files, while
            // version 6 follows the explicit lists above.
            out.append({reinterpret_cast<const uint8_t*>(&record), sizeof record});
        }
    }
}

}  // namespace

// The version comes first because it decides how the records after it are read. Anything but 6
// takes the memory image.
Bytes map_file(const MapRecords& map, int version) {
    ByteWriter out;
    out.write<int32_t>(version);
    out(map.start.x, map.start.y, map.start.z, map.start.ang, map.start.sectnum);
    write_records(out, version, map.sectors);
    write_records(out, version, map.walls);
    write_records(out, version, map.sprites);
    return out.release();
}

}  // namespace sampledata
