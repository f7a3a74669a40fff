// The three file formats of screenshots. None of them compresses, beyond PCX's runs.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/bytes.h"
#include "engine/platform/video.h"

struct CapturedFrame {
    int width, height;
    const std::array<palentry, 256>* palette;  // null when each pixel is three bytes: red, green and blue
    Bytes pixels;                              // rows from the top, without padding

    int bytes_per_pixel() const { return palette ? 1 : 3; }
    size_t row_size() const { return static_cast<size_t>(width) * bytes_per_pixel(); }
    ByteSpan row(int y) const { return ByteSpan(pixels).subspan(y * row_size(), row_size()); }
};

Bytes tga_file(const CapturedFrame& frame);
Bytes pcx_file(const CapturedFrame& frame);
Bytes png_file(const CapturedFrame& frame);
