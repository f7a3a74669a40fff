// The sector lists and the status lists, which are one mechanism over two sets of arrays.
#include "engine/world/sprite_lists.h"

#include <algorithm>
#include <span>

#include "engine/world/sectors.h"

// Keeps each sprite on one sector list and one status list through one set of helpers, which take
// a Lists record naming the heads, links and sprite field to work on. Taking, freeing and moving a
// sprite all come down to relink, which unlinks it and puts it at the head of another list.
// insertsprite and deletesprite change both kinds together, so that the two free lists keep
// handing out the same number. initspritelists has to run first, since zeroed arrays are not valid
// lists.
std::array<int16_t, kMaxSectors + 1> headspritesect;
std::array<int16_t, kMaxStatuses + 1> headspritestat;
SpriteLinks prevspritesect, nextspritesect;
SpriteLinks prevspritestat, nextspritestat;

namespace {

// All the lists of one kind. Every sprite is on exactly one of them.
struct Lists {
    std::span<int16_t> heads;  // the last is the free list's
    SpriteLinks& previous;
    SpriteLinks& next;
    int16_t spriterec::*number;  // the field that says which list a sprite is on

    // The free list sits behind the real ones: with kMaxSectors + 1 heads its number is
    // kMaxSectors, and has_list accepts 0 to kMaxSectors - 1.
    int free_list() const { return static_cast<int>(heads.size()) - 1; }
    bool has_list(int list) const { return list >= 0 && list < free_list(); }
};

constexpr Lists kBySector{headspritesect, prevspritesect, nextspritesect, &spriterec::sectnum};
constexpr Lists kByStatus{headspritestat, prevspritestat, nextspritestat, &spriterec::statnum};

// The sprite must already be off its old list, as its links are overwritten unread. With 5 at the
// head, linking 8 gives next[8] = 5, previous[5] = 8 and head 8.
void link_at_head(const Lists& lists, int spritenum, int list) {
    const int old_head = lists.heads[list];
    lists.previous[spritenum] = -1;
    lists.next[spritenum] = old_head;
    if (old_head >= 0) lists.previous[old_head] = spritenum;
    lists.heads[list] = spritenum;
    sprite[spritenum].*lists.number = list;
}

void unlink(const Lists& lists, int spritenum) {
    const int before = lists.previous[spritenum], after = lists.next[spritenum];
    // The sprite's own field tells which head to mend, so this must happen before link_at_head
    // stores the new list number.
    int16_t& head = lists.heads[sprite[spritenum].*lists.number];
    if (head == spritenum) head = after;
    if (before >= 0) lists.next[before] = after;
    if (after >= 0) lists.previous[after] = before;
}

void relink(const Lists& lists, int spritenum, int list) {
    unlink(lists, spritenum);
    link_at_head(lists, spritenum, list);
}

void free_all(const Lists& lists) {
    std::ranges::fill(lists.heads, -1);
    // Counting down links sprite 0 last, which leaves it at the head and first to be taken.
    for (int i = kMaxSprites - 1; i >= 0; --i) link_at_head(lists, i, lists.free_list());
}

int take_free(const Lists& lists, int list) {
    const int spritenum = lists.heads[lists.free_list()];
    // An empty free list has head -1, which is returned with nothing changed.
    if (spritenum >= 0) relink(lists, spritenum, list);
    return spritenum;
}

int give_back(const Lists& lists, int spritenum) {
    if (sprite[spritenum].*lists.number == lists.free_list()) return -1;
    relink(lists, spritenum, lists.free_list());
    return 0;
}

// The halves of insertsprite and deletesprite. Either half alone would put the two free lists out of step.
int insertspritesect(int sectnum) {
    return take_free(kBySector, sectnum);
}
int insertspritestat(int statnum) {
    return take_free(kByStatus, statnum);
}
int deletespritesect(int spritenum) {
    return give_back(kBySector, spritenum);
}
int deletespritestat(int spritenum) {
    return give_back(kByStatus, spritenum);
}

int change_list(const Lists& lists, int spritenum, int list) {
    const int current = sprite[spritenum].*lists.number;
    // A free sprite is refused because only one kind of list changes here: it would leave one free
    // list and stay on the other.
    if (!lists.has_list(list) || current == lists.free_list()) return -1;
    if (current != list) relink(lists, spritenum, list);
    return 0;
}

int place_sprite(int spritenum, Point3 position, int sectnum) {
    sprite[spritenum].x = position.x;
    sprite[spritenum].y = position.y;
    sprite[spritenum].z = position.z;
    if (sectnum < 0) return -1;
    changespritesect(spritenum, sectnum);
    return 0;
}

}  // namespace

void initspritelists() {
    free_all(kBySector);
    free_all(kByStatus);
}

int insertsprite(int sectnum, int statnum) {
    // Both numbers are checked before either list changes, since a refusal halfway would leave a
    // sprite used in one kind and free in the other.
    if (!kBySector.has_list(sectnum) || !kByStatus.has_list(statnum)) return -1;
    insertspritestat(statnum);
    return insertspritesect(sectnum);
}

int deletesprite(int spritenum) {
    deletespritestat(spritenum);
    return deletespritesect(spritenum);
}

int changespritesect(int spritenum, int sectnum) {
    return change_list(kBySector, spritenum, sectnum);
}

int changespritestat(int spritenum, int statnum) {
    return change_list(kByStatus, spritenum, statnum);
}

int setsprite(int spritenum, int32_t x, int32_t y, int32_t z) {
    // updatesector gets a local copy, so the sprite's own field still names its old list when
    // changespritesect unlinks it.
    int16_t sectnum = sprite[spritenum].sectnum;
    updatesector(x, y, sectnum);
    return place_sprite(spritenum, {x, y, z}, sectnum);
}

int setspritez(int spritenum, int32_t x, int32_t y, int32_t z) {
    int16_t sectnum = sprite[spritenum].sectnum;
    updatesectorz(x, y, z, sectnum);
    return place_sprite(spritenum, {x, y, z}, sectnum);
}
