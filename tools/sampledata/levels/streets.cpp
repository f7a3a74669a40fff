// The districts of the city's streets: the plaza, downtown and the freeway.
#include "tools/sampledata/levels/district.h"
#include "tools/sampledata/levels/vocabulary.h"

namespace sampledata {
namespace {

using namespace Texture;

// The plate 'P' and the bars 'J' of the freeway must both use it, or the one would not work the
// other.
constexpr int16_t kStrongroom = 1;  // a channel

// The shade of open ground: 1 by day, 6 at dusk and 11 under any other sky. darker() adds to it,
// so an alley with darker(4) has 5 by day and 10 at dusk.
int shade_under(int16_t sky) {
    return sky == DaySky ? 1 : sky == DuskSky ? 6 : 11;
}

// A square with a tram round its fountain, and a ramp down to the subway. The card is in the yard behind the bar,
// the gun in the police station, and the way on leads through the hotel.
constexpr std::string_view kPlaza = R"(
##############################XX############################
##############################++############################
######################//Q Q Q QxQ Q Q \\####################
######################QmQbQ Q Q!Q Q QbQp####################
######################H H H ======H H H ####################
######################H1HiH H H*H H HiH1####################
######################H HaH H H H H HaH ####################
##YkY$YbYe######MMMMMMMMMMMMMMKKMMMMMMMMMMMMMM##############
##YrY*Y Ya######MMU1U U*U U U U2U U U*U U1MM################
######Y$########MMUhUaU U U U U U U U UaUmMM################
####YqYo######//. . . . . . ======. . . . . . \\GGGGGGGGGGGG
######++####BB. .t. .*. . . . . . . . . .*. .t. GG##########
##R R R R5##BB. . T T T T T TyT T T T T T T . . GGPgP PrPm##
##J J RaR*##BB. . T T T T T T T T T T T T T . . GGP PcP P ##
##RhJ R R ####.3. T T ,t, . . . . . , ,tT T . .4GGP P*P Pf##
##R J R Ra####. . T T , . //F F F \\. , T T . . GGP7P P P6##
##R R R*R DD. . . T T .a. F ~ O ~ F .a. T T . . EEP P P Pb##
##R6R R R ####. . T T . . F ~ ~ ~ F . . T T . . GGPpP P8P ##
######VV######.9. T T , . \\F F F //. , T T . . GG##########
####WjW Wh##A . . T T ,t, .u. .p.u. , ,tT T . .9CCCCCCCCCCCC
############A . . T T T T T T T T T T T T T . . CCCCCCCCCCCC
############Aw. . T T T T T T T T T T T T T . .wCCCCCCCCCCCC
############A . .*. .v. . . . . . . . . . . .*. CCCCCCCCCCCC
##############\\. . . .u. .*. .@. .*. .u. .v. //CCCCCCCCCCCC
################BBBBBBBBBB##.z.s.5##BBBBBBBBBB##############
##############################^^############################
##############################^^############################
##############################SS############################
)";

// Two blocks with a truck going round one. The card is on a roof, and the boss holds court in a night club.
constexpr std::string_view kDowntown = R"(
##################################################XX########
##################################################++########
##CCCCCCCCCCCCCCCCCCCCCC####################//Z Z ZxZ Z \\##
##CCRkR R R RbR R R RrCC####################ZmZbZ Z!Z ZbZp##
##CCR R V R R R R V R CC####################N N ======N N ##
##CCR RaR R RgR R RaR CC####################N NiN N N NiN ##
##CCR R R R R R R R R CC####################NaN N I I2N Na##
####LL################BB####################N N N I I N N ##
##Y4Y YaYeY Y$Y Y Y$YqYh####################N5NiN N N NiNf##
##YoY Y Y*Y YcY YoY Y Y GGGGGGGGGGGGGGGGGGGGGGGGKKGGGGGGGG##
##################Y ##########A A A A ##//. . . .1. . . \\##
##################Y*##########AwA A Ah##. . .a. . . .b. . ##
######//.*. .9. . . . . . .*. . . . . . . . .*. . . .*. . ##
######. T T T T T T TyT T T T T T T T T T . . . .u. . .t. ##
######. T T T T T T T T T T T T T T T T T . . . . . . . //##
####A . T T . . . . .7. . . . . . . . T T .aBBBBBBBBBBBBBB##
####Av. T T .aMMMMMMMMMMMMMMMMMMMMMM. T T . BB##############
####A . T T . MMW WoW W WnMMP PrPmMM.*T T . BB##############
######. T T . DDW W W*WdW JJP P*P3MM. T T . BB##############
######. T T . MMWpW WaW WoMMP PgPpMM. T T .cBB##############
######. T T .*MMMMMMMMMMMMMMMMMMMMMM.bT T . BB##############
######. T T .8. . .6. . .*. . . . . . T T .*BB##############
######. T T T T T T T T T T T T T T T T T . BB##############
######. T T T T T T T T T T T T T T T T T . BB##############
######.@. .*.w. .v. . .u. .*. . .w. . . . //BB##############
######.s##BBBBBBBBBBCCCCCCCCCCBBBBBBBBBBBBBB################
######==####################################################
######==####################################################
######SS####################################################
)";

