// The world records as map files of versions 7 and 8 and saved games hold them, for ByteReader and ByteWriter.
#pragma once

#include "engine/base/bytes.h"
#include "engine/world/records.h"

// Lists the fields of the three records in file order, one template each for reading and writing.
// Each list adds up to the size of its struct, so a changed order or a dropped field would break
// existing files.
void fields(auto& io, sectorrec& s) {
    io(s.wallptr, s.wallnum, s.ceilingz, s.floorz, s.ceilingstat, s.floorstat);
    io(s.ceilingpicnum, s.ceilingheinum, s.ceilingshade, s.ceilingpal, s.ceilingxpanning, s.ceilingypanning);
    io(s.floorpicnum, s.floorheinum, s.floorshade, s.floorpal, s.floorxpanning, s.floorypanning);
    io(s.visibility, s.filler, s.lotag, s.hitag, s.extra);
}

void fields(auto& io, wallrec& w) {
    io(w.x, w.y, w.point2, w.nextwall, w.nextsector, w.cstat, w.picnum, w.overpicnum, w.shade, w.pal);
    io(w.xrepeat, w.yrepeat, w.xpanning, w.ypanning, w.lotag, w.hitag, w.extra);
}

// The filler byte is listed too, which keeps the record at 44 bytes.
void fields(auto& io, spriterec& s) {
    io(s.x, s.y, s.z, s.cstat, s.picnum, s.shade, s.pal, s.clipdist, s.filler);
    io(s.xrepeat, s.yrepeat, s.xoffset, s.yoffset, s.sectnum, s.statnum);
    io(s.ang, s.owner, s.xvel, s.yvel, s.zvel, s.lotag, s.hitag, s.extra);
}
