// Sounds that belong to a place: those of the map's sound markers, and the ambience of the subway.
#pragma once

#include <array>
#include <cstdint>

enum class MapSoundKind : int32_t {
    Proximity,    // plays while the player is near
    SectorEntry,  // plays when he enters its sector
    Switched,     // started and stopped by effect sectors
};

struct mapsndfxrecord {
    int32_t x = 0, y = 0;
    int16_t sector = 0;
    int32_t sound = 0;
    int32_t loops = 0;  // as for playsound
    MapSoundKind kind = MapSoundKind::Proximity;
    int32_t slot = -1;  // where it was started; -1 when it has not been
};

inline constexpr int kMaxMapSounds = 32;

extern std::array<mapsndfxrecord, kMaxMapSounds> mapsndfx;
extern int32_t totalmapsndfx;
extern int32_t ambsubloop;  // the slot of the subway ambience; -1 while silent

void clear_map_sounds();

// Takes over and deletes a sprite that is a sound marker. False for any other sprite.
bool prepare_map_sound(int index);

// Starts and stops the map sounds for where the player is now.
void checkmapsndfx(int player);

// One tic: checkmapsndfx for the viewed player, about once a second.
void update_map_sounds();

// After a game is loaded: restarts the switched sounds that were on, and forgets the slots of the others.
void resume_map_sounds();
