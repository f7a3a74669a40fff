// A subway car: a hole in the track's sector, with the rooms of the car inside it.
#include "tools/sampledata/levels/train.h"

#include <stdexcept>

#include "tools/sampledata/levels/vocabulary.h"

namespace sampledata {
namespace {

constexpr int kCellsEachWay = 3;  // from the cell with the doors
constexpr int32_t kHalfLength = kCellsEachWay * kCellSize + kHalfCell;
constexpr int32_t kHalfWidth = kCellSize - 32;  // a car that touched the track's outline would be torn apart
constexpr int32_t kSkin = 96;

constexpr int32_t kHalfDoor = kTrainDoorWidth / 2;

// Where the panes are painted on a cell's width of the car's side.
constexpr struct { int32_t from, to; } kPanes[] = {{-384, -64}, {64, 384}};

void add_side(Level& level, const Cell& side, const Place& inside) {
    const Cell doorway{side.at(0, kHalfWidth - kSkin / 2), side.ahead};
    add_sliding_panels(level, doorway, {kHalfDoor, kSkin / 2},
                       inside.walled(Texture::SteelPanels).at(0, 15).tagged(SectorTag::SlidingSplitDoor),
                       Texture::TrainDoor);
    for (const int cell : {-3, -2, 2, 3}) {
        for (const auto [from, to] : kPanes) {
            const Outline pane =
                side.box(cell * kCellSize + from, kHalfWidth - kSkin, cell * kCellSize + to, kHalfWidth);
            const int window =
                level.add_room(pane, inside.walled(Texture::SteelPanels).floored(Texture::SteelPanels).at(7.5f, 13.5f));
            for (wallrec* edge : level.map().walls(window)) {
                if (edge->nextsector < 0) continue;
                wallrec& facing = level.map().portal(edge->nextsector, window);
                facing.cstat |= kWallBlocking | kWallAlignBottom;
            }
        }
    }
}

// Gives every wall of the room from the `first` on a texture that hangs from the ceiling.
void paint(Level& level, int room, size_t first, int16_t texture) {
    const std::vector<wallrec*> walls = level.map().walls(room);
    for (wallrec* side : std::span(walls).subspan(first)) side->picnum = texture;
}

}  // namespace

void add_train(Level& level, Point2 cell, const std::vector<TrainStop>& stops) {
    MapBuilder& map = level.map();
    const Cell car{centre_of(cell) + kSouth * kHalfCell, kNorth};
    const int track = map.room_at(car.centre);

    // The car's mark is at its western end, so each stop's is as far west of the doors.
    for (const TrainStop& stop : stops) {
        const Point2 corner = centre_of({stop.column - kCellsEachWay, cell.y}) + Point2{-kHalfCell, -kHalfCell};
        wallrec& mark = map.wall_near(track, corner + kEast * kHalfCell);
        if (mark.xy() != corner) throw std::logic_error("a train stop lies beyond the end of its track");
        mark.lotag = WallTag::SubwayStop;
        mark.hitag = stop.map;
    }
    const size_t track_walls = map.walls(track).size();
    map.add_hole(track, car.box(-kHalfLength, -kHalfWidth, kHalfLength, kHalfWidth));
    paint(level, track, track_walls, Texture::TrainSide);
    map.wall_near(track, car.at(-kHalfLength, 0)).lotag = WallTag::SubwayStop;

    const Place inside = room({Texture::TrainInside, Texture::TreadPlate, Texture::CeilingLight}, 0, kStorey, 1);
    const int cabin = level.add_room(
        car.box(kSkin - kHalfLength, kSkin - kHalfWidth, kHalfLength - kSkin, kHalfWidth - kSkin), inside);
    paint(level, cabin, 0, Texture::TrainInside);
    for (const Point2 side : {kNorth, kSouth}) add_side(level, {car.centre, side}, inside);
}

}  // namespace sampledata