// A sunken road with a truck on its rounds, and a ramp down to it from the subway's stairs. The card is in the toll
// office across it, on a plate that drops the bars of the office's strongroom. The lock is on the fort at the far end.
constexpr std::string_view kFreeway = R"(
##############################O5O PkO Or####################################
########################ZrZmJJO OaO*O Ob####################################
##############################OfO O O8Om####################################
##CCCCCCCCCCCCCCBBBBBBBBBBBBMMMMMMDDMMMMMMBBBBBBBBBBCCCCCCCCCC##############
##CCUhU U U*U U UaU U U U*U U U U U1U U U U U*U UaU U U UgUpCC##############
##CCU U U U U U U U U U U U U U U U U U UbU U U U U U U U U CC##############
####: : : : : : : : : : : : ======: : : : : : : : : : : : : ################
####: : : : : : : : : : : : ======: : : : : : : : : : : :e: ##FmF FbF Fp####
##HH. T T T T T T T TyT T T T T T T T T T T T T T T T T T . HHF F F F*F ####
##HH. T T T T T T T T T T T T T T T T T T T T T T T T T T . HHF I F F F ####
##HH. T T - - - - - - - - - - - - - - - - - - - - - - T T .aHHFaI F F E ####
##HH. T T . W W .a.u.e. . . V V V .a. .u. W W .c. .n. T T .2HHF F F ||E ####
##HH. T T _*_ _ _ _*_ _ _i_ _*_ _ _ _*_i_ _ _ _*_ _ _ T T . KKF F F ||E!ExXX
##HH. T T . . .u. V V V .p. .b. W W . .e.u. .a. . W W T T . HHF F F ||E ####
##HH. T T - - - - - - - - - - - - - - - - - - - - - - T T .aHHFaI F F E ####
##HH. T T T T T T T T T T T T T T T T T T T T T T T T T T . HHF I F F*F ####
##HH. T T T T T T T T T T T T T T T T T T T T T T T T T T . HHFrFeFbF F ####
####: : ^^^^: : : : : : : : : : : : : : : : : : :o:h: : : : ################
####: : ^^^^: : : : : : : : : : : : : : : : : : : : : : : : ################
##CCU U U U U*U UvU UtU U U*U U UtU U U*CC##################################
##CCUzUsU@U U U U U U U6U U U UwU U U UhCC##################################
##CCCC==##BBBBBBBBBBBBBBCCCCCCCCCCCCCCCCCC##################################
######SS####################################################################
)";

}  // namespace

