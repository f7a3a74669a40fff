// A subway line: a terminus, and one straight track with a walkway and three stations on either side.
//
// The game fixes where a player comes back from each district, and the number of the sector there. The districts of
// one mission always lie on the same side, so the terminus sends the player left or right by the name of the lord.
#include "tools/sampledata/levels/subway.h"

#include "tools/sampledata/levels/district.h"
#include "tools/sampledata/levels/train.h"
#include "tools/sampledata/levels/vocabulary.h"

namespace sampledata {
namespace {

using namespace Texture;

constexpr int32_t kNorthSide = 21500, kSouthSide = 39300;

struct Station {
    int line, map;
    Point2 return_point;
    int return_sector;
};

constexpr Station kStations[] = {
    {0, 4, {-27200, kNorthSide}, 351},  {0, 5, {7295, kNorthSide}, 349},    {0, 8, {-11902, kSouthSide}, 353},
    {1, 11, {-27200, kNorthSide}, 489}, {1, 12, {7295, kNorthSide}, 492},   {1, 15, {-11904, kSouthSide}, 488},
    {1, 16, {24322, kSouthSide}, 486},  {1, 17, {57346, kSouthSide}, 483},  {2, 18, {-27200, kNorthSide}, 486},
    {2, 19, {7295, kNorthSide}, 488},   {2, 20, {41600, kNorthSide}, 490},  {2, 22, {-11904, kSouthSide}, 483},
    {2, 23, {24380, kSouthSide}, 482},  {3, 25, {-27200, kNorthSide}, 477}, {3, 26, {7295, kNorthSide}, 472},
    {3, 27, {41600, kNorthSide}, 494},
};

// Every line has a station in each of these cells. Those that serve no district are shut.
constexpr Point2 kSites[] = {{-27, 20}, {7, 20}, {40, 20}, {-12, 38}, {23, 38}, {56, 38}};

constexpr int16_t kLineTiles[kSubwayLines] = {SubwayTilesRed, SubwayTilesBlue, SubwayTilesGreen, StoneBlocks};

// The plans show the northern half, down to the middle of the track. The southern half is its mirror image.
constexpr Point2 kCorner = {-61, 17};
constexpr int kColumns = 124, kHalfRows = 13;
constexpr int kTrackRow = kCorner.y + kHalfRows - 1;  // the northern of the track's two rows

// The track begins at column -51. With the doors at -48 the car's end would be flush with it, and the car overruns a
// stop toward the west by a step before it halts, so the terminus is a cell further in.
constexpr int kTerminusStop = -47, kTrainStart = -40;  // columns

constexpr std::string_view kTerminus = R"(
######################################
######################################
######################################
######################################
######################################
######################################
######################################
########H5H HfH H6####################
######//H H H HdH H ##################
####//H HiH H*H H H?.5. .u. .7. .u. .6
####H H H H H H H H . .*. .i. .*. .i. 
####H1H H H H H H H!_ _ _ _ _ _ _ _ _ 
####H H H H H*H H2H T T T T T T T T T 
)";

constexpr std::string_view kTunnel = R"(
########
########
########
########
########
########
########
########
########
########
########
: :*: : 
T T T T 
)";

constexpr std::string_view kStation = R"(
##########XX##########
##########==##########
######//U UxU \\######
######U5U U U U6######
######U UwU U U ######
######U*U U U U*######
######==========######
######==========######
######==========######
##//.7. . .z. . .5\\##
//. .u.i.*. .*.i.v. \\
_ _ _y_ _ _ _ _ _y_ _ 
T T T T T T T T T T T 
)";

const Station* station_at(int line, Point2 cell) {
    constexpr int kReach = 6;  // cells
    for (const Station& station : kStations) {
        const Point2 site = cell_at(station.return_point);
        const bool same_side = (site.y < kCorner.y + kHalfRows) == (cell.y < kCorner.y + kHalfRows);
        if (station.line == line && same_side && std::abs(site.x - cell.x) <= kReach) return &station;
    }
    return nullptr;
}

