// The texture manager: OpenGL textures for tiles, loaded on demand and once each.
//
// A *record* (PTMHead) is one OpenGL texture, known by what it was made from. A *head* (PTHead) is the answer to one
// kind of request (tile, palette, flags) and points at records, which it may share with other heads and with model
// skins. Both stay at their addresses until PTClear. OpenGL mode only.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/platform/opengl.h"

struct hicsubst;

// Flags of a request, and so of a head.
inline constexpr uint16_t kTextureClamped = 1;   // does not repeat
inline constexpr uint16_t kTextureReplaced = 2;  // an image file is wanted, where the tile has one
inline constexpr uint16_t kTextureSkybox = 4;
// Flags that the loaders add to a head.
inline constexpr uint16_t kTextureUncompressed = 0x10;
inline constexpr uint16_t kTextureAllLevels = 0x20;  // `gltexmiplevel` does not apply
// Flags of a record.
inline constexpr uint16_t kTextureHasAlpha = 8;  // some texel is not opaque
inline constexpr uint16_t kTextureStale = 0x80;  // must be loaded again before it is used

// ---- Records

struct PTMHead {
    GLuint name = 0;  // 0 while OpenGL does not have it
    int32_t flags = 0;
    int32_t sizx = 0, sizy = 0;    // the texture's size
    int32_t tsizx = 0, tsizy = 0;  // the size of the picture in its top-left corner

    bool has_alpha() const { return (flags & kTextureHasAlpha) != 0; }
};

enum class TextureSource : int32_t { TileArt, ImageFile };

// What a record was made from. It is hashed as raw bytes, so whatever does not apply stays 0.
struct PTMIdent {
    TextureSource type = TextureSource::TileArt;
    int32_t flags = 0;
    int32_t palnum = 0, picnum = 0;
    int32_t layer = 0;    // the slot in the head
    int32_t effects = 0;  // a tint's effect bits
    std::array<char, 1024> filename = {};

    void set_filename(std::string_view name) { name.copy(filename.data(), filename.size()); }
    bool operator==(const PTMIdent&) const = default;
};
static_assert(sizeof(PTMIdent) == 1048);

// The record of an identity; a new one is empty.
PTMHead& PTM_GetHead(const PTMIdent& ident);

// Takes a record's texture away from OpenGL, if it is there.
void delete_gl_texture(PTMHead& record);

// ---- Heads

inline constexpr int kBaseSlot = 0;
inline constexpr int kGlowSlot = 1;  // of tile art; a skybox has its six faces in the six slots

struct PTHead {
    std::array<PTMHead*, 6> pic = {};
    int32_t picnum = 0, palnum = 0;
    uint16_t flags = 0;
    const hicsubst* repldef = nullptr;  // the replacement that was defined when the head was made
    float scalex = 0, scaley = 0;       // texels of the picture to one texel of the tile
};

// A loaded head for a valid tile and palette, or null. It may be the head of another palette, or of the tile's own
// art when there is no usable replacement. With `peek`, a head that was never asked for is not made.
PTHead* PT_GetHead(int picnum, int palnum, unsigned flags, bool peek = false);

// The identity of a head's base texture; all zero for no head.
PTMIdent PTM_InitIdent(const PTHead* head);

// Takes every texture away from OpenGL. Heads and records stay, and load again when next used.
void PTReset();

// ---- Walking the heads. No head may be made, and PTClear not run, during a walk.

inline constexpr unsigned kMatchPicnum = 1;
inline constexpr unsigned kMatchPalnum = 2;
inline constexpr unsigned kMatchFlags = 4;

struct HeadEntry;

struct PTIter {
    int list;
    HeadEntry* entry;  // the next to look at
    unsigned match;    // which of the following count
    int picnum, palnum;
    uint16_t flag_mask, flag_value;
};

PTIter PTIterNew();
PTIter PTIterNewMatch(unsigned match, int picnum, int palnum, uint16_t flag_mask, uint16_t flag_value);
PTHead* PTIterNext(PTIter& walk);  // null at the end

// ---- Priming: loading a level's textures before it is first drawn

void polyrend_precache_begin();
void polyrend_precache(int picnum, int palnum, int type);  // type 1 is a sprite, 0 a wall or floor

// Loads some of what was marked, after dropping all that was not. False once everything is loaded.
bool polyrend_precache_run(int& done, int& total);
