// The small game's data.
#include "tests/game/small_game.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/platform/program.h"
#include "engine/platform/video.h"
#include "game/app/korstartup.h"
#include "game/app/kortic.h"
#include "game/level/sounds.h"
#include "game/level/tiles.h"
#include "tools/sampledata/audio/banks.h"
#include "tools/sampledata/kit/art_file.h"
#include "tools/sampledata/kit/group_writer.h"
#include "tools/sampledata/kit/palette.h"

using namespace sampledata;

namespace {

// Writes the few files that the game needs, starts it as a scripted program and reads back what it
// drew. The constructor puts tiles, palette, sounds and songs in the current folder; play then
// adds the map and runs until the first tic is queued. Files can therefore be replaced between
// those two steps, but not usefully after them. Tests send keys, run frames and look at the frame
// buffer through pixel_at and text_at, which rely on the flat colours chosen here.
TileSet tiles() {
    TileSet set;
    set[0] = flat_tile(64, 64, kWorldColour);
    set[Tile::ViewBorder] = flat_tile(128, 128, kBorderColour);
    // The sheet is 16 glyphs across and 16 down, each 8 by 8 pixels and filled with its own code.
    // A pixel at x 8, y 32 gets 32 / 8 * 16 + 8 / 8 = 65, the code of "A".
    set[Tile::PanelFont] = set[Tile::MessageFont] =
        make_tile(128, 128, [](int x, int y) { return y / 8 * 16 + x / 8; });
    for (int panel : {Tile::RearViewPanel, Tile::PreparedItemPanel, Tile::HealthMeterPanel}) {
        for (int picture = 0; picture < 5; ++picture)
            set[panel + picture] = flat_tile(kPanelWidth, kPanelHeight, kPanelColour + picture);
    }
    for (int tick : {Tile::HealthTick, Tile::StunTick, Tile::AmmunitionTick}) set[tick] = flat_tile(4, 4, kTickColour);
    return set;
}

Bytes square_wave_sounds() {
    Bytes square_wave(kSampleLength);
    // Bit 4 of the index flips every 16 samples, so the wave repeats every 32 samples and swings
    // equally far to both sides of 0x80.
    for (int i = 0; i < kSampleLength; ++i) square_wave[i] = i & 16 ? 0xC0 : 0x40;
    std::map<int, Bytes> samples;
    for (int sample = 0; sample < Sound::Count; ++sample) samples[sample] = square_wave;
    return bank_file(samples);
}

}  // namespace

Bytes bank_file(const std::map<int, Bytes>& items) {
    // A number missing from the map is an empty item. An empty bank still has its directory block, so it is written
    // as one empty item.
    std::vector<Bytes> numbered(items.empty() ? 1 : items.rbegin()->first + 1);
    // The vector's length comes from the highest key, so keys must not be negative. Keys 0 and 3
    // give four items, with 1 and 2 empty.
    for (const auto& [number, item] : items) numbered[number] = item;
    return sampledata::bank_file(numbered);
}

MapBuilder hall() {
    MapBuilder map;
    map.add_room(rectangle(-8192, -8192, 8192, 8192), {.ceilingz = -65536, .floorz = kHallFloor});
    map.set_start({0, 0}, 0);
    // Smaller z is higher up, so the eye height is subtracted from the floor.
    map.start().z = kHallFloor - kEyeHeight;
    return map;
}

SmallGame::SmallGame() : ScriptedProgram({.ticks_per_frame = 3}) {
    put_file("stuff.dat", group_file({}));  // hides the sample data, and with it the films
    put_file("palette.dat", palette_file());
    put_file("tiles000.art", art_file(tiles()));
    put_file("sounds", square_wave_sounds());
    // The qualifier is needed: bare braces could become either a map or the vector that
    // sampledata::bank_file takes.
    put_file("songs", ::bank_file({}));
}

void SmallGame::play(const MapBuilder& map, std::vector<std::string> options) {
    // A room.map that the test has already put in the folder wins, and the map argument is then
    // ignored.
    if (!std::filesystem::exists("room.map")) put_file("room.map", map.file(6));
    options.insert(options.begin(), "room.map");
    start(options);
    if (!run_until([] { return movefifoend != 0; })) throw std::runtime_error("the game did not start:\n" + output());
}

void start_game_services() {
    put_file("korvax.ini", "forcesetup = 0");
    SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO);
    baselayer_init();
    start_services({});
}

void SmallGame::start_services_and(std::function<int()> instead) {
    start_function([instead = std::move(instead)] {
        start_game_services();
        return instead();
    });
}

// Input acts one frame after it is sampled, hence the extra frame after the release. Holding for 3
// tics runs 4 frames.
void SmallGame::hold_for(std::initializer_list<Scancode> held, int tics) {
    for (Scancode key : held) hold(key);
    run_frames(tics);
    for (Scancode key : held) release(key);
    run_frames(1);
}

std::optional<int> SmallGame::quit() {
    press(kKeyLeftAlt, kKeyQ);
    press(kKeyEnter);  // the closing screen
    return run_to_end(120);
}

// Gives the palette index in the frame buffer, after any shading, not a colour from the palette.
// The coordinates are not checked.
uint8_t pixel_at(int x, int y) {
    return frameplace[ylookup[y] + x];
}

// Reads one pixel from each 8-pixel cell, which is enough because a glyph is one flat colour equal
// to its code. Where no text was drawn, the background's colour comes back as a character.
std::string text_at(int x, int y, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(pixel_at(x + 8 * i, y));
    return text;
}
