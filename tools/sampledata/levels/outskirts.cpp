// The districts under the open sky: the beach and the park.
#include "tools/sampledata/levels/district.h"
#include "tools/sampledata/levels/vocabulary.h"

namespace sampledata {
namespace {

using namespace Texture;

// A promenade over the sand, and a pier with the card at its end. The way on is through a cave in the cliffs.
constexpr std::string_view kBeach = R"(
ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ####
ZZ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ZZ####
ZZ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ZZ####
ZZ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ZZ####
ZZ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ZZ####
ZZ~ ~ ~ ~ ~ ~ //P O P \\~ ~ ~ T T T TyT T T T T T T ~ ~ ~ ~ ~ ~ //R \\~ ~ ZZ####
ZZ~ ~ ~ ~ ~ ~ PrP PkP Pm~ ~ ~ T T T T T T T T T T T ~ ~ ~ ~ ~ ~ R R R ~ ~ ZZ####
ZZ~ ~ ~ ~ ~ ~ PbP P P Pb~ ~ ~ T T ~ ~ //,t,g\\~ T T ~ ~ ~ ~ ~ ~ \\R //~ ~ ZZ####
ZZ~ ~ ~ ~ ~ ~ \\P P P //~ ~ ~ T T ~ ~ \\, , //~ T T ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ZZ####
ZZ~ ~ ~ ~ ~ ~ ~ P*P ~ ~ ~ ~ ~ T T T T T T T T T T T ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ZZ####
ZZ~ ~ ~ ~ ~ ~ ~ P Pa~ ~ ~ ~ ~ T T T T T T T T T T T ~ ~ ~ ~ ~ ~ ~ //C C C CC####
ZZ~ ~ ~ ~ ~ ~ ~ P P ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ ~ //C C C C CC####
CCCCCCCCCC\\~ ~ P*P ~ ~ ~ ~ ~ ~ ~ ~ ~ //, , , , \\~ ~ ~ ~ ~ //, MMMMMMMMMMMM####
CCCCCCCCCCC \\~ P Pa~ ~ ~ ~ ~ //, , , , ,u, ,a, , , \\~ //, , , MM//V VpVm######
CCCCCCCCCCC C , P P , , , , , , ,u, , , , , , , ,t, , , , , ,b,eMMV VbV V \\####
CCCCCCCCCCC //, ====, ,t, ,a, , , , , , //R \\, , , ,u, , , , ,2MMV V V*V V ####
CCCCCCCCCC//, , ====, , , , , ,c, , , , R R R , , , , , ,a, , , KKV V ViV!Vx++XX
CCCCCCCCCC,h, , , , , , ,u, ,t, , , , , \\R //,n, ,t, , , , , , MMV V V*V V ####
CCCCCCCCCC,t,a, , , ,w, , , ,v, , , , , , , , , , , , ,c, , ,t, MM\\VaV Vb//####
CCCCCCCCCC\\, , , , , , , , , , ======, , , ,u, ,w, , , , , , //MM##############
##########. . . . . . . . . . . ======. . . . . . . . . . . . MMMM##############
##########.*. .j. .*. . .j. .*. . .@. . .*. . .j. .*. .a. . .pMM################
##########.p. .v. . . .5. . . . . .s. . . .6. . . . .3. . . . ##################
##########BBBBA AhA ##BBBBBBBBBB##==##BBBBBBBB##HHHHDDHHHH######################
##################################==##########W W W W Wr########################
##################################SS##########WfWaW*WaWg########################
)";

// Lawns round a boating lake. The card is in the middle of the maze, and the boss is in the villa's court.
constexpr std::string_view kPark = R"(
########################################XX######################
########################################++######################
##############################//E E E E ExE E E E \\############
##############################EmE EbE E E!E E EbE Ep############
##############################Q Q Q Q ======Q Q Q Q ############
##############################Q1QiQaQ Q Q Q QaQiQ Q1############
CCCCCCCCCCCCCCCCCCCCCC########Q Q Q Q Q Q*Q Q Q Q Q ############
CC, , , , , ,a, , ,hCCCCCCCCMMMMMMMMMMMMKKMMMMMMMMMMMMCCCC######
CC, H H H H H H H , H , ,t, U1U UaU*U U U U U*UaU U1,t, CC######
CC, H ,b, ,kH ,r, , H , , , U U U U U U U U U U U U , , CC######
CC, H , H H H , H H H ,t, , , , , , , ======, , , , , ,tCC######
CC,cH , , ,*, , , ,aH , , //. . . . . . . . . . \\, , , CC######
CC, H H H H H H H , H , //. . .*. .a. . . .*. . . \\,b, CC######
CC,p, , , , , , , , . . . . //, , , , , , , , \\. . , , CC######
CCH H H H H H H H H H , . . ,t, ~ ~ ~ ~ ~ ~ ~ ,u. . ,t, CC######
CC,t, , //R R \\, , , , .*. , , ~ ~ ~ ~ ~ ~ ~ , . .*, , CC######
CC, ,a, R G G R , ,t, , . . ,u, ~ ~y~ ~ ~ ~ ~ , . . . . ++W WgWr
CC, , , \\GgG //, , , , .a. , , ~ ~ ~ ~ ~ ~ ~ ,t. . , , MMWoW*Wc
CC,t, , , ====, ,j, , , . . \\,t, , , , , , , //. .a,j, MMWnWaWm
CC, ,j, , , , , , , ,t, \\. .*. . . . . . .*. . . //, , CC######
CC\\, ,t, , :z: , , , , , \\. . .w. . . .v. . . //, ,t//CC######
CCCC\\,h, , : : ,w, , ,t, , , ,j, . .@. ,j, , , , , //CCCC######
CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCMM.5.s.6MMCCCCCCCCCCCCCCCC######
##################################MM==MM########################
####################################==##########################
####################################SS##########################
)";

}  // namespace

