// The players: where they are, their condition, and what a tic does to them.
//
// Each value is an array indexed by player number. Outside a network game there is only player 0.
#pragma once

#include <array>
#include <cstdint>

#include "engine/base/maths.h"
#include "engine/net/transport.h"
#include "engine/scene/camera.h"
#include "engine/world/clipping.h"
#include "game/player/room_search.h"

template <class Value>
using PerPlayer = std::array<Value, kMaxPlayers>;

inline constexpr int32_t kEyeHeight = 8704;     // z units from the feet, where the sprite stands, up to the eye
inline constexpr int32_t kEyeClearance = 1024;  // the nearest that the eye gets to a floor or a ceiling
inline constexpr int32_t kBodyRadius = 128;     // the nearest that a player's centre gets to a wall
inline constexpr int32_t kHeadroom = 4096;      // with less between the ceiling and his upright eye, he ducks
inline constexpr int32_t kMaxHorizon = 200;
inline constexpr int32_t kFullHealth = 1000;
inline constexpr int32_t kFullStun = 1000;
inline constexpr int16_t kPlayerOwnerBase = 4096;  // a sprite's `owner` is this plus the player's number
inline constexpr int kFirstPlayerPalette = 16;     // in a network game each player has a shade table of his own

// The room that a player's body takes, as clipmove, pushmove and getzrange see it.
inline constexpr Clearance kPlayerBody = {
    .walldist = kBodyRadius, .ceildist = kEyeClearance, .flordist = kEyeClearance};

enum class ViewMode : uint8_t {
    MapOverView = 1,  // map lines over the 3D view
    MapOnly = 2,      // the textured map in place of the 3D view
    Normal = 3,
};

// Place and view.
extern PerPlayer<int32_t> posx, posy, posz;  // the eye; z grows downward
extern PerPlayer<int16_t> ang;               // 0..2047, clockwise
extern PerPlayer<int32_t> horiz;             // look height, 0..200
extern PerPlayer<int32_t> zoom;              // of the overhead map
extern PerPlayer<int16_t> cursectnum;
extern PerPlayer<ViewMode> dimensionmode;
extern PerPlayer<int16_t> playersprite;  // -1 from the start of a level until initplayersprite

// The same at the start of the tic. Frames are drawn between the two.
extern PerPlayer<int32_t> oposx, oposy, oposz, ohoriz, ozoom;
extern PerPlayer<int16_t> oang, ocursectnum;
extern bool frameinterpolate;  // cleared by whatever carries a player along, which would otherwise judder

// Motion.
extern PerPlayer<int32_t> hvel;             // added to `posz` every tic
extern PerPlayer<int32_t> fallz;            // distance fallen since the last landing
extern PerPlayer<bool> autocenter;          // the look height is on its way back to level
extern PerPlayer<uint8_t> onelev;           // 1 while riding an elevator
extern PerPlayer<uint8_t> revolvedoorstat;  // 1 when the player moved in this tic; only saved
extern PerPlayer<uint16_t> oflags;          // the previous tic's action word
extern int32_t headbob;                     // added to the drawn eye's z

// Condition and belongings.
extern PerPlayer<int32_t> health;    // -1 at the moment of death, then counting down to the respawn
extern PerPlayer<int32_t> score;     // always even
extern PerPlayer<int32_t> stun;      // falls from kFullStun with hard landings
extern PerPlayer<int32_t> stuntics;  // ticks saved up towards recovering `stun`
extern PerPlayer<int16_t> deaths;
extern PerPlayer<int32_t> invredcards, invbluecards, invaccutrak;  // 1 when the key card or the tracker is held

// Surroundings.
extern PerPlayer<int16_t> waterfountainwall;  // the fountain being drunk from, or -1
extern PerPlayer<int16_t> waterfountaincnt;   // ticks until it next heals
extern PerPlayer<int16_t> slimesoundcnt;      // a clock that runs while wading; only saved

// Reset with each level and saved, but never read.
extern PerPlayer<int16_t> numbombs;
extern PerPlayer<int32_t> saywatchit;

// The last height query by a player or a moving sprite: nearest ceiling and floor z, and their hit codes.
extern int32_t globhiz, globhihit, globloz, globlohit;

// What the last search of the use key found (-1 for none of that kind) and how far away.
extern int16_t neartagsector, neartagwall, neartagsprite;
extern int32_t neartaghitdist;
extern int32_t neartagdist;  // only saved

inline Point3 eye_of(int player) {
    return {posx[player], posy[player], posz[player]};
}

// Makes the present place and view those of the start of the tic.
void remember_player_position(int player);

// Applies the running tic's input to the player: movement, use, fire, the map key, death and respawn. Returns what
// his walk did, for the step after the movers of the tic.
WalkOutcome processinput(int player);

// Enters the sector that the player is in, as walking into it would: its exit, trigger, teleport, water and sound.
// Where that takes him elsewhere, the heights above and below him are measured again.
void enter_sector(int player);

// A player arrives on a level at rest: no jump or fall under way, no key held from before, the view not recentring.
void bring_to_rest(int player);

// Creates the player's sprite and restores the player, unless there is a sprite already.
void initplayersprite(int player);

// Gives the player full health and the starting weapons, and takes away everything else.
void korrestoreplayer(int player);

// Puts the player's sprite under the eye, facing the same way.
void place_player_sprite(int player);

// Whether the sprite is a connected player's. Any other sprite with the players' status is fatal.
bool isaplayersprite(int spritenum);

// Guards a routine that must not change a player's sprite: ends the game with "messing w plrsprite at <check>".
void refuse_player_sprite(int spritenum, int check);

// Heals or hurts, with the screen flash. A loss is scaled by the difficulty. Returns whether the player is dead.
bool changehealth(int player, int16_t delta);
void changescore(int player, int delta);
void korchangestun(int player, int delta);

// Turns saved-up `stuntics` into `stun`. Once per tic.
void korhealstun(int player);

// Moves the eye by `hvel` between the floor and ceiling heights, and makes a landing hurt.
void korchangefallz(int player, int32_t floor_z, int32_t ceiling_z);
