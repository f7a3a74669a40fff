// The districts where the city's work is done: the sewers, the factory and the depot.
#include "tools/sampledata/levels/district.h"
#include "tools/sampledata/levels/vocabulary.h"

namespace sampledata {
namespace {

using namespace Texture;

// Builds three districts from character plans, each with its own builder. A plan spends two
// characters on a cell: the first says what the cell is, the second what stands in it. A builder
// makes a few base places, derives variants from them, and hands `build_district` the plan, the
// floors of the subway and the exit, and two legends, one for each character. The legends belong
// to one district, so '7' is a poster in the sewer but `harmful(40)` in the factory. The floors in
// a builder depend on one another, so a change to a base place moves all that derives from it.
constexpr int16_t kNest = 1, kStoreLight = 2;  // channels

// Tunnels that meet in a cistern open to the sky. The key is in the pump room, above the western tunnel.
constexpr std::string_view kSewer = R"(
NNNNNNNNNNNNNNNN########################################
NNUkU UbU U UrNN######################//E E E E E \\####
NNU U U*U UaU NN######################EmEbE E*E E Ex++XX
NNP P P P ====NN######################E E E E!E EbEp####
NNP PzP Pz====NN######################F F ======F F ####
NNP P P P P P NN######################FaFiF F F FiFa####
NNPePaP5P P PpNN######################FeF F F*F F F ####
NNNNNNDDNNNNNNNN############################KK##########
####. . . ##############//,8, ,8, ,8\\####. .2. ########
####.*~ . ############//, ,a, , , ,c, \\##. ~ .*########
####. ~ .a##########//, , //- - - \\, , \\. ~ .a########
####.c~ . . .*. .q. , , //- - O - - \\, , . ~ . ########
####. \\~ ~ ~ ~ ~ ~ - - - - O O O - - - - ~ //. ########
####\\. .*. .a. . . , , \\- - O - - //, , . . //########
##########A ########\\,b, \\- - - //,h, //##############
##########A ##########\\, , , - , ,a, //################
######YjY Y Y Yj########\\, , - , , //##################
######Y YqY6Y Yh############. ~ .*######################
######YjYgYrY Yj############.a~ . ######W WoW Wm########
############################. ~ . . . ++W W*WaWn########
############################.*~ .q######WpW9W Wf########
############################. ~ . ######################
############################. . . ######################
############################======######################
##########################G7G G@G G$####################
############################Gs##########################
############################==##########################
############################SS##########################
)";

// A shop floor with belts and vats. The key is in the control room off the catwalk; the boss is in the furnace hall.
constexpr std::string_view kFactory = R"(
##############################################XX##########
##############################################++##########
######################################//E E E ExE E E \\##
NNNNNNNNNNNNNNNN######################EmEbE E E!E E EbEp##
NNI9IkI I IbIrNN######################F F F ======F F F ##
NNI I I*I I I NN######################F ~7~ F F F ~ ~7F ##
######DD##%%%%########################Fa~ ~ F F*F ~ ~ Fa##
##G G G G G G GaG G G GcG G GgGp######F FeF F F F F FeF ##
##G G G G G*G G G G G G G G*G G ######\\F F F F F F F //##
##====. . . . . . . . . . . Jy. PPPPPPPPPPPPPPKKPPPPPPPP##
##====. . .a. . . .e. . . . . . . . . . . . . .2. . .o.h##
##====. T1T T T T T T T T T T . . .i. .b. .i. . . .i. . ##
##====. . . . . . . . . . . . . . . . . . . .*. . . .a. ##
##. . . .*. //V V \\. .*. //V V \\. .*. M M . . M M . . ##
##.o. . . . V ~7~zV . . . V ~z~7V . . . M M .c. M M . . ##
##.p.a. . . \\V V //. .b. \\V V //. .a. . . . . . . .j.n##
##. . .i. . . . . . .i. . . . . . .i. . .e. . .*. .o. . ##
##. . . T T T T T T T T T T T1. . . . . . . . . . . .m. ##
##.f.o. . . . .a. .o. . . . . . . .5. . ##################
##################################BB######################
########################CCCCCCCCHHY Y Y HHCCCCCC##########
########################CCYoY Y4Y Y Y Y Y YeY CC##########
########################CCY Q Q Q Y Y YuY Y*Y CC##########
########################CCYpYuY*Y Y@Y Y Y YoY CC##########
########################CCCCCCCCHHYsHHCCCCCCCCCC##########
##################################==######################
##################################SS######################
)";