// The places under the sky are derived from `square`, and the tables then give them their
// characters in kPlaza. Each call in a chain returns a copy, so the named places stay as they are,
// and order matters only where two calls set the same field.
Level plaza(const District& district) {
    // The ceiling of 80 and the shade chosen here reach the pavement, the road, the grass and the
    // fountain alike. Only the alley 'Y' brings the ceiling down, to 32, and is 4 darker.
    const Place square =
        room({district.dressed(Tenement, GlassTower), Pavement, district.sky}, 0, 80, shade_under(district.sky));
    // The floor at 8 is one step more than a player can walk up from the square, though he could
    // jump it. 'Q' adds 6, which he can walk: it lies at 14 under the same ceiling of 44, with a
    // shade of 5 - 3 = 2.
    const Place lobby = room({district.dressed(WoodPanels, Marble), Chequer, CeilingTiles}, 8, 44, 5);
    const Place bar = room({RedBrick, Planks, CeilingGirders}, 0, 20, 10);
    // Two places need it: 'F' is the rim itself at 3, and '~' sinks from there to 2.25. A place
    // has only one lotag, so NoActors goes to 'F' while the water has SectorTag::Water.
    const Place rim = square.raised(3, StoneBlocks).floored(Marble);
    // The first table explains the first character of a cell and the second table the other, so
    // 'T' can be road while 't' is a tree. The exit floor of 14 equals that of 'Q', 8 + 6, so a
    // change to the lobby's height belongs in both. The road lies at -1 and the grass at 1, a step
    // of 2 between them. 'U' stands 8 above the pavement, and its railing appears only where it
    // meets '.'.
    return build_district(district, kPlaza, {.subway_floor = -12, .exit_floor = 14},
                          {{{'.', square.raised(0, Concrete)},
                            {',', square.raised(1, StoneBlocks).floored(Grass)},
                            {'T', square.raised(-1, 0).floored(Asphalt).tagged(SectorTag::NoStrollers)},
                            {'F', rim.tagged(SectorTag::NoActors)},  // round the pool
                            {'~', rim.pool()},
                            {'O', square.raised(40, Marble)},
                            {'U', square.raised(8, StoneBlocks).floored(PlatformTiles).fenced(Railing, ".")},
                            {'A', room({ShopFront, PlatformTiles, Concrete}, 0, kStorey, 2)},
                            {'Y', square.walled(RedBrick).floored(Gravel).at(0, 32).darker(4)},
                            {'B', square.skyline(32, Tenement)},
                            {'C', square.skyline(48, district.dressed(Tenement, ConcretePanels))},
                            {'G', facade(district.dressed(GlassTower, Tenement))},
                            {'M', facade(OfficeWindow)},
                            {'H', lobby},
                            {'Q', lobby.raised(6, Marble).floored(district.dressed(RedCarpet, BlueCarpet)).darker(-3)},
                            {'R', bar},
                            {'J', bar.raised(6, WoodPanels).darker(-5)},
                            {'W', room({SubwayTilesBlue, Chequer, CeilingTiles}, 0, kStorey, 4)},
                            {'P', room({OfficeWall, BlueCarpet, CeilingTiles}, 0, 20, 6)},
                            {'D', sliding_door(WoodDoor)},
                            {'E', sliding_door(LiftDoor)},
                            {'V', swinging_door()}},
                           {{'y', vehicle({.deck = HazardStripes, .body = TrainSide, .speed = 64, .stops = true})},
                            {'i', pillar(Marble)},
                            {'t', planter(Prop::Tree)},
                            {'u', prop(Prop::Bench)},
                            {'j', prop_by_wall(Tile::Toilet)},
                            {'z', prop_by_wall(Tile::Telephone)},
                            {'1', prop(Prop::PottedPlant)},
                            {'2', neon_sign(Sign::Hotel)},
                            {'3', neon_sign(Sign::Bar)},
                            {'4', neon_sign(Sign::Police)},
                            {'5', poster(Sign::PosterDrink)},
                            {'6', prop_by_wall(Prop::VendingMachine)},
                            {'7', poster(Sign::PosterWanted)},
                            {'8', prop(Prop::Desk)},
                            {'9', all_of({prop_by_wall(Prop::Hydrant), poster(Sign::PosterTravel)})}}});
}

