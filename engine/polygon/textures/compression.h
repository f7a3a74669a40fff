// Block compression of textures.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/image/image.h"
#include "engine/platform/opengl.h"

enum class Compression { None, Dxt1, Dxt5, Etc1 };

inline constexpr std::array<const char*, 4> compressfourcc = {"NONE", "DXT1", "DXT5", "ETC1"};

inline const char* compression_name(Compression kind) {
    return compressfourcc[static_cast<int>(kind)];
}

// Between the two kinds that are uploaded and OpenGL's numbers for them. Any other number gives None.
GLenum gl_format_of(Compression kind);
Compression compression_of(GLenum gl_format);

// The bytes that one level takes; 0 for None.
int ptcompress_getstorage(int width, int height, Compression kind);

// Compresses as hard as `gltexcomprquality` asks. 0, or -1 for None.
int ptcompress_compress(std::span<const bgrapixel> pixels, int width, int height, std::span<uint8_t> output,
                        Compression kind);
