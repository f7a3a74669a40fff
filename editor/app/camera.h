// The camera that both modes share, the keys that move it, and the length of a frame.
#pragma once

#include <cstdint>

#include "engine/world/map_file.h"

extern int32_t posx, posy, posz;  // the eye, in map units; z grows downward
extern int16_t ang;               // the view direction, 0..2047
extern int32_t horiz;             // the pitch, as drawrooms' horizon
extern int16_t cursectnum;        // the sector that holds the camera, or -1

extern int32_t vel, svel, angvel;  // forward, leftward and turning speeds, each -128..127

inline constexpr int32_t yomswalldist = 128;  // how near to a wall the camera may come

extern int32_t synctics;   // ticks that the last frame took
extern int32_t lockclock;  // totalclock at the end of that frame

// Ends a frame's time: sets `synctics` and `lockclock`.
void measure_frame();

// The timer's callback: held keys raise the three speeds, which otherwise decay. Acts once for each timer sample.
void keytimerstuff();

enum class Rounding { Down, TowardZero };

// Turns and walks at the present speeds for the length of the last frame, sliding along walls.
void move_camera(Rounding rounding);

// The fine moves of F1 to F4, F9 and F10: one unit for each press, or for each frame while the key is held.
enum class KeyAction { OncePerPress, WhileHeld };
void nudge_camera(KeyAction action);

// The camera, and the map's start position, as the map files' record.
MapStart camera_place();
void set_camera_place(const MapStart& place);
MapStart start_place();
void set_start_place(const MapStart& place);