// The store 'W' and the room 'P' are parted by 'J', a door for the blue card. The actor 'd' who
// bears that card stands in 'W' and has to stay on that side, or the card would lie behind its own
// lock.
Level downtown(const District& district) {
    const int16_t club_tint = district.dressed(Tint::Violet, Tint::Cyan);
    const Place street = room({Tenement, Pavement, district.sky}, 0, 80, shade_under(district.sky));
    // At 24 the roof is out of reach of a jump from the street. raised() names the brick that
    // lower places see, and walled() the concrete of the roof's own look. These are different
    // fields, so neither undoes the other. 'V' stands 10 higher, at 34, which takes a jump.
    const Place roof = street.raised(24, RedBrick).floored(Gravel).walled(ConcretePanels);
    // Three places share this hall and its ceiling at 36: 'N' at 0, the dance floor at 1 and 'Z'
    // at 6. A player can walk from each to the next.
    const Place club = room({district.dressed(VirtualCircuit, SteelPanels), RedCarpet, CeilingGirders}, 0, 36, 7);
    const Place store = room({Shelves, Concrete, CeilingTiles}, 0, 20, 8);
    // Not const, because the floor's tint is still to be set. Taking 7 from the club's shade of 7
    // leaves 0, against 2 in 'Z'.
    Place dance_floor = club.raised(1, VirtualGrid).floored(Chequer).darker(-7);
    // Set by hand, since raised() tints only the side and floored() leaves the floor's tint alone.
    dance_floor.floor_tint = club_tint;
    // The exit floor of 6 equals that of 'Z', so the two have to change together. Around the roof
    // at 24, 'B' rises 8 steps and 'C' 24. Neither has any space between floor and ceiling, so
    // they shut the roof in even where a player could jump as high. The truck has `stops` off,
    // unlike the plaza's tram.
    return build_district(district, kDowntown, {.subway_floor = -12, .exit_floor = 6},
                          {{{'.', street.raised(0, Concrete)},
                            {'T', street.raised(-1, 0).floored(Asphalt).tagged(SectorTag::NoStrollers)},
                            {'A', room({ShopFront, PlatformTiles, Concrete}, 0, kStorey, 1)},
                            {'Y', street.walled(RedBrick).floored(Asphalt).at(0, 48).darker(4)},
                            {'R', roof},
                            {'V', roof.raised(10, Vent).floored(TreadPlate)},
                            {'B', street.skyline(32, district.dressed(Tenement, OfficeWindow))},
                            {'C', street.skyline(48, district.dressed(GlassTower, Tenement))},
                            {'G', facade(GlassTower)},
                            {'M', facade(district.dressed(Tenement, GlassTower))},
                            {'W', store},
                            {'P', store.walled(SteelPanels).floored(TreadPlate)},
                            {'N', club},
                            {'I', dance_floor},
                            {'Z', club.raised(6, Marble).floored(Planks).darker(-5)},
                            {'D', rising_door(Shutter, DoorStyle::Rusty)},
                            {'J', card_door(Card::Blue)}},
                           {{'y', vehicle({.deck = RustPanels, .body = Container, .speed = 80, .stops = false})},
                            {'d', card_bearer(district.gang.veteran)},
                            {'i', pillar(SteelPanels)},
                            {'t', planter(Prop::Tree)},
                            {'u', prop(Prop::Bench)},
                            {'1', neon_sign(Sign::Bar)},
                            {'2', all_of({unsteady_light(EffectTag::PulseLight), spinner(Sign::PosterDrink, 18)})},
                            {'3', items({Tile::Tracker})},
                            {'4', sign(Sign::Lift)},
                            {'5', prop_by_wall(Prop::VendingMachine)},
                            {'6', neon_sign(Sign::Hotel)},
                            {'7', poster(Sign::PosterWanted)},
                            {'8', prop(Prop::TrafficLight)},
                            {'9', all_of({prop_by_wall(Prop::Bin), poster(Sign::PosterTravel)})}}});
}

