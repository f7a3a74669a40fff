// What the readers say of data that they cannot use. Each case makes one damaged file in a scratch folder, reads it as
// the programs do, and expects a word that says which file it is and what is wrong with it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/settings_table.h"
#include "engine/art/brightness.h"
#include "engine/art/palette.h"
#include "engine/art/tiles.h"
#include "engine/console/console.h"
#include "engine/frame/video.h"
#include "engine/platform/video.h"
#include "engine/polygon/settings.h"
#include "engine/resource/resource_file.h"
#include "engine/scene/view.h"
#include "engine/world/map_file.h"
#include "game/app/korkeys.h"
#include "game/app/koroptions.h"
#include "game/level/korboard.h"
#include "tests/support/captured_log.h"
#include "tests/support/scratch_folder.h"
#include "tools/sampledata/kit/art_file.h"
#include "tools/sampledata/kit/group_writer.h"
#include "tools/sampledata/kit/map_builder.h"

using testing::HasSubstr;

namespace {

struct DamagedData {
    const char* what;
    void (*make_and_read)();  // makes the damaged file in the current folder and reads it
    const char* expected;     // in the log or on standard output
};

// ---- Group files, art files and palettes

// The last entry's data is cut off, as by a copy that stopped early.
void read_cut_group_file() {
    Bytes group = sampledata::group_file({{"palette.dat", Bytes(800)}, {"tiles000.art", Bytes(300)}});
    group.resize(group.size() - 100);
    put_file("stuff.dat", group);
    initgroupfile("stuff.dat");
    uninitgroupfile();
}

// A group file that is there but cannot be read is said to be so; one that is not there at all is no fault.
void read_group_file_made_by(void (*make)()) {
    make();
    initgroupfile("stuff.dat", ForeignFile::Refused);  // as the programs read it, the one that holds their data
    uninitgroupfile();
}

void read_group_file_of_one_byte() {
    read_group_file_made_by([] { put_file("stuff.dat", "Y"); });
}

// As a note saved under the group file's name.
void read_group_file_of_text() {
    read_group_file_made_by([] {
        std::string text;
        while (text.size() < 3000) text += "Any text but the signature, line after line.\n";
        put_file("stuff.dat", text);
    });
}

void read_group_file_that_is_a_folder() {
    read_group_file_made_by([] { std::filesystem::create_directory("stuff.dat"); });
}

void read_empty_group_file() {
    read_group_file_made_by([] { put_file("stuff.dat", ""); });
}

void read_group_file_in_a_loop_of_links() {
    read_group_file_made_by([] {
        std::filesystem::create_symlink("other.dat", "stuff.dat");
        std::filesystem::create_symlink("stuff.dat", "other.dat");
    });
}

// loadpics rewrites every tile's table entries.
struct SavedTileTables {
    decltype(tilesizx) widths = tilesizx;
    decltype(tilesizy) heights = tilesizy;
    decltype(picanm) animations = picanm;
    decltype(picsiz) size_logs = picsiz;
    decltype(gotpic) drawn = gotpic;
    int32_t files = numtilefiles;
    int64_t art = artsize, cache = cachesize;

    ~SavedTileTables() {
        tilesizx = widths;
        tilesizy = heights;
        picanm = animations;
        picsiz = size_logs;
        gotpic = drawn;
        numtilefiles = files;
        artsize = art;
        cachesize = cache;
    }
};

void read_cut_art_file() {
    const SavedTileTables saved;
    Bytes art = sampledata::art_file({{0, sampledata::flat_tile(8, 8, 1)}, {1, sampledata::flat_tile(8, 8, 2)}});
    art.resize(art.size() - 10);
    put_file("tiles000.art", art);
    loadpics("tiles000.art", 65536);
    unloadpics();
}

// Its length ends as an old-format palette's does, but it is too short for any shade at all.
void read_random_palette() {
    std::mt19937 random(20240611);
    Bytes bytes(16 * 256 + 128);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
    put_file("palette.dat", bytes);
    const char* const error = engineerrstr;
    loadpalette();
    engineerrstr = error;
}

// ---- Maps

// One square room.
Bytes room_map(int version) {
    sampledata::MapBuilder map;
    map.add_room(sampledata::rectangle(0, 0, 1024, 1024));
    map.set_start({512, 512}, 0);
    return map.file(version);
}

// The game would end with the answer, after it, "Board not found". A refused map leaves the world and the start
// alone, which the marks set here show; only mapversion takes the file's version.
void read_map_named(const std::string& name) {
    const int32_t version = mapversion;
    const int16_t sectors = numsectors;
    const int32_t start = startx;
    numsectors = 3;
    startx = -77;
    if (const std::optional<std::string> trouble = load_board(name)) std::puts(trouble->c_str());
    EXPECT_EQ(std::pair(numsectors, startx), std::pair(int16_t{3}, -77)) << name << " was taken in part";
    mapversion = version;
    numsectors = sectors;
    startx = start;
}

void read_map(ByteSpan file) {
    put_file("room.map", file);
    read_map_named("room.map");
}

void read_empty_map() {
    read_map({});
}

void read_cut_map() {
    Bytes map = room_map(6);
    map.resize(map.size() - 10);
    read_map(map);
}

void read_newer_map() {
    read_map(room_map(7));
}

// The byte 255 after a name sends the loader to the first group file, so what is said is of the map found there and
// not of the loose one.
void read_newer_map_in_the_group_file() {
    put_file("stuff.dat", sampledata::group_file({{"room.map", room_map(7)}}));
    initgroupfile("stuff.dat");
    put_file("room.map", room_map(6));
    read_map_named("room.map\xFF");
    uninitgroupfile();
}

// The room claims walls beyond the four that the file has.
void read_map_of_missing_walls() {
    constexpr size_t kFirstWallCount = 24;  // in the first sector record
    Bytes map = room_map(6);
    store_unaligned(&map[kFirstWallCount], int16_t{40});
    read_map(map);
}

// ---- Settings files

// What loadsetup may change.
struct SavedSettings {
    decltype(option) options = option;
    decltype(moreoptions) more_options = moreoptions;
    decltype(gamestuff) stuff = gamestuff;
    decltype(toggles) switches = toggles;
    decltype(keys) bindings = keys;
    int32_t screen = fullscreen, width = xdimgame, height = ydimgame, depth = bppgame, setup = forcesetup;
    int32_t look_mode = mouselookmode, look = mouselook, gamma = usegammabrightness, texture_cache = glusetexcache;
    int refresh_limit = getmaxrefreshfreq();
    int32_t render_mode = rendmode;

