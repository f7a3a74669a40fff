// The four subway lines, from which the missions start.
#pragma once

#include "tools/sampledata/levels/level.h"

namespace sampledata {

inline constexpr int kSubwayLines = 4;  // they are the maps 0 to 3

Level subway(int line);

}  // namespace sampledata
