// Loading a map and resetting the game's state for it.
#include "game/level/korboard.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/map_tags.h"
#include "engine/art/palette.h"
#include "engine/base/text.h"
#include "engine/resource/resource_file.h"
#include "engine/scene/sky.h"
#include "engine/world/automap.h"
#include "engine/world/map_file.h"
#include "game/actors/korstat.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/korinput.h"
#include "game/app/koroptions.h"
#include "game/level/koranimate.h"
#include "game/level/korspots.h"
#include "game/level/korsprite.h"
#include "game/level/tiles.h"
#include "game/media/korsong.h"
#include "game/media/korsound.h"
#include "game/net/korreplay.h"
#include "game/player/korgun.h"
#include "game/sectors/classic_effects.h"
#include "game/sectors/kortag.h"
#include "game/ui/korchat.h"
#include "game/ui/korflash.h"
#include "game/ui/kormenu.h"
#include "game/ui/korscreen.h"

// Turns a map file into a level that is ready to play. prepareboard drives most of it: it blanks
// the sprite table, loads the map, resets every player slot, and then edits tags, marker sprites
// and the overhead map before the actors' records are read. The start variables here link the
// steps: load_board fills them and move_to_map_start hands them to a player, so loading must come
// before any player is reset. newgame wraps this for a restart outside network games and gives the
// players their sprites, while korpreinit makes the palettes and sky that do not depend on a map.
int32_t startx, starty, startz;
int16_t starta, starts;
bool firsttimethru = true;

