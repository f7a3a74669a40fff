// The districts where the lords live: the offices, and the last lord's citadel.
#include "tools/sampledata/levels/district.h"
#include "tools/sampledata/levels/vocabulary.h"

namespace sampledata {
namespace {

using namespace Texture;

// An atrium with a gallery round it. The key is beyond the open-plan office, in the computer room; the boss is
// upstairs, behind the gallery.
constexpr std::string_view kOffices = R"(
####################CCCCCCCCCCCCCCCCCCCCCCCC############
####################CCY Y YtY Y Y YtY Y Y CC############
######################%%%%%%######%%%%%%################
######################Z Z Z Z7Z Z7Z Z Z Zm##############
######################Z Z*Z Z8Z!Z Z Z*Z Zx++XX##########
######################ZbZ Z Z Z Z Z Z ZbZ ##############
######################\\Z1Z Z Z Z Z Z1Z //##############
NNNNNNNNNNNNNN################KK########################
NNI IkI IcI NN######G1G GaG G*G G*G GaG G1####U UgUr####
NNI NNI NNI NN######G G G G G G G G G G G EEU U U*Up####
NNI5I IbI IrNN######G G . . .i. .i. . G G ####U9UbU ####
NNNNNNJJNNNNNN######G*G . . //~ \\. . G*G ##############
QQO9O O O O6O ######G G . . ~ P ~ . . G G ##############
QQO OaO*O OaO Oh####====. . \\~ //. . G Gb##############
QQO V V O V V O ####====.a. . . . . .aLL##WjW W ########
QQO O8O O O8OuO ####====. . . . . . . .4####TT##########
QQO O O*O O O*O ####. . . .i. .*. .i. . . H H*H HaH ####
QQO V V O V V O DDH . . . . . . . . . . . H H H H Hf####
QQOpOuO ObO8O O ####.t. . . . . . . . . .t######DD######
QQO1O O O O O O1######\\. .d. . . .d. //####R6R R R Rh##
##QQQQQQQQQQQQQQ##########F F F F F ########R RaR*RcRn##
##########################F7F F*F Fu########RmR R9R Rp##
##########################F1F F@F F1####################
##############################Fs########################
##############################==########################
##############################SS########################
)";

// A causeway over a moat of acid, a hall with two towers, and the throne room. The switch is on top of the west
// tower, from where a pad leads back down. The east tower has a shaft in which one can fly.
constexpr std::string_view kCitadel = R"(
######################NNNNNNNNNNNNNNNNNN######################
####################//E E1E E E!E E E1E \\####################
####################EmE EbE E E E E EbE Em####################
####################T T T T ======T T T T ####################
####################T TiT T ======T T TiT ####################
####################TrT TcT T T T T TcT Tr####################
####################T TiT T3T T2T T3T TiT ####################
####################\\T T T A A A T T T //####################
##BBBBBBBBBBBBBB##############KK##############BBBBBBBBBBBBBB##
##BBUkU UbU U4BB######//H H H H5H H H \\######BBUgU UbU UrBB##
##BBU U U U U BB######H HaH H H H H HaH ######BBU U U U U BB##
##BBUmU UaU U BB######H H HiH H*H HiH H ######BBU U UaU U6BB##
########LL############HcH H H H H H H Hc##############Y ######
####W W W W W ########H H HiH H H HiH H ########W W W W W ####
####WpWaW*W W JJW W JJH H H H I H H H H JJW W JJW W W*WdWp####
####WeW W WdW ########HfH H H H H H6H Hh########W WdW W We####
######################\\H H H H H H H //######################
##########MMMMGGMMMMMMGGMMMMGGDDGGMMMMGGMMMMMMGGMMMM##########
##########MM~ ~ ~ O ~ ~ .1. .a. .a. .1~ ~ O ~ ~ ~ MM##########
##########CC~7~ ~ ~ ~ ~ \\. . . . . //~ ~ ~ ~ ~ ~7CC##########
##########CC~ ~ ~ ~ ~ ~ ~ ~ .*. .*~ ~ ~ ~ ~ ~ ~ ~ CC##########
##########CC~ ~ ~ O ~ ~ ~ ~ . . . ~ ~ ~ ~ O ~ ~ ~ CC##########
##########CC\\~ ~ ~ ~ ~ ~ ~ . . . ~ ~ ~ ~ ~ ~ ~ //CC##########
############CCCC. .r.9. . .*. . . .*. . .8.p. CCCC############
##############CC.m. . . . . . .@. . . . . . .nCC##############
##############CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC##############
)";

}  // namespace

