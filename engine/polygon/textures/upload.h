// Handing a texture to OpenGL with all its mip levels. `flags` are those of the head that wants it.
#pragma once

#include "engine/polygon/textures/disk_cache.h"
#include "engine/polygon/textures/pixels.h"
#include "engine/polygon/textures/texture_manager.h"

// Makes the image the record's texture, compressed when the flags, the settings and the device allow. Every level
// that is compressed also goes into `cache`, when there is one; it must have room for them all.
void ptm_uploadtexture(PTMHead& record, unsigned flags, PTMImage image, PTCacheTile* cache = nullptr);

// The same from levels that are compressed already, of which there is at least one.
void upload_cached_texture(PTMHead& record, unsigned flags, const PTCacheTile& cached);
