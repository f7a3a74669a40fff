// The tables of heads and records: finding, loading, invalidating and priming them.
#include "engine/polygon/textures/texture_manager.h"

#include <deque>
#include <utility>

#include "engine/art/palette.h"
#include "engine/art/tiles.h"
#include "engine/base/crc32.h"
#include "engine/base/log.h"
#include "engine/polygon/drawing.h"
#include "engine/polygon/gl/programs.h"
#include "engine/polygon/models/models.h"
#include "engine/polygon/polyrend.h"
#include "engine/polygon/settings.h"
#include "engine/polygon/textures/filtering.h"
#include "engine/polygon/textures/replacements.h"
#include "engine/polygon/textures/texture_loading.h"
#include "engine/scene/view.h"

struct HeadEntry {
    HeadEntry* next;  // in its list
    PTHead head;
    // Null while the head answers for itself. It is set when no replacement is defined, when
    // another palette's replacement can be shared unchanged, or when loading the replacement has
    // failed. Links can form a chain, which answering_entry follows to its end.
    HeadEntry* stand_in = nullptr;  // the head that answers in this one's place
    int32_t priming_count = 0;
};

namespace {

constexpr int kLists = 4096;
constexpr unsigned kRequestFlags = kTextureClamped | kTextureReplaced | kTextureSkybox;
constexpr int kSkyboxFaceTexels = 64;  // a face is mapped as a tile of this size

struct RecordEntry {
    RecordEntry* next;
    PTMHead record;
    uint32_t crc;
    PTMIdent ident;
};

// The deques own the entries; the lists only chain them, heads by tile and records by the CRC of their identity.
std::deque<HeadEntry> heads;
std::deque<RecordEntry> records;
std::array<HeadEntry*, kLists> pthashhead;
std::array<RecordEntry*, kLists> ptmhashhead;

struct {
    int marked, done;
    int list;  // the next to load
} priming;

// Different keys can share a list, so a lookup must still compare the full key: tiles 904 and 5000
// both land in list 904.
int list_of(uint32_t key) {
    return static_cast<int>(key % kLists);
}

// ---- Finding

HeadEntry* answering_entry(HeadEntry* entry) {
    while (entry && entry->stand_in) entry = entry->stand_in;
    return entry;
}

// Compares just the bits that a request can set, because loading changes others, such as
// kTextureUncompressed. It creates nothing, and the result may be the entry of a different palette
// or of plain art.
HeadEntry* find_head(int picnum, int palnum, unsigned flags) {
    for (HeadEntry* entry = pthashhead[list_of(picnum)]; entry; entry = entry->next) {
        const PTHead& head = entry->head;
        if (head.picnum == picnum && head.palnum == palnum && (head.flags & kRequestFlags) == (flags & kRequestFlags))
            return answering_entry(entry);
    }
    return nullptr;
}

// A palette's effects are baked into a replacement only when that was defined for another palette.
int effects_of(const PTHead& head) {
    // head.repldef must not be null here.
    return head.palnum == head.repldef->palnum ? 0 : hictinting[head.palnum].f;
}

// Null only for the first request for a skybox that is not defined.
HeadEntry* find_or_make_head(int picnum, int palnum, unsigned flags) {
    if (HeadEntry* const known = find_head(picnum, palnum, flags)) return known;

    HeadEntry*& list = pthashhead[list_of(picnum)];
    const auto request = static_cast<uint16_t>(flags & kRequestFlags);
    // The entry is linked before its replacement is looked up, so even an undefined one is
    // remembered. The reference stays valid through the recursive calls below, though they may add
    // entries to the same deque.
    HeadEntry& entry = heads.emplace_back(HeadEntry{list, {.picnum = picnum, .palnum = palnum, .flags = request}});
    list = &entry;
    if (!(flags & kTextureReplaced)) return &entry;

    PTHead& head = entry.head;
    head.repldef = hicfindsubst(picnum, palnum, flags & kTextureSkybox);
    if (!head.repldef) {
        if (flags & kTextureSkybox) return nullptr;
        // Without kTextureReplaced the inner call returns before it looks for a replacement, so
        // the recursion ends there. The other branch asks for the palette that owns the record. If
        // palette 5 has no record, no effects and palette 0 has one, the head of palette 5 is
        // answered by that of palette 0.
        entry.stand_in = find_or_make_head(picnum, palnum, flags & kTextureClamped);
    } else if (head.repldef->palnum != palnum && effects_of(head) == 0) {
        // A tint's colour is applied while drawing, so it needs no texture of its own.
        entry.stand_in = find_or_make_head(picnum, head.repldef->palnum, flags);
    }
    return answering_entry(&entry);
}

// ---- Loading

bool is_usable(const PTHead& head) {
    const PTMHead* const base = head.pic[kBaseSlot];
    // The base layer speaks for the whole head: mark_stale flags it alone, and a reload then fills
    // the other layers as well.
    return base && base->name && !(base->flags & kTextureStale);
}

bool load_slot(PTHead& head, int slot, const std::string& filename) {
    PTMIdent ident = PTM_InitIdent(&head);
    ident.layer = slot;
    // The record is attached before loading, so it stays in the slot after a failure too. Heads
    // with equal identities share one record.
    head.pic[slot] = &PTM_GetHead(ident);

    const TextureLoad result = PTM_LoadTextureFile(filename, *head.pic[slot], head.flags, effects_of(head));
    if (result != TextureLoad::Done && polyrendtexverbosity >= kLogTextureErrors) {
        wrenkprintf("PolyrendTex: %s (pic %d pal %d) %s\n", filename.c_str(), head.picnum, head.palnum,
                    PTM_GetLoadTextureFileErrorString(result));
    }
    return result == TextureLoad::Done;
}

// Makes the head's picture cover what a tile of this size would.
void scale_to(PTHead& head, int width, int height) {
    // The base slot must be attached by now. A picture 256 wide for a tile 64 wide gives a scalex
    // of 4; a tile without a size gives 1, which avoids a division by zero.
    const PTMHead& base = *head.pic[kBaseSlot];
    const bool has_size = width > 0 && height > 0;
    head.scalex = has_size ? static_cast<float>(base.tsizx) / static_cast<float>(width) : 1.0f;
    head.scaley = has_size ? static_cast<float>(base.tsizy) / static_cast<float>(height) : 1.0f;
}

bool load_skybox(PTHead& head, const hicskybox& faces) {
    bool complete = true;
    // The &= does not short-circuit, so the remaining faces are still loaded, and their errors
    // logged, after one has failed.
    for (int face = 0; face < std::ssize(faces); ++face) complete &= load_slot(head, face, faces[face]);
    scale_to(head, kSkyboxFaceTexels, kSkyboxFaceTexels);
    return complete;
}

bool load_replacement(PTHead& head) {
    if (!head.repldef) return false;
    const hicsubst& definition = *head.repldef;
    // The definition decides about compression afresh on each load, so the bits of the previous
    // load are dropped first.
    head.flags &= ~(kTextureHasAlpha | kTextureUncompressed);
    if (definition.flags & kReplacementUncompressed) head.flags |= kTextureUncompressed;

    if (head.flags & kTextureSkybox) return definition.skybox && load_skybox(head, *definition.skybox);
    // A record that holds only a skybox has no file name. It fails here, and load falls back to
    // the tile's art.
    if (!definition.filename || !load_slot(head, kBaseSlot, *definition.filename)) return false;
    scale_to(head, tilesizx[head.picnum], tilesizy[head.picnum]);
    return true;
}

// The entry's head once it is loaded, or that of the tile's art when its replacement is broken.
PTHead* load(HeadEntry& entry) {
    PTHead& head = entry.head;
    if (is_usable(head)) return &head;

    const bool replaced = head.flags & kTextureReplaced;
    const bool loaded = replaced ? load_replacement(head) : pt_load_art(head);
    // Filter and wrapping belong to the texture object, so they are set after the upload. This
    // also happens after a failed load, since some layers may have arrived; records without a
    // texture name are skipped.
    for (const PTMHead* record : head.pic) {
        if (record) apply_texture_parameters(*record, head.flags & kTextureClamped);
    }
    if (loaded) return &head;
    if (!replaced) return nullptr;

    // Later requests follow this link, so a broken file is tried only once.
    entry.stand_in = find_or_make_head(head.picnum, head.palnum, head.flags & ~kTextureReplaced);
    return load(*entry.stand_in);
}

// Nothing is deleted or loaded here. The next load of a marked head sees the flag through
// is_usable and makes the texture again. As records are shared, heads outside the walk can be
// affected.
void mark_stale(PTIter walk) {
    while (const PTHead* head = PTIterNext(walk)) {
        if (head->pic[kBaseSlot]) head->pic[kBaseSlot]->flags |= kTextureStale;
    }
}

// A criterion whose bit is not set in match lets any head through, so a match of 0 accepts them
// all.
bool matches(const PTIter& walk, const PTHead& head) {
    return (!(walk.match & kMatchPicnum) || head.picnum == walk.picnum) &&
           (!(walk.match & kMatchPalnum) || head.palnum == walk.palnum) &&
           (!(walk.match & kMatchFlags) || (head.flags & walk.flag_mask) == walk.flag_value);
}

// Heads and records stay, so a dropped texture can be loaded again on request. A marked head may
// share a record with an unmarked one and lose its texture too, which is why this must come before
// the priming loads and not between them.
void drop_unmarked_textures() {
    for (const HeadEntry& entry : heads) {
        if (entry.priming_count != 0) continue;
        for (PTMHead* record : entry.head.pic) {
            if (record) delete_gl_texture(*record);
        }
    }
}

}  // namespace