// The plan is flat, so no room lies over another: the upper storey is made of cells beside the
// atrium whose floors are at kStorey. The stairs on the gallery's west side and the lift L on its
// east side climb to it from the atrium's floor at 0. The rooms behind the gallery, Z and U, stand
// at its height, so no step is needed at their doors.
Level offices(const District& district) {
    // Picked once, because the offices O, the upstairs rooms U and the gallery G must match. The
    // other rooms made from `office` replace it with a floor of their own.
    const int16_t carpet = district.dressed(BlueCarpet, RedCarpet);
    // The pool, its border, the island P and the gallery G all keep this ceiling of 44. With the
    // floor at 0, P's top comes to 24, which leaves 20 above it; a lower ceiling would squeeze
    // both P and the gallery.
    const Place atrium = room({district.dressed(Marble, StoneBlocks), Chequer, CeilingTiles}, 0, 44, 5);
    // U moves both heights up by kStorey, so it stays as tall as the rooms on the ground.
    const Place office = room({OfficeWall, carpet, CeilingTiles}, 0, kStorey, 6);
    // The sky takes the ceiling's place here. The floor is level with Z, whose windows look out on
    // it.
    const Place terrace = room({GlassTower, Gravel, district.sky}, kStorey, 64, 6);
    // In a cell's two characters the first picks a place from the first list and the second a
    // fitting from the second: O9 is an office with a terminal by its wall. The plan has no ';' of
    // its own; with_border brings it in, and its place differs from '.' only in the NoActors tag.
    // The exit X adjoins Z, so exit_floor has to follow Z's floor.
    return build_district(
        district, with_border(kOffices, ".", "~", ';'), {.subway_floor = -6, .exit_floor = kStorey},
        {{{'.', atrium},
          {'~', atrium.pool()},
          {';', atrium.tagged(SectorTag::NoActors)},
          {'P', atrium.raised(24, district.dressed(VirtualCircuit, Hedge))},
          {'G', atrium.raised(kStorey, WoodPanels).floored(carpet).walled(WoodPanels).fenced(Railing, ".")},
          {'F', room({WoodPanels, PlatformTiles, CeilingTiles}, 0, 20, 5)},
          {'H', office.floored(PlatformTiles).darker(2)},
          {'O', office},
          {'R', office.floored(Chequer)},
          {'U', office.at(kStorey, 2 * kStorey)},
          {'W', office.walled(SubwayTilesGreen).floored(Chequer)},
          {'I', room({SteelPanels, TreadPlate, CeilingGirders}, 0, 20, 3)},
          {'Z', room({WoodPanels, district.dressed(RedCarpet, Planks), CeilingTiles}, kStorey, 40, 4)},
          {'Y', terrace},
          {'C', terrace.skyline(22, Concrete)},
          {'V', office.raised(8, SteelPanels).floored(Planks)},
          {'N', solid(ComputerBank)},
          {'Q', solid(OfficeWindow)},
          {'D', sliding_door(WoodDoor)},
          {'E', sliding_door(LiftDoor, SectorTag::SlidingSplitDoor)},
          {'J', jaw_door(SteelDoor)},
          {'T', swinging_door()},
          {'L', lift(SectorTag::BoxElevator)}},
         {{'d', actor(Actor::Guard)},
          {'u', actor(Actor::Clerk)},
          {'i', pillar(Marble)},
          {'t', planter(Prop::Palm)},
          {'j', prop_by_wall(Tile::Toilet)},
          {'1', prop(Prop::PottedPlant)},
          {'4', sign(Sign::Lift)},
          {'5', all_of({unsteady_light(EffectTag::FlickerLight), items({Tile::Tracker})})},
          {'6', prop_by_wall(Prop::VendingMachine)},
          {'7', poster(Sign::PosterWanted)},
          {'8', prop(Prop::Desk)},
          {'9', prop_by_wall(Prop::Terminal)}}});
}

