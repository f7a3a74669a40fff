// The tags by which a map asks for the game's machinery, and the marker tile that carries a sector's effect. The
// game acts on them and the editor names them. They are lotags unless said otherwise.
#pragma once

#include <cstdint>

namespace SectorTag {

inline constexpr int16_t Trigger = 1;        // entering it operates the sectors and sprites of the same hitag
inline constexpr int16_t SecondTrigger = 2;  // the same, except that switches may operate this sector
inline constexpr int16_t Water = 4;
inline constexpr int16_t CeilingDoor = 6;
inline constexpr int16_t FloorLiftDoor = 7;  // the floor sinks to open
inline constexpr int16_t SplitDoor = 8;      // ceiling and floor part
inline constexpr int16_t SlidingDoor = 9;    // two panels, marked by WallTag::Panel
inline constexpr int16_t Warp = 10;
inline constexpr int16_t PanningWalls = 11;
inline constexpr int16_t Drag = 12;
inline constexpr int16_t SwingingDoor = 13;
inline constexpr int16_t RevolvingDoor = 14;
inline constexpr int16_t SubwayTrack = 15;
inline constexpr int16_t SlidingSplitDoor = 16;
inline constexpr int16_t TrainDoor = 17;  // a sliding split door that only its train may operate
inline constexpr int16_t Exit = 25;       // hitag is the next map
inline constexpr int16_t VisibilityToggle = 33;
inline constexpr int16_t Platform = 1000;
inline constexpr int16_t BoxPlatform = 1003;  // the ceiling moves with the floor
inline constexpr int16_t Elevator = 1004;
inline constexpr int16_t BoxElevator = 1005;  // the ceiling moves with the floor
inline constexpr int16_t FloorDoor = 1006;
inline constexpr int16_t DropPlatform = 1007;  // cannot be closed by use
inline constexpr int16_t Altar = 4444;
inline constexpr int16_t ActorTrigger = 5020;  // wakes the actors of the same hitag, once
inline constexpr int16_t OffLimits = 5030;
inline constexpr int16_t NoLoitering = 5040;  // actors neither stand nor squat here
inline constexpr int16_t NoStrollers = 5050;
inline constexpr int16_t NoActors = 5055;
inline constexpr int16_t Flying = 5060;
inline constexpr int16_t Unmapped = 9901;  // hidden on the overhead map

}  // namespace SectorTag

// Vehicle n is First + n: the hitag of its sectors, the lotag of its track markers, and both tags of its pivot.
namespace VehicleTag {

inline constexpr int16_t First = 1010;
inline constexpr int16_t Last = 1019;

}  // namespace VehicleTag

namespace WallTag {

inline constexpr int16_t PanningDown = 1;
inline constexpr int16_t Switch = 2;
inline constexpr int16_t DragHandle = 3;
inline constexpr int16_t SwingHinge = 4;
inline constexpr int16_t SubwayStop = 5;  // on the track's outline a stop, inside it the train's reference point
inline constexpr int16_t Panel = 6;       // a sliding panel's leading edge; on a vehicle, a corner of the crushing box
inline constexpr int16_t Fountain = 7;
inline constexpr int16_t Unmapped = 9900;  // hidden on the overhead map

}  // namespace WallTag

namespace SpriteTag {

inline constexpr int16_t Rotating = 3;
inline constexpr int16_t Switch = 4;
inline constexpr int16_t AnimatedSwitch = 6;
inline constexpr int16_t SinglePlayerOnly = 1009;
inline constexpr int16_t FirstElevator = 1500;  // the parts of sprite elevator n have FirstElevator + n
inline constexpr int16_t LastElevator = 1999;
inline constexpr int16_t Spawner = 2000;
inline constexpr int16_t Untriggerable = 2003;
inline constexpr int16_t Carriable = 2004;

}  // namespace SpriteTag

// Hitags of the sprites of a sprite elevator.
namespace ElevatorPartTag {

inline constexpr int16_t LeftDoor = 6;
inline constexpr int16_t RightDoor = 7;
inline constexpr int16_t FirstLevel = 100;  // FirstLevel + n marks the height of level n + 1
inline constexpr int16_t LastLevel = 118;

}  // namespace ElevatorPartTag

namespace Tile {

inline constexpr int16_t EffectMarker = 104;  // read and deleted when a level starts; its lotag is one of EffectTag

}  // namespace Tile

// Lotags of a Tile::EffectMarker sprite. The effect applies to the sector it stands in.
namespace EffectTag {

inline constexpr int16_t First = 1000;
inline constexpr int16_t PulseLight = 1000;
inline constexpr int16_t FlickerLight = 1001;
inline constexpr int16_t Interval = 1002;  // hitag is the time between two steps of the light or the damage
inline constexpr int16_t PanWalls = 1003;
inline constexpr int16_t Conveyor = 1004;
inline constexpr int16_t PanCeiling = 1005;
inline constexpr int16_t FlashLight = 1006;
inline constexpr int16_t BlinkLight = 1007;
inline constexpr int16_t SteadyLight = 1008;
inline constexpr int16_t Teleport = 1009;  // to the first sector with the marker's hitag
inline constexpr int16_t Damage = 1010;    // hitag is the health lost; 0 kills
inline constexpr int16_t DoorSpeed = 1011;
inline constexpr int16_t DoorStaysOpen = 1012;  // in the matrix; elsewhere the door closes at once
inline constexpr int16_t SoundOn = 1013;
inline constexpr int16_t SoundOff = 1014;
inline constexpr int16_t DoorSound = 1015;  // hitag is one of DoorStyle
inline constexpr int16_t Last = 1031;

}  // namespace EffectTag

// The sounds of a ceiling door.
namespace DoorStyle {

inline constexpr int16_t Bay = 10;
inline constexpr int16_t Air = 20;
inline constexpr int16_t Rusty = 30;
inline constexpr int16_t Style40 = 40;
inline constexpr int16_t Style50 = 50;
inline constexpr int16_t Style60 = 60;
inline constexpr int16_t Style70 = 70;

}  // namespace DoorStyle