using Rows = std::vector<std::string>;

void paste(Rows& rows, std::string_view piece, int column) {
    const size_t width = piece.find('\n', 1) - 1;
    for (size_t row = 0; row < rows.size(); ++row)
        rows[row].replace(2 * (column - kCorner.x), width, piece.substr(1 + row * (width + 1), width));
}

Rows half_plan(bool north) {
    constexpr int kTunnelColumns = 4, kHalfStation = 5;
    Rows rows(kHalfRows, std::string(2 * kColumns, Plan::kOutside));
    for (int column = 0; column < kColumns; column += kTunnelColumns) paste(rows, kTunnel, kCorner.x + column);
    paste(rows, kTerminus, kCorner.x);
    for (const Point2 site : kSites) {
        if ((site.y < kCorner.y + kHalfRows) == north) paste(rows, kStation, site.x - kHalfStation);
    }
    return rows;
}

Plan line_plan() {
    constexpr int kStartCharacter = 2 * 5 + 1;
    Rows north = half_plan(true), south = half_plan(false);
    north.back()[kStartCharacter] = kStartMark;
    std::string text;
    for (const std::string& row : north) text += row + '\n';
    for (; !south.empty(); south.pop_back()) {
        for (const char c : south.back()) text += c == '/' ? '\\' : c == '\\' ? '/' : c;
        text += '\n';
    }
    return Plan(text, kCorner);
}

// The top of a station's stairs leads to its district, or is bricked up.
Place station_exit(int line) {
    constexpr float kStreet = 18;
    Place exit = passage([=](Level& level, const Cell& cell) {
        const Station* station = station_at(line, cell.number());
        const Place way = way_out(station ? station->map : 0, kStreet);
        level.add_room(cell.square(kHalfCell), station ? way : way.tagged(0).raised(kStorey, Shutter));
    });
    exit.floor = kStreet;
    exit.shade = way_out(0, 0).shade;
    return exit;
}

int16_t station_sign(int line, const Cell& cell) {
    const Station* station = station_at(line, cell.number());
    return station ? Sign::FirstDestination + station->map : Sign::KeepOut;
}

// To be read from both ways along the axis.
void hang_overhead(Level& level, Point2 position, Point2 axis, int16_t tile, float height) {
    for (const Point2 facing : {axis, -axis}) {
        spriterec& board = level.add_sprite(position + facing * 4, tile, 28);
        board.cstat = kSpriteWall | kSpriteOneSided;
        board.ang = angle_of(facing);
        board.z = z_of(height);
        board.shade = 0;
    }
}

// Over the head of a platform: the lord whom that side leads to, and his districts.
void add_board(Level& level, const Cell& cell, int line) {
    const bool north = cell.centre.y < (kNorthSide + kSouthSide) / 2;
    const Point2 position = cell.centre + (north ? kNorth : kSouth) * kHalfCell;
    std::vector<int16_t> tiles;
    for (const Point2 site : kSites) {
        if (const Station* station = station_at(line, site);
            station && (station->return_point.y == kNorthSide) == north)
            tiles.push_back(Sign::FirstDestination + station->map);
    }
    tiles.insert(tiles.begin(), tiles.empty() ? Sign::KeepOut : Sign::FirstLord + 2 * line + !north);
    float height = 13 + 3.5f * tiles.size();
    for (const int16_t tile : tiles) hang_overhead(level, position, kEast, tile, height -= 3.5f);
}

// The lord in whose mission the train halts at a station: the line's first on its northern side, its second on the
// southern, as the boards over the terminus's platforms say.
int lord_served(const Station& station) {
    return 2 * station.line + (station.return_point.y == kSouthSide);
}

constexpr int kAcrossDoors = kTrainDoorWidth * kCellRepeat / kCellSize;  // the repeat of a sprite as wide as a doorway

