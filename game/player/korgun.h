// The players' guns: what each player owns, and raising, firing and lowering the gun in hand.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/base/bytes.h"
#include "game/player/korplayer.h"

// Gun numbers; the number keys select them in this order.
namespace Gun {
inline constexpr int Force = 0;
inline constexpr int Pistol = 1;
inline constexpr int Shrike = 2;
inline constexpr int Orlow = 3;
inline constexpr int Emp = 4;
inline constexpr int Flamer = 5;
inline constexpr int Bazooka = 6;
inline constexpr int Glove = 7;  // only in the matrix
inline constexpr int Count = 8;
}  // namespace Gun

inline constexpr int kFullAmmunition = 100;

// The bit of a gun in `weapons`.
constexpr int32_t gun_bit(int gun) {
    return 0x40000000 >> gun;
}

extern PerPlayer<int32_t> weapons;                                                 // the guns owned, as gun_bit
extern PerPlayer<int16_t> ammo1, ammo2, ammo3, ammo4, ammo5, ammo6, ammo7, ammo8;  // of guns 0 to 7
extern PerPlayer<int32_t> lastgun;       // the gun shown; changes only while it is down
extern PerPlayer<int32_t> fireseq;       // the frame of its animation, from 1; 0 while it is down
extern PerPlayer<int32_t> firedonetics;  // one of GunPhase
extern PerPlayer<int32_t> lastchaingun;  // lockclock at the last step of the animation
extern PerPlayer<int32_t> drawweap;      // 1 while the gun is drawn, which alarms people
extern PerPlayer<int32_t> dieframe;      // clock units since the death that others see; 0 while alive
extern bool notininventory;              // a gun that is not owned was asked for; the display clears it

namespace GunPhase {
inline constexpr int Lowering = -1;
inline constexpr int Firing = 0;
inline constexpr int Ready = 1;
inline constexpr int LoweringRequested = 2;
}  // namespace GunPhase

// Whether the player is on the connection list.
bool validplayer(int player);

// The counter among ammo1 to ammo8 that feeds a gun.
int16_t& ammunition(int gun, int player);
bool hasammo(int gun, int player);

// Gives the ammunition that a life starts with.
void restockammo(int player);

// Whether the key of this gun may select it; tells the player why not.
bool korhasweapon(int gun, int player);

// The fire key is down: starts raising the gun, unless it is up already.
void korfiregun(int gun, int player);

// One tic of raising, firing and lowering. `gun` is the one selected, which need not be the one shown.
void koranimweap(int gun, int player);

// Draws the gun in hand and the cross-hair over the view.
void kordrawgun(int player);

// The weapon block of a saved game.
struct GunState {
    PerPlayer<int32_t> fireseq;
    std::array<PerPlayer<int16_t>, Gun::Count> ammunition;
    PerPlayer<int32_t> weapons, firedonetics, lastgun;
    int32_t goreflag;
};

void korgunsave(ByteWriter& writer);

// Reads and checks the block, changing nothing in the game; none when it is short or makes no sense.
std::optional<GunState> read_gun_state(ByteReader& reader);
void korgunload(const GunState& state);