    ~SavedSettings() {
        option = options;
        moreoptions = more_options;
        gamestuff = stuff;
        toggles = switches;
        keys = bindings;
        std::tie(fullscreen, xdimgame, ydimgame, bppgame, forcesetup) = std::tie(screen, width, height, depth, setup);
        std::tie(mouselookmode, mouselook, usegammabrightness, glusetexcache) =
            std::tie(look_mode, look, gamma, texture_cache);
        setmaxrefreshfreq(refresh_limit);
        rendmode = render_mode;  // setrendermode would pick the renderer anew for today's depth
        OSD_CaptureKey(keys[kActionConsole]);
    }
};

// Four times the largest that is read. Tokenizing one of 100 MB took over a minute and logged a line for every few
// bytes.
void read_huge_settings_file() {
    const SavedSettings saved;
    put_file("korvax.ini", "difficulty = 3\n");
    std::filesystem::resize_file("korvax.ini", 4 * kLargestSettingsFile);
    loadsetup("korvax.ini");
}

void read_settings_line_without_equals_sign() {
    const SavedSettings saved;
    put_file("korvax.ini", "forcesetup = 0\nxdim 800\n");
    loadsetup("korvax.ini");
}

void read_settings_value_of_ten_thousand_digits() {
    const SavedSettings saved;
    put_file("korvax.ini", "; Screen size\nscreensize = " + std::string(10000, '9') + "\n");
    loadsetup("korvax.ini");
}

void read_garbled_settings_file() {
    const SavedSettings saved;
    std::mt19937 random(20240612);
    Bytes bytes(64 << 10);
    for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
    put_file("korvax.ini", bytes);
    loadsetup("korvax.ini");
}

const std::vector<DamagedData> kDamagedData = {
    // what                            make_and_read                    expected
    {"group file cut short", read_cut_group_file, "Group file stuff.dat is damaged"},
    {"group file that is a folder", read_group_file_that_is_a_folder,
     "Group file stuff.dat could not be read: Is a directory.\n"},
    {"empty group file", read_empty_group_file, "Group file stuff.dat is empty.\n"},
    {"group file of one byte", read_group_file_of_one_byte, "Group file stuff.dat is too short to be a group file.\n"},
    {"group file of text", read_group_file_of_text, "Group file stuff.dat is not a group file.\n"},
    {"group file in a loop of links", read_group_file_in_a_loop_of_links,
     "Group file stuff.dat could not be read: Too many levels of symbolic links.\n"},
    {"art file cut short", read_cut_art_file, "tiles000.art is cut short: 1 tile lies past its end"},
    {"palette of random bytes", read_random_palette, "loadpalette: damaged palette"},
    {"empty map", read_empty_map, "The map room.map is empty."},
    {"map cut short", read_cut_map, "The map room.map (version 6) is cut short; the game reads versions 4 to 6."},
    {"map of a version the game cannot read", read_newer_map,
     "The map room.map is of version 7; the game reads versions 4 to 6."},
    {"map in the group file of a version the game cannot read", read_newer_map_in_the_group_file,
     "The map room.map is of version 7; the game reads versions 4 to 6."},
    {"map whose room has walls it lacks", read_map_of_missing_walls,
     "The map room.map (version 6) is damaged: too many records for the game, or walls it lacks; the game reads "
     "versions 4 to 6."},
    {"settings file of 4 MB", read_huge_settings_file,
     "loadsetup: korvax.ini is far too large for a settings file; using the defaults\n"},
    {"settings file of random bytes", read_garbled_settings_file, " more errors not listed\n"},
    {"settings line without its equals sign", read_settings_line_without_equals_sign,
     "loadsetup: error on line 2\nloadsetup: error on line 2\n"},
    {"settings value of 10,000 digits", read_settings_value_of_ten_thousand_digits, "loadsetup: error on line 2\n"},
};

TEST(DamagedData, IsNamedForWhatItIs) {
    for (const DamagedData& data : kDamagedData) {
        ScratchFolder scratch;
        CapturedLog log;
        testing::internal::CaptureStdout();
        data.make_and_read();
        const std::string said = log.take() + testing::internal::GetCapturedStdout();
        EXPECT_THAT(said, HasSubstr(data.expected)) << data.what;
    }
}

}  // namespace