// A container yard on the quay, with a forklift on its rounds. The key is on the warehouse's upper floor, and the
// boss is aboard the ship, up the gangway.
constexpr std::string_view kDepot = R"(
ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ
ZZ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ZZ
ZZ~ ~ ~ ~ ~ ~ ~ ~ ~ //E E E E E E E E E E E E E NNNNNNNN~ ZZ
ZZ~ ~ ~ ~ ~ ~ ~ ~ //EmE EbE Q Q E EaE E E E*EbE NNNNNNNN~ ZZ
ZZ~ ~ ~ ~ ~ ~ ~ ~ E E*E E E E E E E E Q Q E E!ExX NNNNNN~ ZZ
ZZ~ ~ ~ ~ ~ ~ ~ ~ \\ErE EaE EeE E E E E E E E E NNNNNNNN~ ZZ
ZZ~ ~ ~ ~ ~ ~ ~ ~ ~ \\E E E E E E E E E E E EpE NNNNNNNN~ ZZ
ZZ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ^^~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ZZ
ZZ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ^^~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ZZ
HHHHHHHHHHHHHHHHHHHH_ _*_ _ _ _ _ _ _ _ _ _*_ _ _ _ _ _hCCCC
##UkU UbU UrU UmHHHHCCCCCCCCCCMMKKMMCCCCCCCCCCCCCCCCCCCCCC##
##U U U*U U UaU HHHH.o. .a. .*.2. . .*. . .b. . . .e.o.pCC##
##W W W W W W LL##HH. T T T T TyT T T T T T T T T . O . CC##
##WcW W W W W W4##HH. T T T T T T T T T T T T T T . . . CC##
##W A A A W*W W W HH. T T . V V V . . R R R . T T . G G CC##
##WpW WaW W W W W HH.3T T .aV V V .b. . .g. . T T .aG G CC##
##W A A A W I W W DD. T T . . . .*. . G G G . T T . . . CC##
##WeW W WbW W W*W HH. T T .nR R R . . G G G .aT T .*R R CC##
##W A A A W W WoW HH. T T T T T T T T T T T T T T . R R CC##
##WfW W WjW WaW WhHH.*T T T T T T T T T T T T T T . . .mCC##
HHHHHHHHHHHHHHHHHHHH. . .u. .o. . .*.@. . .u. .*. . .o. CC##
####################CCCCCCCCCCCCCCMM.5.s.6MMCCCCCCCCCCCCCC##
####################################MM==MM##################
######################################SS####################
)";

}  // namespace

