// Collects the sprites of a view and sorts them for drawing.
#include "engine/scene/draw_list.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>

#include "engine/art/tiles.h"
#include "engine/scene/camera.h"
#include "engine/scene/shell_sort.h"
#include "engine/scene/view.h"
#include "engine/world/sprite_lists.h"

std::array<spriterec, kMaxSpritesOnScreen> tsprite;
int32_t spritesortcnt;
std::array<spriterec*, kMaxSpritesOnScreen> tspriteptr;
std::array<int32_t, kMaxSpritesOnScreen> spritesx, spritesy;

namespace {

struct SortEntry {
    spriterec* copy;
    int32_t column, depth;
    int64_t height_from_eye;  // set only among entries of equal depth
};

// The entry with its keys; none when it is out of view.
std::optional<SortEntry> keyed(spriterec& copy) {
    const Point2 place = to_view_space(from_eye(copy.xy()));
    if (place.y <= kNearestSpriteDepth) {
        // Only a face sprite is surely out of sight: the other kinds may reach forward from here.
        if (copy.kind() == kSpriteFace) return std::nullopt;
        return SortEntry{&copy, xdimen << 7, place.y};
    }
    const int32_t from_left_edge = place.x + place.y;
    if ((std::abs(int64_t{from_left_edge}) * xdimen) >> 24 >= place.y) return std::nullopt;
    return SortEntry{&copy, muldiv(from_left_edge, xdimen << 7, place.y), place.y};
}

// How far the sprite's middle is above or below the eye; 0 when the eye is level with any part of it.
int64_t height_from_eye(const spriterec& copy) {
    if (copy.kind() == kSpriteFloor) return std::abs(int64_t{copy.z} - globalposz);
    const int tile = tile_or_default(copy.picnum);
    const int32_t half_height = tilesizy[tile] * copy.yrepeat * 2;
    int32_t middle = copy.z - (picanm[tile].yoffset() + copy.yoffset) * copy.yrepeat * 4;
    if (!(copy.cstat & kSpriteCentred)) middle -= half_height;
    const int64_t distance = std::abs(int64_t{middle} - globalposz);
    return distance < half_height ? 0 : distance;
}

// Which entries of equal key end up on top depends on the very exchanges made, so no other sort will do.
template <class Key>
void exchange_sort(std::span<SortEntry> run, Key key) {
    for (size_t later = 1; later < run.size(); ++later) {
        for (size_t earlier = 0; earlier < later; ++earlier) {
            if (key(run[later]) < key(run[earlier])) std::swap(run[later], run[earlier]);
        }
    }
}

// Among sprites of one depth, the lowest status goes on top, and then the one nearest the eye's height.
void break_ties(std::span<SortEntry> list) {
    for (auto start = list.begin(); start != list.end();) {
        const auto end = std::find_if(start, list.end(), [&](const SortEntry& e) { return e.depth != start->depth; });
        const std::span run(start, end);
        start = end;
        if (run.size() < 2) continue;
        for (SortEntry& entry : run) entry.height_from_eye = height_from_eye(*entry.copy);
        exchange_sort(run, [](const SortEntry& entry) { return entry.height_from_eye; });
        exchange_sort(run, [](const SortEntry& entry) { return entry.copy->statnum; });
    }
}

}  // namespace

void collect_sprites(int sectnum, bool (*is_ahead)(const spriterec&)) {
    for (const int number : sprites_in_sector(sectnum)) {
        if (spritesortcnt >= kMaxSpritesOnScreen) return;
        const spriterec& candidate = sprite[number];
        if ((candidate.cstat & kSpriteInvisible) && !showinvisibility) continue;
        if (candidate.xrepeat == 0 || candidate.yrepeat == 0) continue;
        if (candidate.kind() == kSpriteFace && !is_ahead(candidate)) continue;
        tsprite[spritesortcnt] = candidate;
        tsprite[spritesortcnt++].owner = static_cast<int16_t>(number);
    }
}

void sort_draw_list() {
    static std::array<SortEntry, kMaxSpritesOnScreen> entries;
    int count = std::clamp(spritesortcnt, 0, kMaxSpritesOnScreen);
    for (int i = count - 1; i >= 0; --i) {
        const std::optional<SortEntry> entry = keyed(tsprite[i]);
        entries[i] = entry ? *entry : entries[--count];
    }

    const std::span<SortEntry> list(entries.data(), count);
    shell_sort(list, [](const SortEntry& entry) { return entry.depth; });
    break_ties(list);

    spritesortcnt = count;
    for (int i = 0; i < count; ++i) {
        tspriteptr[i] = list[i].copy;
        spritesx[i] = list[i].column;
        spritesy[i] = list[i].depth;
    }
}

void close_up_draw_list() {
    int kept = 0;
    for (int i = 0; i < spritesortcnt; ++i) {
        if (!tspriteptr[i]) continue;
        tspriteptr[kept] = tspriteptr[i];
        spritesx[kept] = spritesx[i];
        spritesy[kept] = spritesy[i];
        ++kept;
    }
    spritesortcnt = kept;
}

bool spritewallfront(const spriterec& entry, int wallnum) {
    const wallrec& edge = wall[wallnum];
    const Point2 along = wall_vector(edge);
    return int64_t{along.x} * (entry.y - edge.y) + int64_t{edge.x - entry.x} * along.y >= 0;
}
