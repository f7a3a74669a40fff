// The texture cache. An input is the length of the index file, that file, and then the data file.
#include <cstdlib>

#include "engine/polygon/polyrend.h"
#include "engine/polygon/textures/compression.h"
#include "engine/polygon/textures/disk_cache.h"
#include "fuzz/support/fuzz_target.h"
#include "tests/support/scratch_folder.h"

namespace {

const PTCacheTile kTexture = {"a", 0, 0, GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 7, 3, {{8, 4, Bytes(16)}, {4, 2, Bytes(8)}}};

}  // namespace

std::vector<Bytes> fuzz_seeds() {
    PTCacheWriteTile(kTexture);
    PTCacheWriteTile(kTexture);
    const Bytes index = file_bytes("texture.cacheindex");
    ByteWriter seed;
    seed(static_cast<uint16_t>(index.size()), index, file_bytes("texture.cache"));
    return {seed.release()};
}

void fuzz_one(ByteSpan input) {
    ByteReader reader(input);
    put_file("texture.cacheindex", reader.take(reader.read<uint16_t>()));
    put_file("texture.cache", reader.take(reader.remaining()));
    PTCacheLoadIndex();

    // OpenGL reads as many bytes as a level's size calls for.
    const PTCacheTile found = PTCacheLoadTile("a", 0, 0).value_or(kTexture);
    const Compression kind = compression_of(found.format);
    for (const PTCacheLevel& level : found.levels) {
        if (kind != Compression::None && std::ssize(level.data) != ptcompress_getstorage(level.sizx, level.sizy, kind))
            std::abort();
    }

    // Whatever state the files were in, the cache goes on working.
    if (!PTCacheWriteTile(kTexture) || !PTCacheLoadTile("a", 0, 0)) std::abort();
}