// The base places are const and each modifier yields a new place, so entries can start from the
// same `ledge` or `cistern` without affecting one another. Symbols of the plan that neither legend
// lists, such as '#', '=' and 'S', must get their meaning outside this function.
Level sewer(const District& district) {
    // Picked once and shared, so that what touches also matches: `flow` covers the channel in the
    // tunnels, the one in the cistern and the waterfall '8'.
    const int16_t brick = district.dressed(SewerBrick, ConcretePanels), flow = district.dressed(Slime, Water);
    // Raising by 0 keeps the floor at -4 and only names the texture of the step. `choose_texture`
    // puts that on the riser wherever a lower room looks at the ledge, as the channel at -8 does;
    // with a side of 0 there would be no riser texture. The channel's -8 and 20 add up to 12, as
    // do the ledge's -4 and 16, so change the pairs together.
    const Place ledge = room({brick, Concrete, brick}, -4, 16, 11).raised(0, brick);
    // Shares the ledge's floor of -4, so tunnels run into it without a step. Its channel is
    // `raised(-4, 0)`, which gives -4 - 4 = -8, the same as the tunnels' `at(-8, 20)`: the water
    // stays level where the two meet. The side of 0 suits a floor that lies below its neighbours.
    const Place cistern = room({brick, Pavement, district.sky}, -4, 76, 5).raised(0, brick);
    const Place pumps = room({Pipes, TreadPlate, CeilingGirders}, -4, 36, 7);
    const Place outfall = room({district.dressed(RustPanels, SteelPanels), Concrete, CeilingGirders}, -4, 36, 9);
    // Two lower than the ledge, which shows its brick as the step down. The corridor 'A' between
    // the tunnel and the nest triggers `kNest`, and the four 'j' spawners in 'Y' listen on the
    // same channel. The storeroom's light and its switch '9' pair up through `kStoreLight` in the
    // same way, and need a number of their own so as not to set off the spiders.
    const Place nest = room({Rock, Gravel, Rock}, -6, 12, 6);
    // The exit's floor must agree with the platform 'E' that leads to it: the outfall's -4, raised
    // by 6, is 2. The way from the subway goes down in two flights, from 10 to 'G' at 4 and on to
    // the ledge at -4.
    return build_district(
        district, kSewer, {.subway_floor = 10, .exit_floor = 2},
        {{{'.', ledge},
          {'~', ledge.at(-8, 20).floored(flow).darker(-3)},
          {',', cistern},
          {'-', cistern.raised(-4, 0).floored(flow).darker(-3)},
          {'O', cistern.raised(36, Pipes)},
          {'G', room({RedBrick, Concrete, Concrete}, 4, 26, 6)},
          {'P', pumps},
          {'U', pumps.raised(12, HazardStripes).fenced(Railing, "P")},
          {'N', solid(Pipes)},
          {'W', room({Shelves, TreadPlate, Concrete}, -4, 14, 8).tagged(SectorTag::VisibilityToggle, kStoreLight)},
          {'A', nest.darker(10).tagged(SectorTag::ActorTrigger, kNest)},
          {'Y', nest.tagged(SectorTag::Unmapped)},
          {'F', outfall},
          {'E', outfall.raised(6, HazardStripes).floored(TreadPlate).darker(-3)},
          {'D', rising_door(SteelDoor, DoorStyle::Rusty)}},
         // The eastern cross stands at the foot of the stairs, whose fifth tread, 6.7 up, comes within a body's width
         // of its tips: at 15 its top is more than `kHighestClimb` above that tread too (14 lifts him there).
         {{'z', rotor(RustPanels, 15)},
          {'8', waterfall(flow)},
          {'9', wall_switch(kStoreLight)},
          {'j', spawner(Actor::Spider, kNest)},
          {'i', pillar(Pipes)},
          {'2', sign(Sign::KeepOut)},
          {'5', all_of({lamp(), noise(Sound::ElevatorLoop)})},
          {'6', unsteady_light(EffectTag::FlickerLight)},
          {'7', poster(Sign::PosterWanted)}}});
}

// Keeps the shop, the yard and the furnace hall at floor 0, so that the doors between them open on
// level ground. What differs in height is derived from these with `raised`.
Level factory(const District& district) {
    const int16_t cladding = district.dressed(RustPanels, Corrugated);
    // The catwalk 'G' is this floor plus `kStorey`, while the control room 'I' has `kStorey`
    // written out as its own floor. They meet at the door 'D' only as long as the shop stays at 0.
    // The vats depend on it too: the rim 'V' is at 5 and the acid lies 1 below the shop, which
    // makes the 6 that the rotor's height is worked out from.
    const Place shop = room({cladding, Concrete, CeilingGirders}, 0, 40, 8);
    const Place yard = room({RedBrick, Asphalt, district.sky}, 0, 48, 6);
    const Place furnace = room({district.dressed(RedBrick, SteelPanels), TreadPlate, CeilingGirders}, 0, 40, 7);
    // The exit is level with the platform 'E', at 0 + 6. Each of the plan's four acid pools holds
    // a single '7', two in the furnace hall and two in the vats; keep to that when adding a pool.
    // The facade 'H' shows its cladding only to rooms with a sky, here the yard.
    return build_district(district, kFactory, {.subway_floor = -6, .exit_floor = 6},
                          {{{'.', shop},
                            {'T', shop.raised(3, SteelPanels).floored(Conveyor)},
                            {'V', shop.raised(5, HazardStripes).floored(TreadPlate)},
                            {'~', shop.acid(1)},
                            {'M', shop.raised(20, district.dressed(Pipes, ComputerBank))},
                            {'G', shop.raised(kStorey, Vent).floored(TreadPlate).fenced(Railing, ".")},
                            {'J', shop.floored(HazardStripes)},
                            {'I', room({SteelPanels, BlueCarpet, CeilingTiles}, kStorey, 34, 4)},
                            {'N', solid(ComputerBank)},
                            {'P', solid(Pipes)},
                            {'F', furnace},
                            {'E', furnace.raised(6, HazardStripes).darker(-4)},
                            {'Y', yard},
                            {'Q', yard.raised(kStorey, Container).floored(Corrugated)},
                            {'C', yard.skyline(20, RedBrick)},
                            {'H', facade(cladding)},
                            {'B', rising_door(Shutter, DoorStyle::Bay)},
                            {'D', rising_door(SteelDoor, DoorStyle::Air)}},
                           {{'y', hoist()},
                            // In a vat whose rim, 6 above its floor, comes within a body's width of the tips: at
                            // 14 the top is more than `kHighestClimb` above the rim (13 still lifts him there).
                            {'z', rotor(SteelPanels, 14)},
                            {'j', jack(SectorTag::Platform)},
                            {'u', actor(Actor::Worker)},
                            {'i', pillar(SteelPanels)},
                            {'1', conveyor()},
                            {'2', sign(Sign::KeepOut)},
                            {'4', lamp()},
                            {'5', sign(Sign::Exit)},
                            {'7', harmful(40)},
                            {'9', prop_by_wall(Prop::Terminal)}}});
}

