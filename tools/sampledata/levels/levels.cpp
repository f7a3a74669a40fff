// Which plan, cast and lock each map of the campaign has.
#include "tools/sampledata/levels/levels.h"

#include <stdexcept>

#include "game/level/tiles.h"
#include "tools/sampledata/levels/district.h"
#include "tools/sampledata/levels/matrix.h"
#include "tools/sampledata/levels/subway.h"

namespace sampledata {
namespace {

using enum Actor;
using enum Dress;
using enum Lock;

// Makes the campaign's maps in memory: the subway lines, then one map for each table row, then the
// matrix and the loading backdrop. A row carries the function that draws its plan, and sample_maps
// hands that function the whole row, so cast, sky, lock and arsenal arrive together. The next
// column holds the number of the row below or, at the end of a run, the same value as the subway
// column: beach1.map, number 11, has 12, and park1.map, number 12, has 1 in both. Building goes
// through named_map, which puts the file's name on errors.
constexpr int16_t kDay = Texture::DaySky, kDusk = Texture::DuskSky, kNight = Texture::NightSky;

// The weapon's tile comes first, then the tile of what feeds it. The two need not share a name:
// the EMP gun is stocked with pistol clips.
constexpr Arsenal kFlamer = {Tile::FlamerItem, Tile::FuelBottleBox};
constexpr Arsenal kOrlow = {Tile::OrlowItem, Tile::OrlowCharges};
constexpr Arsenal kBazooka = {Tile::BazookaItem, Tile::BazookaFuelBox};
constexpr Arsenal kEmpGun = {Tile::EmpGunItem, Tile::PistolClipBox};

// clang-format off
constexpr District kDistricts[] = {
    // file      number subway next  plan  dress   sky     lock      grunt, veteran, machine          boss       arsenal
    {"level1.map",  4, 0,  5, plaza,    First,  kDusk,  RedCard,  {Thug,      Huntress,  Spider},  Mercenary, kFlamer},
    {"level2.map",  5, 0,  0, offices,  First,  kNight, BlueCard, {Thug,      Mercenary, Turret},  Dollar,    kOrlow},
    {"city1.map",   8, 0,  0, downtown, First,  kNight, RedCard,  {Burnout,   Huntress,  Android}, DiMarco,   kBazooka},
    {"beach1.map", 11, 1, 12, beach,    First,  kDay,   RedCard,  {Thug,      Huntress,  Spider},  Heavy,     kEmpGun},
    {"park1.map",  12, 1,  1, park,     First,  kDusk,  BlueCard, {Huntress,  Mercenary, Android}, Rossi,     kOrlow},
    {"mid1.map",   15, 1, 16, plaza,    Second, kNight, RedCard,  {Burnout,   MechCop,   Android}, Heavy,     kBazooka},
    {"mid2.map",   16, 1, 17, downtown, Second, kDay,   BlueCard, {Thug,      MechCop,   Spider},  Heavy,     kFlamer},
    {"mid3.map",   17, 1,  1, offices,  Second, kDusk,  Lever,    {Hologram,  MechCop,   Drone},   Lowell,    kOrlow},
    {"sewer1.map", 18, 2, 19, sewer,    First,  kNight, RedCard,  {Burnout,   Thug,      Swarm},   Mercenary, kFlamer},
    {"sewer2.map", 19, 2, 20, sewer,    Second, kDay,   BlueCard, {Spider,    Mercenary, Drone},   Heavy,     kEmpGun},
    {"inds1.map",  20, 2,  2, factory,  First,  kDusk,  Lever,    {Mercenary, Heavy,     Turret},  Sonny,     kBazooka},
    {"free1.map",  22, 2, 23, freeway,  First,  kDay,   RedCard,  {Thug,      Mercenary, Android}, Heavy,     kBazooka},
    {"free2.map",  23, 2,  2, freeway,  Second, kNight, BlueCard, {Mercenary, Heavy,     Spider},  Connor,    kOrlow},
    {"ware1.map",  25, 3, 26, depot,    First,  kDusk,  RedCard,  {Huntress,  MechCop,   Turret},  Heavy,     kFlamer},
    {"ware2.map",  26, 3, 27, factory,  Second, kNight, BlueCard, {Hologram,  Android,   Drone},   MechCop,   kOrlow},
    {"ware3.map",  27, 3,  3, depot,    Second, kNight, Lever,    {Mercenary, Heavy,     Drone},   Janus,     kBazooka},
    {"final1.map", 30, 0,  0, citadel,  First,  kNight, Switch,   {MechCop,   Heavy,     Drone},   FinalLord, kBazooka},
};
// clang-format on

NamedFile named_map(const std::string& name, const std::function<Level()>& build) {
    try {
        // Building and writing both happen inside the try, so an error from either gets the name.
        return {name, build().file(name)};
    } catch (const std::logic_error& error) {
        // The new error is a plain logic_error: a derived type such as out_of_range is lost here,
        // and errors outside that family pass through without a name.
        throw std::logic_error(name + ": " + error.what());
    }
}

}  // namespace

std::vector<NamedFile> sample_maps() {
    std::vector<NamedFile> maps;
    for (int line = 0; line < kSubwayLines; ++line)
        maps.push_back(named_map("subway" + std::to_string(line) + ".map", [=] { return subway(line); }));
    // The row is captured by reference, which holds because named_map calls the builder before it
    // returns.
    for (const District& district : kDistricts)
        maps.push_back(named_map(district.file, [&] { return district.build(district); }));
    maps.push_back(named_map("matrix.map", matrix));
    maps.push_back(named_map("load.map", load_backdrop));
    return maps;
}

}  // namespace sampledata
