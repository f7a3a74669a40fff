// Entry points of the models, the replacement tables and the disk cache that have no body yet.
#include "engine/polygon/models/models.h"
#include "engine/polygon/polyrend.h"
#include "engine/polygon/textures/disk_cache.h"
#include "engine/polygon/textures/replacements.h"

// Answers every model, replacement and cache request as if nothing were there: lookups come back
// null or empty, and tests, writes and draws return false. A false from `mddraw` or `voxdraw`
// means that nothing was drawn. Only `PTCacheAllocNewTile` builds something.
int32_t hicfirstinit;
std::array<palentry, kMaxPalookups> hictinting;
void hicinit() {}
const hicsubst* hicfindsubst(int, int, bool) {
    return nullptr;
}

void PTCacheLoadIndex() {}
void PTCacheUnloadIndex() {}
bool PTCacheHasTile(const std::string&, int, unsigned) {
    return false;
}
std::optional<PTCacheTile> PTCacheLoadTile(const std::string&, int, unsigned) {
    return std::nullopt;
}
// The levels are default-made, for the caller to fill. A negative count would become a huge size
// in `resize`.
PTCacheTile PTCacheAllocNewTile(int levels) {
    PTCacheTile tile;
    tile.levels.resize(levels);
    return tile;
}
bool PTCacheWriteTile(const PTCacheTile&) {
    return false;
}
void PTCacheForceRebuild() {}

uint8_t mdinited;
int32_t mdtims, omdtims;
// The member defaults of -1 make `bound()` false for each tile.
std::array<tilemodelbind, kMaxTiles> tile2model;
std::array<std::array<hudplacement, kMaxTiles>, 2> hudmem;
void mdinit() {}
void freeallmodels() {}
void replace_voxel_model(int, const std::string&) {}
bool mddraw(const spriterec&, int) {
    return false;
}
voxmodel* voxel_model(int) {
    return nullptr;
}
bool voxdraw(voxmodel&, const spriterec&, int) {
    return false;
}
void clearskins() {}
void for_each_skin_texture(void (*)(const PTMHead&)) {}
void preload_model_skins(int, int) {}
