// The statements for replacement textures, skyboxes and tints.
#include <algorithm>

#include "editor/definitions/statements.h"
#include "engine/art/tiles.h"
#include "engine/polygon/textures/replacements.h"

namespace definitions {
namespace {

// The numbers between the palette and the file name of a definetexture. They must be there and
// readable, but their values are dropped.
constexpr int kUnusedTextureArguments = 4;
// Both the value of a colour that a tint block leaves out and the upper limit of one that it
// gives.
constexpr int32_t kFullTint = 255;
constexpr const char* kMissingOrInvalid = "missing or invalid";

enum class TextureWord { Palette, Glow };
constexpr Keyword<TextureWord> texturetokens[] = {{"pal", TextureWord::Palette}, {"glow", TextureWord::Glow}};

enum class PictureWord { File, AlphaCut, NoCompress };
// "file" and "name" fill the same variable, so when a block has both, the later one that can be
// read wins.
constexpr Keyword<PictureWord> texturetokens_pal[] = {
    {"file", PictureWord::File},
    {"name", PictureWord::File},
    {"alphacut", PictureWord::AlphaCut},
    {"nocompress", PictureWord::NoCompress},
};

// The faces come first, in a hicskybox's order.
enum class SkyboxWord { Front, Right, Back, Left, Top, Bottom, Tile, Palette };
// Several spellings lead to one face, and a repeated face overwrites the earlier name. The face
// words double as indexes, Front being 0 and Bottom 5, so a new word that is not a face belongs
// after Bottom in the enum.
constexpr Keyword<SkyboxWord> skyboxtokens[] = {
    {"tile", SkyboxWord::Tile},    {"pal", SkyboxWord::Palette},   {"ft", SkyboxWord::Front},
    {"front", SkyboxWord::Front},  {"forward", SkyboxWord::Front}, {"rt", SkyboxWord::Right},
    {"right", SkyboxWord::Right},  {"bk", SkyboxWord::Back},       {"back", SkyboxWord::Back},
    {"lf", SkyboxWord::Left},      {"left", SkyboxWord::Left},     {"lt", SkyboxWord::Left},
    {"up", SkyboxWord::Top},       {"top", SkyboxWord::Top},       {"ceiling", SkyboxWord::Top},
    {"ceil", SkyboxWord::Top},     {"dn", SkyboxWord::Bottom},     {"bottom", SkyboxWord::Bottom},
    {"floor", SkyboxWord::Bottom}, {"down", SkyboxWord::Bottom},
};
// Indexed by face number, so the order must match the face words of SkyboxWord.
constexpr const char* kFaceFiles[] = {"front face filename", "right face filename", "back face filename",
                                      "left face filename",  "top face filename",   "bottom face filename"};

enum class TintWord { Palette, Red, Green, Blue, Flags };
constexpr Keyword<TintWord> tinttokens[] = {
    {"pal", TintWord::Palette}, {"red", TintWord::Red},   {"r", TintWord::Red},  {"green", TintWord::Green},
    {"g", TintWord::Green},     {"blue", TintWord::Blue}, {"b", TintWord::Blue}, {"flags", TintWord::Flags},
};

// The "pal" part of a texture block.
void read_picture(const Statement& part, int32_t tile) {
    int32_t palnum = 0;
    std::optional<std::string> filename;
    double alphacut = kUsualAlphaCut;
    uint8_t flags = 0;
    // The visitor can read through the outer part because every Statement made from a script
    // shares its position: the next token is the one after the word just matched.
    const auto read_word = [&](PictureWord word, const Statement&) {
        switch (word) {
            // A failed read is not acted on here; the name stays unset, or keeps an earlier value,
            // and the check after the block decides.
            case PictureWord::File: part.text(filename); break;
            case PictureWord::AlphaCut: part.fraction(alphacut); break;
            case PictureWord::NoCompress: flags |= kReplacementUncompressed; break;
        }
    };
    // The whole block is read before anything is checked, so a bad tile or palette number still
    // leaves the script behind the closing brace.
    if (!part.symbol(palnum) || !part.block(texturetokens_pal, read_word)) return;

    if (!is_valid_tile(tile)) return;  // the statement reports that, once
    if (!is_valid_palette(palnum)) return part.report_missing("palette number", "texture", kMissingOrInvalid);
    if (!filename) return part.report_missing("file name", "texture");
    hicsetsubsttex(tile, palnum, *filename, static_cast<float>(alphacut), flags);
}

// A replacement is held per tile and palette, so removing a tile's replacements means going
// through every palette number.
void clear_every_palette(int tile) {
    for (int palnum = 0; palnum < kMaxPalookups; ++palnum) hicclearsubst(tile, palnum);
}

}  // namespace

// ---- On one line

void read_definetexture(const Statement& statement) {
    int32_t tile = 0, palnum = 0, unused = 0;
    if (!statement.symbol(tile) || !statement.symbol(palnum)) return;
    for (int i = 0; i < kUnusedTextureArguments; ++i) {
        // An unreadable number ends the statement here, before the file name is read and with
        // nothing set.
        if (!statement.integer(unused)) return;
    }
    std::string filename;
    if (statement.text(filename)) hicsetsubsttex(tile, palnum, filename, kUsualAlphaCut, 0);
}

void read_defineskybox(const Statement& statement) {
    int32_t tile = 0, palnum = 0, unused = 0;
    if (!statement.symbol(tile) || !statement.symbol(palnum) || !statement.symbol(unused)) return;
    hicskybox faces;
    // The file names are taken in the order of the array: front, right, back, left, top, bottom.
    // All must be readable, or no skybox is set.
    for (std::string& face : faces) {
        if (!statement.text(face)) return;
    }
    hicsetskybox(tile, palnum, faces);
}

void read_definetint(const Statement& statement) {
    int32_t palnum = 0, red = 0, green = 0, blue = 0, effects = 0;
    if (!statement.symbol(palnum) || !statement.integer(red) || !statement.integer(green) || !statement.integer(blue) ||
        !statement.integer(effects))
        return;
    // These wrap, where a tint block's are clamped.
    hicsetpalettetint(palnum, static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue),
                      effects);
}