Level depot(const District& district) {
    const Place yard = room({Corrugated, Concrete, district.sky}, 0, 56, 6);
    const Place harbour = yard.pool();
    // The yard's own floor again, but with a side texture, so that the lower harbour sees a stone
    // quay wall where they meet.
    const Place quay = yard.raised(0, StoneBlocks).floored(Pavement);
    // Its 12 is repeated as `exit_floor` below, because the exit opens straight off the deck;
    // change both together.
    const Place deck = yard.raised(12, district.dressed(RustPanels, SteelPanels)).floored(Planks);
    // The facade 'H' picks from the same two textures, so the warehouse looks alike from inside
    // and from the yard. The shelves 'A', the crates 'I' and the upper floor 'U' are all raised by
    // `kStorey` and end level with one another.
    const Place store = room({district.dressed(Corrugated, RedBrick), Concrete, CeilingGirders}, 0, 40, 9);
    // `high` counts storeys above whatever the stack stands on: one storey on the deck tops out at
    // 12 + `kStorey`, two in the yard at 2 * `kStorey`. The tint goes with the side texture and
    // ends up as the palette of the risers.
    const auto containers = [&](const Place& on, float high, uint8_t tint) {
        return on.raised(high * kStorey, Container, tint).floored(Corrugated);
    };
    // The plan has no ';' of its own: `with_border` puts it where '~' touches the ramp '^' or the
    // quay '_'. Two such cells flank the ramp's upper end, right against the deck, so the deck's
    // railing has to name ';' as well as '~' or it would have gaps there. '^' is left out, which
    // keeps the gangway open. The 'T' cells form a ring two cells wide on which the forklift 'y'
    // starts; nothing else stands on them.
    return build_district(district, with_border(kDepot, "~", "^_", ';'), {.subway_floor = -6, .exit_floor = 12},
                          {{{'.', yard},
                            {'T', yard.floored(Asphalt)},
                            {'_', quay.tagged(SectorTag::OffLimits)},
                            {';', quay.tagged(SectorTag::NoActors)},  // the water's edge by the ramp and the quay
                            {'~', harbour},
                            {'Z', harbour.tagged(0).skyline(harbour.floor + 0.25f, Water)},
                            {'E', deck.fenced(Railing, "~;")},
                            {'N', facade(OfficeWindow)},
                            {'R', containers(yard, 2, district.dressed(Tint::Red, Tint::Yellow))},
                            {'V', containers(yard, 2, 0)},
                            {'Q', containers(deck, 1, 0)},
                            {'G', containers(yard, 1, district.dressed(Tint::Green, Tint::Orange))},
                            {'O', yard.raised(55, HazardStripes)},
                            {'C', yard.skyline(kStorey, Corrugated)},
                            {'H', facade(district.dressed(Corrugated, RedBrick))},
                            {'M', facade(ConcretePanels)},
                            {'W', store},
                            {'A', store.raised(kStorey, Shelves).floored(Planks)},
                            {'I', store.raised(kStorey, Crate).floored(Crate)},
                            {'U', store.raised(kStorey, SteelPanels).floored(TreadPlate).fenced(Railing, "W")},
                            {'D', rising_door(Shutter, DoorStyle::Bay)}},
                           {{'y', vehicle({.deck = HazardStripes, .body = Crate, .speed = 56, .stops = true})},
                            {'j', jack(SectorTag::BoxPlatform)},
                            {'u', actor(Actor::Worker)},
                            {'2', sign(Sign::KeepOut)},
                            {'3', sign(Sign::Danger)},
                            {'4', sign(Sign::Lift)},
                            {'5', poster(Sign::PosterWanted)},
                            {'6', prop_by_wall(Prop::VendingMachine)}}});
}

}  // namespace sampledata
