// The matrix and its altars, and the backdrop for loading.
#include "tools/sampledata/levels/matrix.h"

#include "tools/sampledata/levels/vocabulary.h"

namespace sampledata {
namespace {

using namespace Texture;

// Seven shrines round a core, numbered by their symbols. No floor on the way is above the eye of a player who does not
// trouble to fly.
constexpr std::string_view kMatrix = R"(
########################//, , , \\########################
########################, , ,3, , ########################
########################,b, , , ,r########################
########//, , , \\######\\, , , //######//, , , \\########
########, ,2, , , ##########++##########, , , ,4, ########
########, , , ,a, CCCCCCCC- - - CCCCCCCC, ,a, , , ########
########\\,h, , , \\CCCC//- - - \\CCCC//, , , ,h//########
############CC\\- - - //- -a- - - \\- - - //CC############
//, , , \\##CCCC\\- - - - - - - - - - - //CCCC##//, , , \\
, , , ,b, ##CCCC//- - -i//. . . \\-i- - \\CCCC##, ,b, , , 
, ,1, , , ++- - - - - - . . O . . - - - - - - ++, , , ,5, 
,r, , , , ##CCCC\\- -a- . O O O . - -a- //CCCC##, , , , ,r
\\, , , //##CCCC//- - - . . Oz. . - - - \\CCCC##\\, , , //
############CC//- - - -i\\. .r. //-i- - - \\CC############
########//, , , , //CC\\- - - - - - //\\, , , , \\########
########, , , ,b, CCCCCCCC- - - CCCCCCCC, ,b, , , ########
########, ,0, , , ######CC-r- -rCC######, , , ,6, ########
########\\,h, , //######CC-i- -iCC######\\, , ,h//########
########################CC- -@- CC########################
########################CC\\-r//CC########################
########################CCCCCCCCCC########################
)";

constexpr std::string_view kBackdrop = R"(
CCCCCCCCCCCCCCCCCC
CC//- - O - - \\CC
CC- -i- - - -i- CC
CC- O //. \\O - CC
CC- - . .z. - - CC
CC- -i\\. //-i- CC
CC\\- - - - - //CC
CCCCCC- - - CCCCCC
CCCCCC- -@- CCCCCC
CCCCCCCCCCCCCCCCCC
)";

// The use key works anywhere on the pad, which is wide enough to stand on beside the altar.
Fitting altar(int symbol) {
    return [=](Level& level, const Cell& cell) {
        const Place pad = level.surroundings(cell).raised(1, VirtualCircuit).floored(WarpPad).darker(-4);
        level.add_island(regular_polygon(cell.centre, 760, 8), pad.tagged(SectorTag::Altar, symbol));
        level.add_sprite(cell.centre, kAltarTiles[symbol], 32).shade = -8;
    };
}

Legend virtual_legend() {
    const Place grid = room({VirtualCircuit, VirtualGrid, VirtualSky}, 0, 24, 0);
    Place shrine = grid.raised(2, VirtualCircuit).darker(2).tagged(SectorTag::PanningWalls);
    shrine.floor_tint = Tint::Violet;
    Place core = grid.raised(3, VirtualCircuit);
    core.floor_tint = Tint::Orange;
    return {{{'-', grid},
             {',', shrine},
             {'.', core},
             {'O', grid.raised(18, VirtualCircuit)},
             {'C', grid.skyline(6, VirtualGrid)},
             {'+', jaw_door(VirtualGrid)}},
            {{'a', actor(Actor::Sentinel)},
             {'b', actor(Actor::Warden)},
             {'r', items({Tile::GloveCharge})},
             {'h', items({Tile::EnergyPellet, Tile::EnergyPellet})},
             {'i', prop(Prop::VirtualPylon)},
             {'z', spinner(Sign::Altars, 2)}}};
}

}  // namespace

Level matrix() {
    Legend legend = virtual_legend();
    for (int symbol = 0; symbol < std::ssize(kAltarTiles); ++symbol) legend.things['0' + symbol] = altar(symbol);
    return Level(Plan(kMatrix), legend);
}

Level load_backdrop() {
    return Level(Plan(kBackdrop), virtual_legend());
}

}  // namespace sampledata