// Paints a floor sprite on the edge of each platform beside the train's doors when they halt at a column: `inset` from
// the edge's middle toward the track, and its top to the track.
void paint_by_doors(Level& level, int column, int32_t inset, int16_t tile, uint8_t repeat_down) {
    for (const Point2 to_track : {kSouth, kNorth}) {  // from the northern edge, then from the southern
        const Point2 cell{column, to_track == kSouth ? kTrackRow - 1 : kTrackRow + 2};
        if (level.plan().place(cell) != '_') continue;
        spriterec& paint = level.add_sprite(centre_of(cell) + to_track * inset, tile, kAcrossDoors);
        paint.yrepeat = repeat_down;
        paint.cstat = kSpriteFloor;
        paint.ang = angle_of(to_track);
    }
}

// A painted box on the edge of the platform in front of each doorway, wherever the train halts beside one. In front
// of the box of a station, the name of the lord in whose mission alone the train halts there: a player of the other
// mission on the same line waits there in vain.
void mark_doors(Level& level, const std::vector<TrainStop>& stops, int line) {
    constexpr int32_t kDepth = kHalfCell;
    for (const TrainStop& stop : stops) {
        paint_by_doors(level, stop.column, kHalfCell - kDepth / 2, DoorMark, kDepth * kCellRepeat / kCellSize);
        for (const Station& station : kStations) {
            if (station.line != line || station.map != stop.map) continue;
            paint_by_doors(level, stop.column, -kHalfCell / 2, Sign::FirstStopOnlyFor + lord_served(station),
                           kAcrossDoors);
        }
    }
}

Legend line_legend(int line) {
    const int16_t tiles = kLineTiles[line];
    const Place platform = room({tiles, PlatformTiles, CeilingTiles}, 0, 28, 6);
    const Place walkway = room({TunnelWall, TreadPlate, Concrete}, 0, 18, 13).tagged(SectorTag::NoActors);
    const auto named = [=](Level& level, const Cell& cell) { sign(station_sign(line, cell))(level, cell); };
    const auto named_overhead = [=](Point2 axis) -> Fitting {
        return [=](Level& level, const Cell& cell) {
            hang_overhead(level, cell.centre, axis, station_sign(line, cell), 16);
        };
    };
    return basic_legend().with(
        {{{'H', platform.at(0, 40).floored(Chequer).raised(0, HazardStripes).fenced(Railing, "T")},
          {'.', platform},
          {'_', platform.raised(0, HazardStripes).floored(Pavement).tagged(SectorTag::NoActors)},
          {':', walkway.raised(0, Concrete)},
          {'T', room({TunnelWall, Rails, Concrete}, -4, kStorey, 9).tagged(SectorTag::SubwayTrack)},
          {'U', platform.at(12, 36).floored(Chequer)},
          {'X', station_exit(line)}},
         {{'x', named},
          {'y', named_overhead(kEast)},
          {'z', named_overhead(kNorth)},
          {'!', [=](Level& level, const Cell& cell) { add_board(level, cell, line); }},
          {'?', sign(Sign::Trains)},
          {'1', neon_sign(Sign::FirstDestination + line)},
          {'2', prop(Prop::PottedPlant)},
          {'5', poster(Sign::PosterWanted)},
          {'6', prop_by_wall(Prop::VendingMachine)},
          {'7', poster(Sign::PosterTravel)},
          {'d', actor(Actor::Guard)},
          {'u', prop(Prop::Bench)},
          {'i', pillar(tiles)}}});
}

}  // namespace

Level subway(int line) {
    Level level(line_plan(), line_legend(line), kEast);

    // The game drops the stops of maps outside the mission. The terminus is named for the line, so it stays.
    std::vector<TrainStop> stops = {{kTerminusStop, line}};
    for (const Station& station : kStations) {
        if (station.line == line) stops.push_back({cell_at(station.return_point).x, station.map});
    }
    add_train(level, {kTrainStart, kTrackRow}, stops);
    mark_doors(level, stops, line);

    for (const Station& station : kStations) {
        if (station.line == line) level.swap_rooms(level.map().room_at(station.return_point), station.return_sector);
    }
    return level;
}

}  // namespace sampledata
