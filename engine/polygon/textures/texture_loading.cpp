// Makes the pixels of a texture from a tile or an image file, or fetches them compressed from the disk cache.
#include "engine/polygon/textures/texture_loading.h"

#include <algorithm>
#include <bit>
#include <new>

#include "engine/art/brightness.h"
#include "engine/art/tiles.h"
#include "engine/base/log.h"
#include "engine/polygon/settings.h"
#include "engine/polygon/textures/compression.h"
#include "engine/polygon/textures/upload.h"
#include "engine/resource/resource_file.h"

int32_t polyrendtexfullbright = kPaletteColours;

namespace {

// A clear buffer for a picture. Throws std::bad_alloc, also when it would pass 2 GB.
PTMImage blank_image(int32_t width, int32_t height, bool power_of_two) {
    // The sides are 64 bits wide so that neither the rounding up nor the product can wrap before
    // the limit is checked. A 100 by 60 picture needs 128 * 64 = 8192 pixels when padded.
    const auto padded = [&](uint64_t side) { return power_of_two ? std::bit_ceil(side) : side; };
    const uint64_t area = padded(width) * padded(height);
    if (area > INT32_MAX / sizeof(bgrapixel)) throw std::bad_alloc();
    return {std::vector<bgrapixel>(area), static_cast<int32_t>(padded(width)), static_cast<int32_t>(padded(height)),
            width, height};
}

// ---- Tile art

using TexelTable = std::array<bgrapixel, kPaletteColours>;  // what each of a tile's colours becomes

// palookup[palnum] must exist. The transparent index skips the palette's remapping and keeps its
// own colour under alpha 0; the other indices become opaque.
TexelTable base_texels(int palnum) {
    TexelTable texels;
    for (int index = 0; index < kPaletteColours; ++index) {
        const bool clear = index == kTransparentColour;
        const palentry colour = brightened_colour(clear ? index : palookup[palnum][index]);
        texels[index] = make_bgra(colour.r, colour.g, colour.b, clear ? 0 : 255);
    }
    return texels;
}

// The remapped colour is what counts, not the tile's own index, so one tile can glow in one
// palette and not in another.
bool glows(int palnum, uint8_t index) {
    return index != kTransparentColour && palookup[palnum][index] >= polyrendtexfullbright;
}

TexelTable glow_texels(int palnum) {
    TexelTable texels = base_texels(palnum);
    for (int index = 0; index < kPaletteColours; ++index) {
        if (!glows(palnum, index)) texels[index] = 0;
    }
    return texels;
}

PTMImage art_image(const PTHead& head, ByteSpan columns, const TexelTable& texels) {
    PTMImage image = blank_image(tilesizx[head.picnum], tilesizy[head.picnum], !glinfo.texnpot);
    for (int x = 0; x < image.tsizx; ++x) {
        for (int y = 0; y < image.tsizy; ++y) {
            // Tile art is stored column by column while the image runs row by row: in a tile 64
            // high, the pixel at x = 2, y = 5 is byte 2 * 64 + 5 = 133.
            image.at(x, y) = texels[columns[x * image.tsizy + y]];
            image.has_alpha |= alpha_of(image.at(x, y)) == 0;
        }
    }
    // A clamped tile keeps its margin clear, which ptm_fixtransparency counts on when it treats
    // the first margin column and row as an edge to be coloured.
    if (!(head.flags & kTextureClamped)) repeat_into_margin(image);
    return image;
}

// What a tile without pixels shows: next to nothing.
PTMImage missing_art_image() {
    return {{make_bgra(0, 0, 0, 1)}, 1, 1, 1, 1, true};
}

// The slot is part of the identity, so the base and glow layers get separate records. A reload
// with the same identity finds the same record again and fills it anew.
void upload_layer(PTHead& head, int slot, PTMImage image) {
    PTMIdent ident = PTM_InitIdent(&head);
    ident.layer = slot;
    head.pic[slot] = &PTM_GetHead(ident);
    ptm_uploadtexture(*head.pic[slot], head.flags, std::move(image));
}

void load_art_layers(PTHead& head) {
    // A reload may find no glowing pixel any more, for instance after polyrendtexfullbright has
    // changed, so the old pointer must not survive. The record itself stays in the manager's
    // table.
    head.pic[kGlowSlot] = nullptr;
    const uint8_t* const pixels = tile_pixels(head.picnum);
    if (!pixels) return upload_layer(head, kBaseSlot, missing_art_image());

    const ByteSpan columns(pixels, static_cast<size_t>(tilesizx[head.picnum]) * tilesizy[head.picnum]);
    upload_layer(head, kBaseSlot, art_image(head, columns, base_texels(head.palnum)));
    if (std::any_of(columns.begin(), columns.end(), [&](uint8_t index) { return glows(head.palnum, index); })) {
        PTMImage glow = art_image(head, columns, glow_texels(head.palnum));
        // art_image reports alpha only if it met a clear pixel, so a tile that glows all over
        // would count as opaque without this.
        glow.has_alpha = true;
        upload_layer(head, kGlowSlot, std::move(glow));
    }
}

// ---- Image files

struct FileRequest {
    const std::string& filename;
    unsigned flags;
    int effects;