namespace {

using ColourRemap = std::array<uint8_t, kPaletteColours>;

constexpr int kFogBrightness = 60;
constexpr int kSkyBits = 2;  // four tiles make a turn
constexpr int32_t kSkyRaise = 112;

constexpr const char* kLevelErrorTitle = "QVKorvax Level Error";

constexpr int32_t kStartZoom = 768;
constexpr int kFewestWallsOfASector = 3;
constexpr int32_t kHealthWithoutSprite = 100;  // until korrestoreplayer

constexpr int16_t kScatteredGuns[] = {Tile::ShrikeItem, Tile::OrlowItem, Tile::EmpGunItem, Tile::FlamerItem,
                                      Tile::BazookaItem};

// The file is a count, then for each table its palette number and its colour remap. It is optional.
void load_shade_tables(std::string_view name, int first_palette, ColourRemap& last_remap) {
    // An absent file becomes an empty buffer, so the function ends without making a table.
    const Bytes file = read_resource(name).value_or(Bytes());
    ByteReader in(file);
    for (int left = in.read<uint8_t>(); left > 0; --left) {
        const int number = in.read<uint8_t>();
        const auto remap = in.read<ColourRemap>();
        // Checked before the remap is used: a record that is cut short makes no table, and those
        // read before it stay.
        if (!in.ok()) return;
        makepalookup(first_palette + number, remap, 0, 0, 0, true);
        // Handed back to the caller, which builds the fog palette from the last table read.
        last_remap = remap;
    }
}

void make_shade_tables() {
    ColourRemap last_remap{};
    load_shade_tables("lookup.dat", 0, last_remap);
    // Numbers in this file count from 1, hence the minus one: table 1 lands on kFirstPlayerPalette
    // itself.
    if (is_network_game()) load_shade_tables("nlookup.dat", kFirstPlayerPalette - 1, last_remap);
    makepalookup(kFogPalette, last_remap, kFogBrightness, kFogBrightness, kFogBrightness, true);
}

void set_up_sky() {
    // With two bits this fills offsets 0 to 3, so each quarter of the turn shows the next tile
    // after the sky's first.
    for (int16_t section = 0; section < 1 << kSkyBits; ++section) pskyoff[section] = section;
    pskybits = kSkyBits;
    parallaxtype = kSkyCylinder;
    parallaxyoffs = kSkyRaise;
}

// The engine leaves the slots beyond a map's own sprites as they were, and the game scans all of them.
void initsprites() {
    spriterec unused{};
    unused.sectnum = kFreeSector;
    unused.statnum = kFreeStatus;
    unused.extra = kNoExtension;
    sprite.fill(unused);
    reset_status_lists();
}

// What the old loader's answer means for the file, whose bytes are at hand.
std::string what_is_wrong(const std::string& name, ByteSpan file, int result) {
    // The tests run from the coarsest to the finest, and each message relies on the ones before it
    // not having applied. A file of three bytes, for instance, stops at the version, which needs
    // four.
    if (file.empty()) return format_text("The map %s is empty.", name.c_str());
    ByteReader header(file);
    const auto version = header.read<int32_t>();
    if (!header.ok()) return format_text("The map %s is too short to hold even its version.", name.c_str());
    const std::string versions_read =
        format_text("the game reads versions %d to %d", kOldestMapVersion, kNewestOldMapVersion);
    if (version < kOldestMapVersion || version > kNewestOldMapVersion)
        return format_text("The map %s is of version %d; %s.", name.c_str(), version, versions_read.c_str());
    if (result == kMapCutShort)
        return format_text("The map %s (version %d) is cut short; %s.", name.c_str(), version, versions_read.c_str());
    // Every refusal that the tests above do not explain ends here, so a new result code of the
    // loader would also get this wording until it has a test of its own.
    return format_text("The map %s (version %d) is damaged: too many records for the game, or walls it lacks; %s.",
                       name.c_str(), version, versions_read.c_str());
}

// The start as the file holds it, behind the version; the loader looks for its sector anew.
MapStart stored_start(ByteSpan file) {
    ByteReader header(file);
    // Read only to step over it. The fields that follow must be read in the file's order:
    // position, angle, sector.
    header.read<int32_t>();
    MapStart stored;
    header(stored.x, stored.y, stored.z, stored.ang, stored.sectnum);
    return stored;
}

// Said of a map that was read but holds no sector for the player to stand in, where the player's sprite could not be
// placed. `stored` is the start as the file holds it, before it was looked for among the sectors.
std::optional<std::string> why_there_is_no_start(const std::string& name, const MapStart& stored, int16_t found) {
    if (found >= 0) return std::nullopt;
    if (numsectors == 0) return format_text("The map %s has no sectors, so it has no place to start.", name.c_str());
    // The stored sector number comes straight from the file and may be anything, so its range is
    // tested before it is used as an index. A sector of two walls encloses no area, so no point
    // can lie inside it.
    if (stored.sectnum >= 0 && stored.sectnum < numsectors && sector[stored.sectnum].wallnum < kFewestWallsOfASector) {
        const int walls = sector[stored.sectnum].wallnum;
        return format_text(
            "The map %s has no place to start: its start lies in sector %d, which has %d wall%s; a "
            "sector needs at least %d.",
            name.c_str(), stored.sectnum, walls, walls == 1 ? "" : "s", kFewestWallsOfASector);
    }
    return format_text("The map %s has no place to start: its start at %d, %d lies in no sector.", name.c_str(),
                       stored.x, stored.y);
}

// Never returns, which is why prepareboard can go on after load_board without another test.
[[noreturn]] void end_without_board(const std::string& trouble) {
    musicoff();
    stop_with_fatal_message(kLevelErrorTitle, trouble + "\nBoard not found");
}

void reset_player(int player) {
    // The position is set before it is remembered below; the other way round, the remembered one
    // would still belong to the previous level.
    move_to_map_start(player);
    horiz[player] = kLevelHorizon;
    zoom[player] = kStartZoom;
    remember_player_position(player);
    bring_to_rest(player);

    dimensionmode[player] = ViewMode::Normal;
    // No sprite yet. newgame calls initplayersprite once the whole board is ready.
    playersprite[player] = -1;
    health[player] = kHealthWithoutSprite;
    deaths[player] = 0;
    lastchaingun[player] = 0;
    numbombs[player] = -1;
    saywatchit[player] = -1;
    waterfountainwall[player] = -1;
    waterfountaincnt[player] = slimesoundcnt[player] = 0;
}

// Only a mission has other maps to leave for, and network players may not fly.
void disable_unwanted_sector_tags() {
    // A practice game or a single map loses its exits but keeps its flying sectors; a network game
    // loses both. Clearing the tag turns the place into an ordinary sector for everything that
    // reads tags later.
    const bool has_exits = !singlemapmode && !generalplay && !is_network_game();
    for (sectorrec& place : std::span(sector).first(numsectors)) {
        if (place.lotag == SectorTag::Exit && !has_exits) place.lotag = 0;
        if (place.lotag == SectorTag::Flying && is_network_game()) place.lotag = 0;
    }
}

void take_marker_sprites() {
    // Spots of the previous map must not survive, since add_start_spot appends.
    startspotcnt = 0;
    for (int spritenum = 0; spritenum < kMaxSprites; ++spritenum) {
        const spriterec& marker = sprite[spritenum];
        if (marker.picnum == Tile::StartSpot) {
            // The spot is copied out before the sprite is deleted, because `marker` refers to the
            // very slot that is given up. The sprite goes in every kind of game, even when the
            // table of spots is full.
            add_start_spot({marker.x, marker.y, marker.z, marker.sectnum});
            rqdeletesprite(spritenum);
        } else if (marker.lotag == SpriteTag::SinglePlayerOnly && is_network_game()) {
            rqdeletesprite(spritenum);
        }
    }
    // netstartspot falls back on the first spot, so a network game needs at least one. Other games
    // start from the map's own start and can do without.
    if (is_network_game() && startspotcnt == 0) crashgame("no net startspots");
}

void hide_sector_on_map(int sectnum) {
    show2dsector.reset(sectnum);
    for (int wallnum : walls_of(sectnum)) {
        show2dwall.reset(wallnum);
        // A wall between two sectors is stored once for each side. Both must be hidden, or the
        // line would still be drawn from the neighbour's side. A negative nextwall means a solid
        // wall with no other side.
        if (wall[wallnum].nextwall >= 0) show2dwall.reset(wall[wallnum].nextwall);
    }
}

// The whole map is known from the start, but for what its author hid.
void reveal_overhead_map() {
    show2dsector.set_all();
    show2dwall.set_all();
    // Keeps the engine from marking sectors as the player sees them, which would bring the hidden
    // ones back.
    automapping = 0;
    for (int sectnum = 0; sectnum < numsectors; ++sectnum)
        if (sector[sectnum].lotag == SectorTag::Unmapped) hide_sector_on_map(sectnum);
    for (int wallnum = 0; wallnum < numwalls; ++wallnum)
        if (wall[wallnum].lotag == WallTag::Unmapped) show2dwall.reset(wallnum);
}

void restart_history() {
    typemessage.clear();
    getmessage.clear();
    randomseed = kLevelRandomSeed;
    clear_input_records();
    lockclock = ototalclock = gotlastpacketclock = masterslavetexttime = 0;
}

}  // namespace