// ---- Records

PTMIdent PTM_InitIdent(const PTHead* head) {
    PTMIdent ident;
    if (!head) return ident;

    if (!(head->flags & kTextureReplaced)) {
        ident.flags = head->flags & kTextureClamped;
        ident.palnum = head->palnum;
        ident.picnum = head->picnum;
    } else if (head->repldef) {
        ident.type = TextureSource::ImageFile;
        ident.flags = head->flags & (kTextureClamped | kTextureSkybox);
        ident.effects = effects_of(*head);
        if (head->flags & kTextureSkybox) {
            ident.palnum = head->repldef->palnum;
            ident.picnum = head->picnum;
        } else {
            // The file name takes the place of tile and palette, so two tiles that name the same
            // file with equal flags and effects share one texture.
            ident.set_filename(head->repldef->filename.value_or(""));
        }
    } else if (polyrendtexverbosity >= kLogTextureErrors) {
        wrenkputs("PolyrendTex: cannot calculate texture id for pth with no repldef\n");
    }
    return ident;
}

PTMHead& PTM_GetHead(const PTMIdent& ident) {
    // The CRC runs over the raw bytes of the identity. Two equal identities must therefore agree
    // in every byte, unused ones included, or the second would not find the first one's record.
    const uint32_t crc = crc32once(&ident, sizeof ident);
    RecordEntry*& list = ptmhashhead[list_of(crc)];
    for (RecordEntry* entry = list; entry; entry = entry->next) {
        // The CRC is a quick test that rejects most others in the list; the full comparison
        // settles the rare case of two identities with the same CRC.
        if (entry->crc == crc && entry->ident == ident) return entry->record;
    }
    list = &records.emplace_back(RecordEntry{list, {}, crc, ident});
    return list->record;
}