void read_undeftexture(const Statement& statement) {
    // When the argument is refused, tile_to_undefine has already given the message, so nothing is
    // said here.
    if (const std::optional<int32_t> tile = tile_to_undefine(statement)) clear_every_palette(*tile);
}

void read_undeftexturerange(const Statement& statement) {
    const std::optional<TileRange> range = range_to_undefine(statement);
    if (!range) return;
    // The last tile is included: 10 to 12 clears three tiles.
    for (int tile = range->first; tile <= range->last; ++tile) clear_every_palette(tile);
}

// ---- With a block

void read_texture(const Statement& statement) {
    int32_t tile = 0;
    // The tile is captured by reference because the number is read only after this visitor is
    // made, just before the block.
    const auto read_word = [&](TextureWord word, const Statement& part) {
        switch (word) {
            case TextureWord::Palette: read_picture(part, tile); break;
            // Passed over as a whole. Left to the block reader, a "pal" inside the glow braces
            // would be taken for a picture of this texture.
            case TextureWord::Glow: part.skip_block(); break;
        }
    };
    if (!statement.symbol(tile) || !statement.block(texturetokens, read_word)) return;
    // Reported here and not in read_picture, so that a block with five "pal" parts gives one
    // message and not five.
    if (!is_valid_tile(tile)) statement.report_missing("tile number", "texture", kMissingOrInvalid);
}

void read_skybox(const Statement& statement) {
    // The tile starts at -1 so that a block without one can be told apart from tile 0. The palette
    // may be left out and is then 0.
    int32_t tile = -1, palnum = 0;
    hicskybox faces;
    const auto read_word = [&](SkyboxWord word, const Statement&) {
        switch (word) {
            case SkyboxWord::Tile: statement.symbol(tile); break;
            case SkyboxWord::Palette: statement.symbol(palnum); break;
            // Every remaining word is a face, and its enum value is its place in the array: "lf"
            // gives Left, which is 3.
            default: statement.text(faces[static_cast<int>(word)]); break;
        }
    };
    if (!statement.block(skyboxtokens, read_word)) return;

    if (tile < 0) statement.report_missing("tile number", "skybox");
    // Each missing face gets its own message, so one run shows all the names that have to be
    // added.
    for (size_t face = 0; face < faces.size(); ++face) {
        if (faces[face].empty()) statement.report_missing(kFaceFiles[face], "skybox");
    }
    hicsetskybox(tile, palnum, faces);  // which refuses whatever was just reported
}

void read_tint(const Statement& statement) {
    // Only the palette is required. A block with "pal 3 red 128" alone gives red 128, green and
    // blue 255, and no flags.
    int32_t palnum = -1, red = kFullTint, green = kFullTint, blue = kFullTint, effects = 0;
    const auto read_word = [&](TintWord word, const Statement&) {
        switch (word) {
            case TintWord::Palette: statement.symbol(palnum); break;
            case TintWord::Red: statement.integer(red); break;
            case TintWord::Green: statement.integer(green); break;
            case TintWord::Blue: statement.integer(blue); break;
            case TintWord::Flags: statement.symbol(effects); break;
        }
    };
    if (!statement.block(tinttokens, read_word)) return;

    // Catches a palette left out as well as one given as a negative number.
    if (palnum < 0) return statement.report_missing("palette number", "tint");
    // Limits before narrowing, so 300 becomes 255 and -5 becomes 0 instead of wrapping.
    const auto clamped = [](int32_t part) { return static_cast<uint8_t>(std::clamp(part, 0, kFullTint)); };
    hicsetpalettetint(palnum, clamped(red), clamped(green), clamped(blue), effects);
}

}  // namespace definitions