    int clamp_flag() const { return static_cast<int>(flags & kTextureClamped); }
};

bool may_use_cache(unsigned flags) {
    // The cache does not know about brightness, so a ramp baked into a texture would stay for good.
    const bool ramp_baked_in = usegammabrightness == kBrightnessByPalette && curbrightness != 0;
    return glusetexcache && glusetexcompr && !(flags & kTextureUncompressed) && !ramp_baked_in;
}

// False sends load_file on to the image file itself: the entry could not be read, holds no levels,
// or is in a format this device does not take.
bool load_from_cache(const FileRequest& request, PTMHead& record) {
    const std::optional<PTCacheTile> cached = PTCacheLoadTile(request.filename, request.effects, request.clamp_flag());
    if (!cached || cached->levels.empty()) return false;

    const Compression kind = compression_of(cached->format);
    const bool usable = (kind == Compression::Dxt1 && glinfo.dxt1) || (kind == Compression::Dxt5 && glinfo.dxt5);
    if (usable) upload_cached_texture(record, request.flags, *cached);

    if (polyrendtexverbosity < kLogEveryTexture) return usable;
    const char* const format = kind == Compression::None ? "?" : compression_name(kind);
    if (usable) {
        wrenkprintf("PolyrendTex: loaded %s (effects %d, flags %d, %s) from cache\n", request.filename.c_str(),
                    request.effects, request.clamp_flag(), format);
    } else {
        wrenkprintf("PolyrendTex: cached %s (effects %d, flags %d) has incompatible format %s (0x%x)\n",
                    request.filename.c_str(), request.effects, request.clamp_flag(), format, cached->format);
    }
    return usable;
}

TextureLoad decode_file(const std::string& filename, bool power_of_two, PTMImage& image) {
    // The length is asked for first to tell a file that is missing from one that is there but
    // cannot be read in full.
    const int32_t length = kfilelength(OpenResource(filename).handle());
    if (length < 0) return TextureLoad::NotFound;
    const std::optional<Bytes> file = read_resource(filename);
    if (!file || std::ssize(*file) < length) return TextureLoad::Truncated;

    int32_t width = 0, height = 0;
    kpgetdim(*file, width, height);
    if (width <= 0 || height <= 0) return TextureLoad::UnknownFormat;

    image = blank_image(width, height, power_of_two);
    // The decoder writes straight into the padded buffer, so it needs the buffer's row length and
    // not the picture's: a picture 48 wide in a buffer 64 wide has rows of 64 pixels.
    const auto row_bytes = static_cast<int32_t>(image.sizx * sizeof(bgrapixel));
    const int result = kprender(*file, {image.pixels.data(), row_bytes, image.sizx, image.sizy});
    return result == 0 ? TextureLoad::Done : TextureLoad::DecodeError;
}

void upload_and_cache(const FileRequest& request, PTMHead& record, PTMImage image) {
    const auto longer_side = static_cast<unsigned>(std::max(image.sizx, image.sizy));
    // The bit width of the longer side is the number of mip levels down to one pixel: 256 gives 9,
    // for 256, 128 and so on to 1.
    PTCacheTile entry = PTCacheAllocNewTile(static_cast<int>(std::bit_width(longer_side)));
    entry.filename = request.filename;
    entry.effects = request.effects;
    // has_alpha must be read before the image is moved into the upload.
    entry.flags = request.clamp_flag() | (image.has_alpha ? kTextureHasAlpha : 0);
    ptm_uploadtexture(record, request.flags, std::move(image), &entry);

    if (polyrendtexverbosity >= kLogEveryTexture) {
        wrenkprintf("PolyrendTex: writing %s (effects %d, flags %d) to cache\n", entry.filename.c_str(), entry.effects,
                    entry.flags);
    }
    PTCacheWriteTile(entry);
}

TextureLoad load_file(const FileRequest& request, PTMHead& record) {
    bool writes_cache = may_use_cache(request.flags);
    if (writes_cache && PTCacheHasTile(request.filename, request.effects, request.clamp_flag())) {
        if (load_from_cache(request, record)) return TextureLoad::Done;
        // An entry exists but could not be used, so it is left in place and not replaced. The
        // texture then goes the uncached way, padded just if the device needs powers of two.
        writes_cache = false;
    }

    // What goes into the cache must suit any device.
    PTMImage image;
    const TextureLoad result = decode_file(request.filename, writes_cache || !glinfo.texnpot, image);
    if (result != TextureLoad::Done) return result;

    // Effects come before the margin is filled, since ptm_applyeffects touches the picture alone
    // and the margin has to repeat its final colours.
    ptm_applyeffects(image, request.effects);
    // Only a texture that is clamped and no skybox face keeps a clear margin. A clamped skybox
    // face has its margin filled like a repeating texture.
    if ((request.flags & (kTextureClamped | kTextureSkybox)) != kTextureClamped) repeat_into_margin(image);
    if (writes_cache) {
        upload_and_cache(request, record, std::move(image));
    } else {
        ptm_uploadtexture(record, request.flags, std::move(image));
    }
    return TextureLoad::Done;
}

}  // namespace

