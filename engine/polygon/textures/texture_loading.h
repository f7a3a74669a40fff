// Filling texture records from tile art and from image files.
#pragma once

#include <string>

#include "engine/polygon/textures/texture_manager.h"

enum class TextureLoad {
    Done = 0,
    NotFound = -1,
    OutOfMemory = -2,
    Truncated = -3,
    UnknownFormat = -4,
    DecodeError = -5,
};

// Loads an image file into a record, through the disk cache where the settings allow, and leaves its texture bound.
// `flags` are a head's and `effects` a tint's. A failure leaves the record as it was.
TextureLoad PTM_LoadTextureFile(const std::string& filename, PTMHead& record, unsigned flags, int effects);

const char* PTM_GetLoadTextureFileErrorString(TextureLoad result);

// Fills a head from its tile. False when memory runs out.
bool pt_load_art(PTHead& head);

extern int32_t polyrendtexfullbright;  // colours from this index on also go into a tile's glow layer; 256 for none