void delete_gl_texture(PTMHead& record) {
    polygon::delete_texture(record.name);
}

// ---- Heads

PTHead* PT_GetHead(int picnum, int palnum, unsigned flags, bool peek) {
    // Peeking makes no head for the request, but a known head whose texture is stale or gone is
    // still loaded again.
    HeadEntry* const entry = peek ? find_head(picnum, palnum, flags) : find_or_make_head(picnum, palnum, flags);
    return entry ? load(*entry) : nullptr;
}

bool polyrend_texmayhavealpha(int picnum, int pal) {
    // The software modes must not reload what an earlier OpenGL mode left behind.
    const PTHead* const head = rendmode == kRenderOpenGl ? PT_GetHead(picnum, pal, 0, true) : nullptr;
    // Without a head the answer is true, as nothing is known about the texture yet.
    return !head || head->pic[kBaseSlot]->has_alpha();
}

void polyrend_texinvalidate(int tile, int palnum, int flags) {
    // Only the clamp bit of the flags is compared, so replaced heads and skyboxes are marked along
    // with art. One call reaches either the clamped heads or the unclamped ones, not both.
    mark_stale(PTIterNewMatch(kMatchPicnum | kMatchPalnum | kMatchFlags, tile, palnum, kTextureClamped,
                              flags & kInvalidateClamped ? kTextureClamped : 0));
}