// What is derived with raised() moves along when the road's height changes. The office, the
// skylines and the two floors passed to build_district() are plain heights above the ground and
// have to be changed by hand.
Level freeway(const District& district) {
    // From -4, ':' comes to -3, '_' to -2, 'W' to 4 and 'V' to 12. From the road a player can jump
    // the 8 steps onto 'W', but not the 16 onto 'V'.
    const Place road = room({ConcretePanels, Asphalt, district.sky}, -4, 44, shade_under(district.sky));
    // -4 + 16 = 12, level with the office, so there is no step at the door 'D' between them. The
    // railing stands where the bank meets ':', which lies 15 steps lower.
    const Place bank = road.raised(16, district.dressed(ConcretePanels, RedBrick)).floored(Pavement);
    // The ground inside stays level with the road. 'E' lies 8 above it, one step more than a
    // player can walk up, and the crates 'I' 16, more than he can jump.
    const Place fort = road.walled(district.dressed(RustPanels, SteelPanels)).floored(Gravel);
    // 'P' and 'Z' are made from it and keep its heights. 'P' becomes the plate, whose hitag names
    // the channel of the bars, and 'Z' behind them has a shade of 5 + 4 = 9.
    const Place office = room({OfficeWall, PlatformTiles, CeilingTiles}, 12, 32, 5);
    // The exit floor of 4 equals that of 'E', -4 + 8. 'P' has to lie on the office's side of the
    // bars 'J', so that the plate can be reached while 'Z' is still shut. The line '-' is a place
    // of its own without the tag of 'T', so the two form separate regions although they have the
    // same height.
    return build_district(district, kFreeway, {.subway_floor = 6, .exit_floor = 4},
                          {{{'.', road},
                            {'T', road.darker(1).tagged(SectorTag::NoLoitering)},
                            {'-', road.floored(RoadLine)},
                            {'_', road.raised(2, HazardStripes).floored(Concrete)},
                            {':', road.raised(1, Concrete).floored(district.dressed(Grass, Gravel))},
                            {'U', bank.fenced(Railing, ":")},
                            {'W', road.raised(8, Corrugated, Tint::Red).floored(TreadPlate)},
                            {'V', road.raised(16, Container).floored(Corrugated)},
                            {'B', road.skyline(28, district.dressed(Hedge, Corrugated))},
                            {'C', road.skyline(44, district.dressed(Tenement, GlassTower))},
                            {'H', facade(StoneBlocks)},
                            {'M', facade(OfficeWindow)},
                            {'O', office},
                            {'P', office.floored(TreadPlate).tagged(SectorTag::SecondTrigger, kStrongroom)},
                            {'Z', office.walled(SteelPanels).darker(4)},
                            {'J', barrier(kStrongroom)},
                            {'F', fort},
                            {'I', fort.raised(16, Crate).floored(Crate)},
                            {'E', fort.raised(8, HazardStripes).floored(TreadPlate)},
                            {'D', sliding_door(WoodDoor)}},
                           {{'y', vehicle({.deck = RustPanels, .body = Container, .speed = 120, .stops = false})},
                            {'i', all_of({mast(20), spinner(Sign::PosterTravel, 0)})},
                            {'t', planter(Prop::Palm)},
                            {'u', prop(Prop::TrafficCone)},
                            {'z', prop_by_wall(Tile::Telephone)},
                            {'1', neon_sign(Sign::Police)},
                            {'2', sign(Sign::KeepOut)},
                            {'5', prop_by_wall(Prop::Terminal)},
                            {'6', poster(Sign::PosterDrink)},
                            {'8', prop(Prop::Desk)}}});
}

}  // namespace sampledata