// A cell of the plan is two characters: in 'Ty' the T picks a place from the first half of the
// legend and the y a fitting from the second. Letters hold for one plan alone: H is a facade here
// and a hedge in the park.
Level beach(const District& district) {
    // The open-air places of the beach are derived from this one, so its sky carries over, and a
    // new floor height would move the raised ones with it. The indoor rooms 'A', 'W' and 'V' state
    // their own floors and would stay behind: 8 for the first two, level with the promenade, and 0
    // for the cave, level with the sand.
    const Place sand = room({Tenement, Sand, district.sky}, 0, 56, 1);
    // Two letters share this place. The ring of 'T' has to be a region of its own, since the
    // vehicle takes its route from the walls of the room it starts in. Drawn as '~' it would merge
    // with the open sea, and the route would follow the sea's edge.
    const Place sea = sand.pool();
    // The drawing itself does not use ';': it comes in through with_border, which is handed the
    // sand, the water letters and this one, and the legend makes it sand tagged NoActors. The
    // horizon 'Z' drops the sea's tag and stands a quarter of a step over the water. The columns
    // 'O' stop at 55, one step below the sky's 56. The promenade is fenced against the sand, the
    // pier against sand and sea. The exit floor of 0 is that of the cave it opens from.
    return build_district(district, with_border(kBeach, ",", "~T", ';'), {.subway_floor = -4, .exit_floor = 0},
                          {{{',', sand},
                            {';', sand.tagged(SectorTag::NoActors)},
                            {'~', sea},
                            {'T', sea},
                            {'Z', sea.tagged(0).skyline(sea.floor + 0.25f, Water)},
                            {'.', sand.raised(8, StoneBlocks).floored(Pavement).fenced(Railing, ",")},
                            {'P', sand.raised(8, Planks).floored(Planks).fenced(Railing, ",~")},
                            {'O', sand.raised(56 - 1, SubwayTilesRed)},
                            {'R', sand.raised(11, Rock).floored(Rock)},
                            {'C', sand.skyline(28, Rock)},
                            {'B', sand.skyline(40, Tenement)},
                            {'M', facade(Rock)},
                            {'H', facade(OfficeWindow)},
                            {'A', room({ShopFront, Planks, Planks}, 8, 24, 2)},
                            {'W', room({WoodPanels, Planks, Planks}, 8, 28, 7)},
                            {'V', room({Rock, Gravel, Rock}, 0, 28, 11)},
                            {'D', sliding_door(WoodDoor)}},
                           {{'y', vehicle({.deck = Planks, .body = LiftDoor, .speed = 56, .stops = true})},
                            {'t', prop(Prop::Palm)},
                            {'u', prop(Prop::Parasol)},
                            {'j', prop(Prop::Bench)},
                            {'i', pillar(Rock)},
                            {'2', sign(Sign::Danger)},
                            {'3', neon_sign(Sign::Bar)},
                            {'5', poster(Sign::PosterDrink)},
                            {'6', prop_by_wall(Prop::VendingMachine)}}});
}

// Heights here build on one ground level: the rocks stand 13 above it, with the ledges 'G' at 9 as
// a step between, and the hedges stand at 14.
Level park(const District& district) {
    // The places made with raised count from this floor of 0. The room 'W' states its 0
    // separately, so that the door beside it has level ground on both sides; move the two
    // together.
    const Place lawn = room({StoneBlocks, Grass, district.sky}, 0, 56, 4);
    // Set by absolute heights, at 8 like the terrace 'U', so the way between them is level. The
    // dais 'E' adds 6, which makes the 14 that exit_floor repeats below: change one and the other
    // has to follow.
    const Place court = lawn.at(8, 56).floored(Chequer).walled(Marble);
    // Raising the lawn by 0 leaves the ground where it is and changes just the texture passed with
    // it. The raft needs a rectangular pond, so the '~' cells have to stay one, 7 by 4 as drawn.
    // The rotor's paddles turn 5 steps above the sand.
    return build_district(district, with_border(kPark, ",", "~", ';'), {.subway_floor = -12, .exit_floor = 14},
                          {{{',', lawn.raised(0, Rock)},
                            {';', lawn.raised(0, Rock).tagged(SectorTag::NoActors)},
                            {'.', lawn.floored(Gravel)},
                            {':', lawn.floored(Sand)},
                            {'~', lawn.pool()},
                            {'H', lawn.raised(14, Hedge).floored(Hedge)},
                            {'C', lawn.skyline(24, Hedge)},
                            {'R', lawn.raised(13, Rock).floored(Rock)},
                            {'G', lawn.raised(9, Rock)},
                            {'U', lawn.raised(8, StoneBlocks).floored(PlatformTiles).fenced(Railing, ",")},
                            {'M', facade(Tenement)},
                            {'Q', court},
                            {'E', court.raised(6, Marble).floored(RedCarpet)},
                            {'W', room({Planks, Planks, Planks}, 0, 20, 10)},
                            {'+', sinking_door(WoodDoor)}},
                           {{'y', raft()},
                            {'z', rotor(HazardStripes, 5)},
                            {'t', prop(Prop::Tree)},
                            {'j', prop(Prop::Bush)},
                            {'u', prop(Prop::Bench)},
                            {'i', pillar(Marble)},
                            {'1', planter(Prop::Bush)},
                            {'5', poster(Sign::PosterWanted)},
                            {'6', prop_by_wall(Prop::Bin)}}});
}

}  // namespace sampledata
