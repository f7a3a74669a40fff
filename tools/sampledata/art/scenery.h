// The sample levels' textures, signs and props, by tile number. Switches, fountains, barrels, pickups and markers
// have numbers that the game fixes: see game/level/tiles.h.
//
// Scale: a metre is about 346 map units across and 5550 z units up, which makes the player's eye 1.57 m high.
#pragma once

#include <cstdint>

namespace sampledata {

// Textures are 128 by 128 pixels and show 1024 map units across by 16384 z units up (3 m): on a wall that is a
// `yrepeat` of 16 and an `xrepeat` of its length / 64, on a floor the doubled texture density.
inline constexpr int kTextureSize = 128;

inline constexpr int kPropRepeat = 24;  // `xrepeat` and `yrepeat` of props, barrels, altars and actors
inline constexpr int kItemRepeat = 16;  // of pickups, grenades, switches and signs; key cards take half

namespace Texture {
enum : int16_t {
    // Walls. Those with a skirting, a dado or a shop front are drawn to stand on the floor.
    RedBrick = 4400,
    GraffitiBrick,
    SewerBrick,
    StoneBlocks,
    Concrete,
    ConcretePanels,
    SubwayTilesGreen,
    SubwayTilesBlue,
    SubwayTilesRed,
    TunnelWall,
    OfficeWall,
    OfficeWindow,
    WoodPanels,
    Marble,
    SteelPanels,
    RustPanels,
    Corrugated,
    Container,
    Pipes,
    Vent,
    ComputerBank,
    Shelves,
    Crate,  // two by two crates
    HazardStripes,
    Rock,
    Hedge,
    Tenement,  // a storey of a house front
    GlassTower,
    ShopFront,
    TrainSide,
    TrainInside,
    LiftWall,
    VirtualGrid,
    VirtualCircuit,

    // Doors: one copy fills a doorway.
    SteelDoor,
    RedCardDoor,
    BlueCardDoor,
    WoodDoor,
    Shutter,
    LiftDoor,
    TrainDoor,
    DoorTrack,

    // Floors and ceilings. Lines, rails and slats run along the tile's x axis.
    Asphalt,
    RoadLine,
    Crossing,
    Pavement,
    PlatformTiles,
    Chequer,
    BlueCarpet,
    RedCarpet,
    Planks,
    Grass,
    Sand,
    Gravel,
    Rails,
    TreadPlate,
    Conveyor,
    WarpPad,
    CeilingTiles,
    CeilingLight,
    CeilingGirders,

    // With see-through parts, for masked walls and wall or floor sprites.
    Fence,
    Grate,
    Railing,
    Glass,     // solid: make it translucent
    DoorMark,  // a floor sprite: where a train's doors halt, with chevrons that point to the track at its top

    // Animated.
    Water = 4500,
    Slime = 4508,

    // Four tiles each, for parallaxed ceilings.
    NightSky = 4520,
    DuskSky = 4524,
    DaySky = 4528,
    VirtualSky = 4532,
};
}  // namespace Texture

// For wall sprites: 128 by 32 pixels, posters 128 by 128.
namespace Sign {
enum : int16_t {
    // Floor sprites: the lord's name painted on a platform in front of a box where the train halts only in his
    // mission. A line may serve two missions, and the game drops the stops of the other's districts.
    FirstStopOnlyFor = 4540,  // plus a symbol

    Exit = 4550,
    Subway,
    Trains,
    Lift,
    Danger,
    KeepOut,
    Police,
    Hotel,
    Bar,
    Altars,
    ArrowLeft,
    ArrowRight,
    PosterDrink,
    PosterTravel,
    PosterWanted,
    FirstLord = 4610,         // plus a symbol: the name of its lord
    FirstDestination = 4570,  // plus a map number: the name of that map
};
}  // namespace Sign

// Face sprites that stand on the floor, but for the ceiling lamp.
namespace Prop {
enum : int16_t {
    Tree = 4620,
    Palm,
    Bush,
    PottedPlant,
    StreetLamp,
    CeilingLamp,
    TrafficLight,
    Hydrant,
    Bin,
    TrafficCone,
    Bench,
    Parasol,
    Desk,
    Chair,
    Terminal,
    VendingMachine,
    Boxes,
    VirtualPylon,
};
}  // namespace Prop

// The empty altar of each symbol; the next tile shows it filled.
inline constexpr int16_t kAltarTiles[] = {3600, 3604, 3608, 3612, 3592, 3596, 3616};

// Values of `pal` that "lookup.dat" defines: each repaints a picture in one hue. The menus use the first four.
namespace Tint {
enum : uint8_t { Steel = 1, Cyan, Orange, Yellow, Red, Green, Blue, Violet, Grey };
}  // namespace Tint

}  // namespace sampledata
