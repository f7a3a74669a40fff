// Effects that other pictures borrow.
#pragma once

#include "tools/sampledata/kit/canvas.h"

namespace sampledata {

// A ragged ball of fire, `size` pixels across.
Canvas fireball(int size, int variation);

}  // namespace sampledata
