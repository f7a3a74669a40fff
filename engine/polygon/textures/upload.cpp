// Chooses a texture's format and its finest level, and uploads the levels from there down to one texel.
#include "engine/polygon/textures/upload.h"

#include <algorithm>
#include <bit>

#include "engine/base/log.h"
#include "engine/platform/timer.h"
#include "engine/polygon/settings.h"
#include "engine/polygon/textures/compression.h"

namespace {

// Both entry points refill the record while keeping its OpenGL name, then bind it, because every
// upload afterwards goes to whichever texture is bound. A fresh image is shrunk in place, and each
// size is sent either as plain texels or as compressed blocks, which may also be kept in a cache
// tile. Blocks that come from a cache tile go straight to OpenGL, under the same choice of finest
// level.
constexpr int kMaxShift = 30;
constexpr int kSafeSideLog2 = 6;  // for a device that does not tell its limit

// How many of the finest levels are left out.
int first_level(const PTMHead& record, unsigned flags) {
    if (gltexmaxsize <= 0) {
        // A negative limit would turn into a huge unsigned number, so it counts as unknown.
        const auto device_limit = static_cast<unsigned>(std::max(glinfo.max_texture_size, 0));
        // Rounds down to a power of two: a limit of 4096 or 5000 gives 13 - 1 = 12. The result
        // stays in the setting for later textures.
        gltexmaxsize = device_limit ? static_cast<int>(std::bit_width(device_limit)) - 1 : kSafeSideLog2;
    }
    const int largest_side = 1 << std::min(gltexmaxsize, kMaxShift);
    // With a largest side of 1024, a 4096x512 texture starting from level 0 ends at level 2, as
    // 4096 >> 2 is 1024.
    int level = flags & kTextureAllLevels ? 0 : std::clamp(gltexmiplevel, 0, kMaxShift);
    while (std::max(record.sizx, record.sizy) >> level > largest_side) ++level;
    return level;
}

// A texture with alpha stays uncompressed when DXT5 is missing, even if the device has DXT1.
Compression choose_compression(unsigned flags, bool has_alpha) {
    if ((flags & kTextureUncompressed) || !glusetexcompr) return Compression::None;
    if (has_alpha) return glinfo.dxt5 ? Compression::Dxt5 : Compression::None;
    return glinfo.dxt1 ? Compression::Dxt1 : Compression::None;
}

void bind(PTMHead& record) {
    if (!record.name) glfunc.glGenTextures(1, &record.name);
    glfunc.glBindTexture(GL_TEXTURE_2D, record.name);
}

void compress_level(const PTMImage& image, Compression kind, PTCacheLevel& level) {
    const uint32_t start = getticks();
    level.sizx = image.sizx;
    level.sizy = image.sizy;
    level.data.resize(ptcompress_getstorage(image.sizx, image.sizy, kind));
    ptcompress_compress(image.pixels, image.sizx, image.sizy, level.data, kind);
    if (polyrendtexverbosity >= kLogEveryTexture) {
        wrenkprintf("PolyrendTex: ptcompress_compress (%dx%d, %s) took %f sec\n", image.sizx, image.sizy,
                    compression_name(kind), (getticks() - start) / 1000.0);
    }
}

void upload_level(int gl_level, const PTCacheLevel& level, GLenum format) {
    glfunc.glCompressedTexImage2D(GL_TEXTURE_2D, gl_level, format, level.sizx, level.sizy, 0,
                                  static_cast<GLsizei>(level.data.size()), level.data.data());
}

void upload_level(int gl_level, const PTMImage& image, GLenum byte_order) {
    glfunc.glTexImage2D(GL_TEXTURE_2D, gl_level, GL_RGBA, image.sizx, image.sizy, 0, byte_order, GL_UNSIGNED_BYTE,
                        image.pixels.data());
}

// Calls visit(level, gl_level) with the image at each of its sizes; gl_level is negative for one that is left out.
template <class Visit>
void for_each_level(PTMImage& image, int first, bool clamped, Visit visit) {
    for (int level = 0;; ++level) {
        ptm_fixtransparency(image, clamped);
        // The last level is sent even when `first` lies beyond it, so the texture is never left
        // without a level 0.
        if (image.is_one_pixel()) return visit(level, std::max(level - first, 0));
        visit(level, level - first);
        ptm_mipscale(image);
    }
}

void upload_plain(PTMImage& image, int first, bool clamped) {
    if (!glinfo.bgra) {
        // One swap is enough, since every smaller level is made from these same pixels.
        for (bgrapixel& pixel : image.pixels) pixel = in_rgba_order(pixel);
    }
    for_each_level(image, first, clamped, [&](int, int gl_level) {
        if (gl_level >= 0) upload_level(gl_level, image, glinfo.bgra ? GL_BGRA : GL_RGBA);
    });
}

void upload_compressed(PTMImage& image, int first, bool clamped, Compression kind, PTCacheTile* cache) {
    if (cache) {
        cache->format = static_cast<int32_t>(gl_format_of(kind));
        cache->tsizx = image.tsizx;
        cache->tsizy = image.tsizy;
    }
    PTCacheLevel scratch;
    for_each_level(image, first, clamped, [&](int level, int gl_level) {
        // The cache gets even the levels left out: a later run may have other settings.
        if (gl_level < 0 && !cache) return;
        // Indexed by the full level, not the OpenGL one: with two levels left out, entry 2 becomes
        // OpenGL's level 0.
        PTCacheLevel& blocks = cache ? cache->levels[level] : scratch;
        compress_level(image, kind, blocks);
        if (gl_level >= 0) upload_level(gl_level, blocks, gl_format_of(kind));
    });
}

}  // namespace

void ptm_uploadtexture(PTMHead& record, unsigned flags, PTMImage image, PTCacheTile* cache) {
    // Replacing all the flags also clears kTextureStale. The sizes must be taken now, because
    // first_level reads them and the upload shrinks the image.
    record = {record.name, image.has_alpha ? kTextureHasAlpha : 0, image.sizx, image.sizy, image.tsizx, image.tsizy};
    bind(record);

    const int first = first_level(record, flags);
    const Compression kind = choose_compression(flags, image.has_alpha);
    // On this path the cache tile is left untouched.
    if (kind == Compression::None) {
        upload_plain(image, first, flags & kTextureClamped);
    } else {
        upload_compressed(image, first, flags & kTextureClamped, kind, cache);
    }
}

void upload_cached_texture(PTMHead& record, unsigned flags, const PTCacheTile& cached) {
    const PTCacheLevel& finest = cached.levels.front();
    record = {record.name, cached.flags & kTextureHasAlpha, finest.sizx, finest.sizy, cached.tsizx, cached.tsizy};
    bind(record);

    const auto count = static_cast<int>(cached.levels.size());
    // Keeps at least the smallest level: with 3 levels and a choice of 5, entry 2 is uploaded as
    // level 0.
    const int first = std::min(first_level(record, flags), count - 1);
    for (int level = first; level < count; ++level) upload_level(level - first, cached.levels[level], cached.format);
}
