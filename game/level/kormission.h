// Missions: choosing one, winning and losing it, and travelling between its maps.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kSymbolCount = 7;  // one for each of missions 0..6
inline constexpr int kMatrixMission = 7;

extern int32_t mission;
extern std::array<int16_t, kSymbolCount> symbols;           // nonzero when the symbol is held
extern std::array<int16_t, kSymbolCount> symbolsdeposited;  // nonzero when it lies on its altar

// Lets the player choose what to play, and prepares its map. False to end the program.
bool choosemission();

// The closing screen.
void copyrightscreen();

// Counts a death. True when that loses the mission.
bool missionfailed();

// An actor has been killed, which may win the mission.
void missionaccomplished(int spritenum);

// The use key at an altar.
void depositsymbol(int player);

// Whether the numbered map belongs to the current mission.
bool accessiblemap(int map);

// Travels to the numbered map.
void newmap(int map);
