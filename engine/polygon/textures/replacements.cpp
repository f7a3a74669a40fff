// The tables of replacement pictures, skyboxes and tints.
#include "engine/polygon/textures/replacements.h"

#include <algorithm>
#include <forward_list>

#include "engine/art/tiles.h"
#include "engine/polygon/polyrend.h"

int32_t hicfirstinit;
std::array<palentry, kMaxPalookups> hictinting;

namespace {

constexpr palentry kNoTint = {255, 255, 255, 0};

std::array<std::forward_list<hicsubst>, kMaxTiles> hicreplc;  // for each tile, at most one record a palette

hicsubst* own_record(int picnum, int palnum) {
    for (hicsubst& record : hicreplc[picnum]) {
        if (record.palnum == palnum) return &record;
    }
    return nullptr;
}

// The record that a setter changes, made if need be; null for a tile or palette out of range.
hicsubst* record_to_define(int picnum, int palnum) {
    if (!is_valid_tile(picnum) || !is_valid_palette(palnum)) return nullptr;
    if (!hicfirstinit) hicinit();
    if (hicsubst* const known = own_record(picnum, palnum)) return known;

    hicsubst& record = hicreplc[picnum].emplace_front();
    record.palnum = static_cast<uint8_t>(palnum);
    return &record;
}

}  // namespace

void hicinit() {
    hictinting.fill(kNoTint);
    for (auto& records : hicreplc) records.clear();
    hicfirstinit = 1;
}

const hicsubst* hicfindsubst(int picnum, int palnum, bool skybox) {
    if (!is_valid_tile(picnum)) return nullptr;
    // Without `skybox` any record counts, so one that holds only a skybox hides palette 0's picture.
    for (const int candidate : {palnum, 0}) {
        const hicsubst* const record = own_record(picnum, candidate);
        if (record && (!skybox || record->skybox)) return record;
    }
    return nullptr;
}

int hicsetsubsttex(int picnum, int palnum, const std::string& filename, float alphacut, uint8_t flags) {
    hicsubst* const record = record_to_define(picnum, palnum);
    if (!record) return -1;
    record->filename = filename;
    record->alphacut = std::min(alphacut, 1.0f);
    record->flags = flags;
    return 0;
}

int hicsetskybox(int picnum, int palnum, const hicskybox& faces) {
    if (std::ranges::any_of(faces, &std::string::empty)) return -1;
    hicsubst* const record = record_to_define(picnum, palnum);
    if (!record) return -1;
    record->skybox = faces;
    return 0;
}

int hicclearsubst(int picnum, int palnum) {
    if (!is_valid_tile(picnum) || !is_valid_palette(palnum)) return -1;
    hicreplc[picnum].remove_if([&](const hicsubst& record) { return record.palnum == palnum; });
    return 0;
}

void hicsetpalettetint(int palnum, uint8_t red, uint8_t green, uint8_t blue, int effects) {
    if (!is_valid_palette(palnum)) return;
    if (!hicfirstinit) hicinit();
    hictinting[palnum] = {red, green, blue, static_cast<uint8_t>(effects & kTintEffects)};
}