void polyrend_texinvalidateall() {
    mark_stale(PTIterNew());
    clearskins();
}

void PTReset() {
    for (RecordEntry& entry : records) delete_gl_texture(entry.record);
}

void PTClear() {
    // The textures must go first, because the records hold the names needed to delete them.
    // Afterwards each head pointer, record reference and iterator handed out earlier is dangling.
    PTReset();
    heads.clear();
    records.clear();
    pthashhead.fill(nullptr);
    ptmhashhead.fill(nullptr);
}

PTIter PTIterNew() {
    return PTIterNewMatch(0, 0, 0, 0, 0);
}

PTIter PTIterNewMatch(unsigned match, int picnum, int palnum, uint16_t flag_mask, uint16_t flag_value) {
    const int list = match & kMatchPicnum ? list_of(picnum) : 0;
    return {list, pthashhead[list], match, picnum, palnum, flag_mask, flag_value};
}

PTHead* PTIterNext(PTIter& walk) {
    for (;;) {
        while (walk.entry) {
            // The walk moves on before the head is returned, so the next call continues behind it.
            PTHead& head = std::exchange(walk.entry, walk.entry->next)->head;
            if (matches(walk, head)) return &head;
        }
        // A walk for one tile ends with that tile's list, as its heads cannot be in another. Other
        // walks go on to the last list, and a finished walk keeps returning null.
        if ((walk.match & kMatchPicnum) || walk.list == kLists - 1) return nullptr;
        walk.entry = pthashhead[++walk.list];
    }
}

// ---- Priming

void polyrend_precache_begin() {
    for (HeadEntry& entry : heads) entry.priming_count = 0;
    priming = {};
}

void polyrend_precache(int picnum, int palnum, int type) {
    if (rendmode < kRenderOpenGl || !is_valid_tile(picnum)) return;
    if (!is_valid_palette(palnum) || !palookup[palnum]) return;

    // The result can be dereferenced because no skybox is requested, and that is the one case that
    // gives null.
    HeadEntry& entry =
        *find_or_make_head(picnum, palnum, (type & kTextureClamped) | (usehirestile ? kTextureReplaced : 0));
    // The count sits on the head that answers, so requests that end at the same head add just one
    // to the total.
    if (entry.priming_count++ == 0) ++priming.marked;
    if (type != 0) preload_model_skins(picnum, palnum);
}

// Each call handles one of the 4096 lists, so the caller can show progress in between, and repeats
// until it gets false. A call after the end leaves done and total untouched.
bool polyrend_precache_run(int& done, int& total) {
    if (priming.list == kLists) return false;
    if (priming.list == 0) drop_unmarked_textures();

    for (HeadEntry* entry = pthashhead[priming.list++]; entry; entry = entry->next) {
        if (entry->priming_count == 0) continue;
        load(*answering_entry(entry));
        // Counts failed loads too, so that done still reaches the total.
        ++priming.done;
    }
    done = priming.done;
    total = priming.marked;
    return priming.list < kLists;
}