void korpreinit() {
    make_shade_tables();
    set_up_sky();
    initpaletteshifts();
    initmenu();
    initmoreoptions();
    if (screensize == 0) screensize = kFullWidthScreenSize;
}

void korinitmultiplayers() {
    initsingleplayers();
}

void prepareboard(const std::string& mapname) {
    initsprites();
    // Tested before the next line clears the flag: the first network level still gets the fixed
    // seed and zeroed clocks, and later ones carry on from the running values. Swapped, the first
    // would miss them.
    if (firsttimethru) restart_history();
    if (is_network_game()) firsttimethru = false;
    // Running animations point into the sector and wall tables. They are dropped before the load
    // overwrites those tables, or they would go on moving heights and walls of the new map towards
    // the old map's goals.
    animatecnt = 0;
    typemode = false;
    locselectedgun = locselectedgun2 = Gun::Pistol;

    if (const std::optional<std::string> trouble = load_board(mapname)) end_without_board(*trouble);
    // All slots are reset, not just those of connected players, and only now, because reset_player
    // reads the start that load_board has just stored.
    for (int player = 0; player < kMaxPlayers; ++player) reset_player(player);
    setup3dscreen();

    // Must come before the steps below that act on sector tags, so that they never meet an exit or
    // a flying sector that this game does not allow.
    disable_unwanted_sector_tags();
    take_marker_sprites();
    prepare_classic_effects();
    reveal_overhead_map();
    korpreptags();
    // This reads the file named by `boardfilename`, not by `mapname`, so callers must pass the
    // same map in both, as newgame and kornetpickmap do.
    initspriteXTs();
    if (is_network_game()) {
        // Only sectors with a zero lotag are considered for an item, so the tags must be settled
        // by now. An exit that was cleared above counts as a plain sector here.
        for (int16_t gun : kScatteredGuns) placerandompic(gun);
    }
}

void newgame(const std::string& mapfile) {
    if (is_network_game()) return;
    // Held false while the level is torn down and rebuilt. It becomes true again at the end,
    // unless a recording is being replayed.
    ready2send = false;
    stopallsounds();
    // Set before prepareboard, which looks up the actors' records under this name.
    boardfilename = mapfile;
    initpaletteshifts();
    prepareboard(boardfilename);
    cduninit();
    // Has to follow prepareboard, which sets every playersprite to -1 and health to its stopgap
    // value.
    for (int player : connected_players()) initplayersprite(player);
    ready2send = !is_replaying();
}

std::optional<std::string> load_board(const std::string& mapname) {
    std::string name = map_resource_name(mapname);
    // Read once, so that what is said of the file is said of the bytes that were refused.
    const std::optional<Bytes> file = read_map_file(name, kSearchEverywhere);
    if (!file) return format_text("Could not open the map %s.", name.c_str());
    MapStart start;
    if (const int result = load_old_map_image(*file, start); result < 0) return what_is_wrong(name, *file, result);
    if (auto trouble = why_there_is_no_start(name, stored_start(*file), start.sectnum)) return trouble;
    // The start is stored only after every check has passed, so a refused map leaves the previous
    // one in place.
    startx = start.x;
    starty = start.y;
    startz = start.z;
    starta = start.ang;
    starts = start.sectnum;
    return std::nullopt;
}

void move_to_map_start(int player) {
    posx[player] = startx;
    posy[player] = starty;
    posz[player] = startz;
    ang[player] = starta;
    cursectnum[player] = starts;
}

std::string map_resource_name(const std::string& mapname) {
    // The name as given wins. "NET1.MAP" becomes "net1.map" only when the first cannot be opened;
    // if neither exists, the lower-case name is returned and the caller's own attempt to read it
    // fails.
    return OpenResource(mapname) ? mapname : lower_case(mapname);
}
