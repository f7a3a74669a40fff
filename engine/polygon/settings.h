// The polygon renderer's settings.
#pragma once

#include <cstdint>

extern int32_t glusetexcache;  // not 0: compressed textures are kept on disk from run to run
