// The one table of extension records in each program.
#include "common/sprite_extension.h"

std::array<xtrecord, kMaxExtensions> spriteXT;