bool pt_load_art(PTHead& head) try {
    head.scalex = head.scaley = 1.0f;
    // Bits left from an earlier load are cleared first. Art is marked uncompressed; it does not go
    // through the disk cache either, as that is reached only from load_file.
    head.flags = (head.flags & ~(kTextureSkybox | kTextureHasAlpha)) | kTextureUncompressed | kTextureAllLevels;
    load_art_layers(head);
    return true;
} catch (const std::bad_alloc&) {
    return false;
}

// The handler catches both a failed allocation and the size limit in blank_image, so a picture
// with huge dimensions is reported as out of memory.
TextureLoad PTM_LoadTextureFile(const std::string& filename, PTMHead& record, unsigned flags, int effects) try {
    return load_file({filename, flags, effects}, record);
} catch (const std::bad_alloc&) {
    return TextureLoad::OutOfMemory;
}

const char* PTM_GetLoadTextureFileErrorString(TextureLoad result) {
    switch (result) {
        case TextureLoad::Done: return "no error";
        case TextureLoad::NotFound: return "not found";
        case TextureLoad::OutOfMemory: return "out of memory";
        case TextureLoad::Truncated: return "truncated read";
        case TextureLoad::UnknownFormat: return "unrecognised format";
        case TextureLoad::DecodeError: return "decode error";
    }
    return "unknown error";
}
