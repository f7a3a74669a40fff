// Reading "palette.dat" and making shade tables.
//
// The file begins with 256 colours. The low byte of its length tells what follows:
//       2  an int16 count of shades, a row of 256 bytes for each, and the 65536-byte translucency table
//     128  the old format: tables that we do not read, whose size gives the count of shades
#include "engine/art/palette.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>

#include "engine/art/colour_search.h"
#include "engine/base/fixed_point.h"
#include "engine/base/log.h"
#include "engine/resource/resource_file.h"

using namespace art;

PaletteBytes palette;
int16_t numpalookups;
std::array<uint8_t*, kMaxPalookups> palookup;
std::array<palentry, kMaxPalookups> palookupfog;
uint8_t* transluc;
const char* engineerrstr = "";

namespace {

constexpr int kBlendTableSize = kPaletteColours * kPaletteColours;
constexpr int kOldFormatBaseSize = 33408;  // an old-format file without its shade rows
constexpr const char* kLoadFailure = "Failed to load PALETTE.DAT!";

using Table = std::unique_ptr<uint8_t[]>;

std::array<Table, kMaxPalookups> shade_tables;  // own what palookup points to
Table blend_table;                              // and transluc

// Zeroed; null when there is no memory for it.
Table new_table(int size) {
    return Table(size < 0 ? nullptr : new (std::nothrow) uint8_t[size]());
}

bool fail(const char* reason) {
    engineerrstr = reason;
    return false;
}

// ---- The file

struct PaletteFile {
    ByteSpan colours;
    int16_t shades = 0;
    ByteSpan shade_table, blend_table;  // both empty in the old format
};

std::optional<PaletteFile> parse_palette(ByteSpan image) {
    ByteReader reader(image);
    PaletteFile file;
    file.colours = reader.take(palette.size());
    if (!reader.ok()) {
        wrenkputs("loadpalette: truncated palette\n");
        return std::nullopt;
    }

    // A shade count that the file cannot hold, as random bytes give, is damage too, not a want of memory.
    if (image.size() % 256 == 2) {
        reader(file.shades);
        file.shade_table = reader.take(std::max(file.shades * kPaletteColours, 0));
        file.blend_table = reader.take(kBlendTableSize);
    } else if (image.size() % 256 == kOldFormatBaseSize % 256) {
        // The count is kept in 16 bits, as the old format's readers kept it; one that wraps below 1 is damage.
        file.shades = static_cast<int16_t>((std::ssize(image) - kOldFormatBaseSize) / kPaletteColours);
        if (file.shades > 0) wrenkprintf("loadpalette: old format palette (%d shades)\n", file.shades);
    }
    if (file.shades <= 0 || !reader.ok()) {
        wrenkputs("loadpalette: damaged palette\n");
        return std::nullopt;
    }
    return file;
}

// ---- Computed tables

template <class Mix>
uint8_t nearest_to_mix(Colour a, Colour b, Mix mix) {
    return nearest_colour({mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)});
}

void compute_darkening_shades(uint8_t* entry) {
    for (int shade = 0; shade < numpalookups; ++shade) {
        const int32_t light = divshl(numpalookups - shade, numpalookups, 16);
        const auto dimmed = [=](int component) { return (component * light + 32768) >> 16; };
        for (int index = 0; index < kPaletteColours; ++index) {
            const Colour colour = palette_colour(index);
            *entry++ = nearest_colour({dimmed(colour.red), dimmed(colour.green), dimmed(colour.blue)});
        }
    }
}

// An even mix is the same either way round, so one search fills two entries.
void compute_blends(uint8_t* table) {
    const auto halfway = [](int a, int b) { return (a + b + 1) / 2; };
    for (int a = 0; a < kPaletteColours; ++a) {
        for (int b = 0; b <= a; ++b) {
            table[a * kPaletteColours + b] = table[b * kPaletteColours + a] =
                nearest_to_mix(palette_colour(a), palette_colour(b), halfway);
        }
    }
}

void compute_fog_shades(uint8_t* entry, ByteSpan remap, Colour fog) {
    for (int shade = 0; shade < numpalookups; ++shade) {
        const int32_t density = divshl(shade, numpalookups, 16);
        const auto fogged = [=](int component, int toward) {
            return component + mulshr(toward - component, density, 16);
        };
        for (int index = 0; index < kPaletteColours; ++index)
            *entry++ = nearest_to_mix(palette_colour(remap[index]), fog, fogged);
    }
}

void copy_remapped_shades(uint8_t* table, ByteSpan remap) {
    for (int row = 0; row < numpalookups * kPaletteColours; row += kPaletteColours)
        for (int index = 0; index < kPaletteColours; ++index) table[row + index] = palookup[0][row + remap[index]];
}

void install_shade_table(int palnum, Table table) {
    palookup[palnum] = table.get();
    shade_tables[palnum] = std::move(table);
}

}  // namespace

bool loadpalette() {
    const std::optional<Bytes> image = read_resource("palette.dat");
    return image ? load_palette_image(*image) : fail(kLoadFailure);
}

bool load_palette_image(ByteSpan image) {
    const std::optional<PaletteFile> file = parse_palette(image);
    if (!file) return fail(kLoadFailure);
    Table shades = new_table(file->shades * kPaletteColours);
    if (!shades) return fail("Failed to allocate palette memory");
    Table blends = new_table(kBlendTableSize);
    if (!blends) return fail("Failed to allocate translucency memory");

    unloadpalette();
    std::ranges::copy(file->colours, palette.begin());
    numpalookups = file->shades;
    install_shade_table(0, std::move(shades));
    blend_table = std::move(blends);
    transluc = blend_table.get();
    index_palette_colours();

    if (file->blend_table.empty()) {
        compute_darkening_shades(palookup[0]);
        compute_blends(transluc);
    } else {
        std::ranges::copy(file->shade_table, palookup[0]);
        std::ranges::copy(file->blend_table, transluc);
    }
    return true;
}

void unloadpalette() {
    for (int palnum = 0; palnum < kMaxPalookups; ++palnum) install_shade_table(palnum, nullptr);
    blend_table.reset();
    transluc = nullptr;
    numpalookups = 0;
}

int makepalookup(int palnum, std::span<const uint8_t> remap, int red, int green, int blue, bool make) {
    if (!is_valid_palette(palnum)) return 1;
    if (!palookup[palnum]) install_shade_table(palnum, new_table(numpalookups * kPaletteColours));
    if (!palookup[palnum]) {
        engineerrstr = "Failed to allocate palette lookup memory";
        return 1;
    }
    if (!make || std::min({red, green, blue}) < 0 || std::max({red, green, blue}) > kMaxComponent) return 0;

    if (red == 0 && green == 0 && blue == 0) {
        copy_remapped_shades(palookup[palnum], remap);
    } else {
        compute_fog_shades(palookup[palnum], remap, {red, green, blue});
    }
    palookupfog[palnum].r = static_cast<uint8_t>(red);
    palookupfog[palnum].g = static_cast<uint8_t>(green);
    palookupfog[palnum].b = static_cast<uint8_t>(blue);
    return 0;
}
