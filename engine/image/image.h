// The image decoders: CEL, BMP, GIF, PNG, JPEG, DDS, PCX and TGA files in memory, to 32-bit pixels.
//
// A format is known by its first bytes, never by its name. Any input is safe. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"

// 0xAARRGGBB, so blue, green, red, alpha in memory. Alpha 255 is opaque.
using bgrapixel = uint32_t;

// Where an image is decoded to. Whatever falls outside the buffer is clipped away.
struct PixelBuffer {
    bgrapixel* frame;        // the first pixel of the top row
    int32_t bytes_per_line;  // a multiple of 4
    int32_t xdim, ydim;
    int32_t xoff = 0, yoff = 0;  // where the image's top-left pixel goes
};

// Gives an image's size: 0 x 0 when the format is unknown, or the pixels would not fit in 2 GB. Returns 0, or -1 for
// a file under 16 bytes and for some that only begin like a PNG or a BMP.
int kpgetdim(ByteSpan file, int32_t& width, int32_t& height);

// Decodes an image. Returns 0, or -1 when it is unknown, unsupported or damaged; rows before the damage stay written.
int kprender(ByteSpan file, const PixelBuffer& buffer);

// The same for a file that must be a TGA.
int ktgarend(ByteSpan file, const PixelBuffer& buffer);

struct LoadedImage {
    std::vector<bgrapixel> pixels;
    int32_t bytes_per_line, width, height;
};

// Reads and decodes a file on disk, or an archive member when the name begins with "|".
std::optional<LoadedImage> kpzload(std::string_view name);
