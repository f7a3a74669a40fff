// The definitions file: replacement textures, skyboxes, tints, models and voxels for tiles. See docs/definitions.md.
#pragma once

#include <string>

// Reads the file and applies it; mistakes are logged and passed over. 0, or -1 when it cannot be opened.
int loaddefinitionsfile(const std::string& filename);
