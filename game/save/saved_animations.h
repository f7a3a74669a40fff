// The value animator's stretch of a saved game. An address would mean nothing to the next run, so each target is
// stored as the array, record and field that it is.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/bytes.h"
#include "game/level/koranimate.h"
#include "game/sectors/world_size.h"

void save_animations(ByteWriter& writer);

// The running animations. None when there are too many, or one of them has a target outside the world.
std::optional<std::vector<ValueAnimation>> read_animations(ByteReader& reader, WorldSize world);
