// The records of map versions 4 to 6. Private to the map files.
//
// Each is read into, and written from, the record of today, with the meaning that its own version gives the fields:
// the order of fields is the readers' and writers' business, and what has changed in meaning is the converters'.
#pragma once

#include <span>

#include "engine/base/bytes.h"
#include "engine/world/records.h"

namespace world {

// A field that a version lacks is 0, or -1 for `extra`.
sectorrec readv4sect(ByteReader& reader);
sectorrec readv6sect(ByteReader& reader);
wallrec readv4wall(ByteReader& reader);
wallrec readv5wall(ByteReader& reader);
wallrec readv6wall(ByteReader& reader);
spriterec readv4sprite(ByteReader& reader);
spriterec readv5sprite(ByteReader& reader);
spriterec readv6sprite(ByteReader& reader);

void writev6sect(ByteWriter& writer, sectorrec record);
void writev5wall(ByteWriter& writer, wallrec record);
void writev6wall(ByteWriter& writer, wallrec record);
void writev5sprite(ByteWriter& writer, spriterec record);
void writev6sprite(ByteWriter& writer, spriterec record);

// Version 5 has the sector of version 6.
inline constexpr auto readv5sect = readv6sect;
inline constexpr auto writev5sect = writev6sect;

// Slopes were 32 times coarser before version 7. Walls and sprites changed only the order of their fields.
sectorrec convertv6sectv7(sectorrec record);
sectorrec convertv7sectv6(sectorrec record);

// Before version 6, walls and sprites showed in the palette of their sector.
wallrec convertv5wallv6(wallrec record, int wallnum, std::span<const sectorrec> sectors);
spriterec convertv5sprv6(spriterec record, std::span<const sectorrec> sectors);

}  // namespace world