// The marks are this plan's own: 5 is a sign here, but a faulty light and an item in the offices.
Level citadel(const District& district) {
    constexpr int16_t kTraps = 2, kHallFloor = 3, kShortCut = 4;
    // Everything out of doors is made from this, the towers too, so a change of sky or shade
    // reaches them all. A raise of 0 leaves the height alone and only gives the bank its rock
    // face.
    const Place causeway = room({StoneBlocks, Pavement, district.sky}, 0, 96, 7);
    const Place hall = room({StoneBlocks, Chequer, CeilingGirders}, 0, 44, 8);
    // The dais E is raised to 10, and the steps before it come down to this floor at 0. Its
    // darker(-4) makes it lighter, from shade 7 to 3.
    const Place throne_room = room({Marble, RedCarpet, CeilingGirders}, 0, 56, 7);
    // The floor at 24 is level with the ceiling of W, the room at the tower's foot, though the two
    // lie side by side in the plan. In the west the lift joins them. In the east the shaft Y does:
    // it runs from 0 to this ceiling at 64, so it opens on W below and on the tower's top above.
    // Were it to end at 24, there would be no way out at the top.
    const Place tower = causeway.at(24, 64).floored(TreadPlate);
    // The heights of the subway and the exit are left at their defaults, since this plan has
    // neither an S nor an X.
    return build_district(
        district, with_border(kCitadel, ".", "~", ';'), {},
        {{{'.', causeway.raised(0, Rock)},
          {';', causeway.raised(0, Rock).tagged(SectorTag::NoActors)},
          {'~', causeway.acid(5)},
          {'O', causeway.raised(48, VirtualCircuit)},
          {'C', causeway.skyline(kStorey, Rock)},
          {'B', tower.skyline(40, StoneBlocks)},
          {'M', facade(StoneBlocks)},
          {'G', facade(VirtualCircuit)},
          {'N', solid(VirtualCircuit)},
          {'H', hall},
          {'I', hall.floored(WarpPad).tagged(0, kHallFloor)},
          {'W', room({ComputerBank, TreadPlate, CeilingGirders}, 0, 24, 7)},
          {'U', tower},
          {'Y', tower.at(0, tower.ceiling).floored(WarpPad).walled(VirtualCircuit).tagged(SectorTag::Flying)},
          {'T', throne_room},
          {'A', throne_room.tagged(SectorTag::Trigger, kTraps)},
          {'E', throne_room.raised(10, Marble).floored(Marble).darker(-4)},
          {'D', rising_door(SteelDoor, DoorStyle::Bay)},
          {'J', jaw_door(SteelDoor)},
          {'L', lift(SectorTag::BoxElevator)}},
         {{'d', actor(Actor::Android)},
          {'i', pillar(VirtualCircuit)},
          {'1', prop(Prop::VirtualPylon)},
          {'2', lamp()},
          {'3', trapdoor(kTraps)},
          {'4', teleporter(kHallFloor)},
          {'5', sign(Sign::KeepOut)},
          {'6', warp_pad(kShortCut)},
          {'7', harmful(40)},
          {'8', items({Tile::OrlowItem, Tile::OrlowCharges})},
          {'9', items({Tile::Tracker})}}});
}

}  // namespace sampledata
