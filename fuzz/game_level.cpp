// Levels: a map file with any tags, statuses and records is prepared, then played and drawn for a while.
//
// A level may end in one of the game's fatal stops. If it does not, its machinery must be fit to be saved and loaded.
#include <cstdlib>

#include "common/map_appendix.h"
#include "common/map_tags.h"
#include "engine/world/map_file.h"
#include "fuzz/support/fatal_stop.h"
#include "fuzz/support/fuzz_target.h"
#include "game/actors/items.h"
#include "game/actors/triggers.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/level/korboard.h"
#include "game/level/sounds.h"
#include "game/player/korgun.h"
#include "game/player/shots.h"
#include "game/sectors/classic_effects.h"
#include "game/sectors/kortag.h"
#include "game/sectors/operate.h"
#include "game/sectors/tag_state.h"
#include "game/sectors/teleports.h"
#include "game/ui/korscreen.h"
#include "tests/game/sectors/machinery_maps.h"
#include "tests/support/stage/stage.h"

namespace {

constexpr char kMapName[] = "city1.map";  // one whose vehicle has an engine sound and a horn
constexpr int kTics = 48;
constexpr int kTicsPerVisit = 4;
constexpr int kMostProbes = 64;  // of sectors and of sprites, to keep each run short

// ---- The seeds

// The file holds the records that `spriteXT` has now.
Bytes level_file(const MapBuilder& map) {
    Bytes file = map.file(6);
    const Bytes appendix = make_map_appendix(kMapName, file.size());
    file.insert(file.end(), appendix.begin(), appendix.end());
    spriteXT.fill({});
    return file;
}

Bytes movers_level() {
    MapBuilder map = yard();
    add_one_of_each(map);
    add_sliding_door(map, 0, {-2000, 0}, SectorTag::SlidingDoor);
    return level_file(map);
}

// A row of islands, each with a sector tag, a tagged first wall and an effect marker.
Bytes effects_level() {
    constexpr struct {
        int16_t sector, wall, effect;
    } kIslands[] = {
        {SectorTag::Warp, WallTag::PanningDown, EffectTag::PulseLight},
        {SectorTag::Drag, WallTag::DragHandle, EffectTag::Conveyor},
        {SectorTag::SwingingDoor, WallTag::SwingHinge, EffectTag::FlickerLight},
        {SectorTag::RevolvingDoor, 0, EffectTag::Teleport},
        {SectorTag::BoxElevator, WallTag::Switch, EffectTag::DoorSpeed},
        {SectorTag::Trigger, 0, EffectTag::SoundOn},
        {SectorTag::ActorTrigger, 0, EffectTag::Damage},
    };
    MapBuilder map = yard();
    int32_t x = -7000;
    for (const auto& tags : kIslands) {
        const int island = map.add_island(0, rectangle(x, 2000, x + 1000, 3000), kOpenRoom);
        map.room(island).lotag = tags.sector;
        map.walls(island).front()->lotag = tags.wall;
        add_marker(map, {x + 500, 2500}, Tile::EffectMarker, tags.effect);
        x += 2000;
    }
    add_marker(map, {0, 0}, Tile::SwitchedSound, Sound::Telephone);
    return level_file(map);
}

spriterec& add_actor(MapBuilder& map, Point2 place, int16_t status, uint8_t weapon) {
    const int index = map.sprite_count();
    spriterec& body = map.add_sprite(place, kThug.walk);
    body.statnum = status;
    body.cstat = kSpriteBlocking | kSpriteHitscan;
    body.xvel = body.yvel = 16;
    body.extra = index;

    xtrecord& record = spriteXT[index];
    record = {.hitpoints = 10, .basestat = status, .squatpic = kSquatTile, .lock = kExtensionInUse, .weapon = weapon};
    record.basepic = record.walkpic = record.runpic = kThug.walk;
    record.standpic = kThug.stand;
    record.attackpic = kThug.attack;
    record.painpic = kThug.pain;
    record.deathpic = kThug.death;
    return body;
}

Bytes actors_level() {
    MapBuilder map = yard();
    map.room(map.add_island(0, rectangle(600, 300, 3000, 3000), kOpenRoom)).lotag = SectorTag::Water;
    int count = 0;
    for (const int16_t status : {Status::Ambush, Status::Guard, Status::Stalk, Status::Chase, Status::Stroll,
                                 Status::Pinball, Status::Fly, Status::Rodent}) {
        add_actor(map, {1500, count * 400 - 1600}, status, count);
        ++count;
    }
    add_actor(map, {-1000, 0}, Status::Inanimate, kWeaponBareHands).lotag = SpriteTag::Spawner;
    add_marker(map, {0, -600}, Tile::Grenade, SpriteTag::Carriable);
    map.add_sprite({0, 0}, Tile::OrlowItem);
    for (const int16_t status : {Status::Tossed, Status::Dropped, Status::Fused, Status::Stacked, Status::Falling,
                                 Status::Floating, Status::EnemyShot, Status::ActorVirus, Status::Cower})
        add_actor(map, {800, 800}, status, kWeaponBareHands).picnum = Tile::RatTossed;
    for (const int32_t y : {0, 500}) {
        spriterec& barrel = map.add_sprite({2500, y}, Tile::LargeBarrel);
        barrel.statnum = Status::LargeBarrel;
        barrel.cstat = kSpriteBlocking | kSpriteHitscan;
    }
    return level_file(map);
}

// ---- The player

void use_everything(int player) {
    for (int sectnum = 0; sectnum < std::min<int>(numsectors, kMostProbes); ++sectnum) operatesector(sectnum);
    for (int index = 0; index < kMostProbes; ++index) {
        if (sprite[index].statnum != Status::Inanimate) continue;
        triggersprite(index);
        operatesprite(index);
        toss(player);
    }
}

void visit(int player, int sectnum) {
    if (!korwarp(playersprite[player], sectnum)) return;
    follow_warped_sprite(player);
    kornewsector(player);
}

// The player walks in a circle with every gun going, hops from sector to sector, and does not stay dead.
void play(int player) {
    use_everything(player);
    for (int tic = 0; tic < kTics; ++tic) {
        const int gun = tic % Gun::Count;
        health[player] = kFullHealth;
        ammunition(gun, player) = kFullAmmunition;
        shootgun(player, gun);
        if (tic % kTicsPerVisit == kTicsPerVisit - 1) visit(player, tic / kTicsPerVisit % numsectors);

        const uint16_t actions = Gun::Pistol << kInputGunShift | (tic == 0 ? 0 : kInputFire) | (tic % 2 * kInputUse);
        fsyncs[player] = {.vel = 60, .angvel = 100, .bits = actions};
        movethings();
        domovethings();
        if (tic == kTics / 2) drawscreen(player, kWholeTic / 2);
    }
}

bool machinery_can_be_reloaded() {
    ByteWriter writer;
    save_classic_effects(writer);
    kortagsave(writer);
    korgunsave(writer);

    ByteReader reader(writer.bytes());
    const WorldSize world{numsectors, numwalls};
    return read_classic_effects(reader, world) && read_tag_state(reader, world) && read_gun_state(reader);
}

}  // namespace

std::vector<Bytes> fuzz_seeds() {
    static Stage stage;
    for (const int tile : {int16_t{0}, kThug.walk, kThug.stand, kThug.attack, Tile::LargeBarrel, Tile::PlayerWalk})
        stage.put_tile(tile, sampledata::flat_tile(64, 128, 1));
    korinitmultiplayers();
    korpreinit();
    singlemapmode = true;  // exits lead nowhere
    goreflag = true;
    return {movers_level(), effects_level(), actors_level()};
}

void fuzz_one(ByteSpan input) {
    // The game would stop at "Board not found": the map cannot be read, or it holds no place to start.
    if (MapStart start; load_old_map_image(input, start) != 0 || start.sectnum < 0) return;
    put_file(kMapName, input);
    try {
        clear_tic_state();
        newgame(kMapName);
        play(myconnectindex);
    } catch (const FatalStop&) {
        return;
    }
    if (!machinery_can_be_reloaded()) std::abort();
}
