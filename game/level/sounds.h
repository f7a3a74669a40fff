// The samples of the sound bank that the game plays by number.
//
// Where a sound has variants the name is the first of them and the comment gives the others.
#pragma once

#include <cstdint>

namespace Sound {

inline constexpr int16_t Count = 208;  // samples in the bank

// Menus and panels.
inline constexpr int16_t Beep = 24;                  // also the switch to the next network level
inline constexpr int16_t PreparedItemPanelOff = 48;  // the panel of the prepared item slides out
inline constexpr int16_t PreparedItemPanelOn = 49;   // and back in
inline constexpr int16_t HealthMeter = 50;
inline constexpr int16_t RearView = 51;
inline constexpr int16_t MenuSelect = 52;
inline constexpr int16_t MenuEnter = 53;
inline constexpr int16_t MenuLeave = 54;
inline constexpr int16_t MenuMove = 55;

// Doors, elevators and switches.
inline constexpr int16_t DoorStyle40 = 12;  // the four plain styles, named by the selector that picks them
inline constexpr int16_t DoorStyle50 = 13;
inline constexpr int16_t DoorStyle60 = 14;
inline constexpr int16_t DoorStyle70 = 15;
inline constexpr int16_t FloorLiftDoorStop = 29;
inline constexpr int16_t SplitDoor = 30;
inline constexpr int16_t MatrixSplitDoor = 56;
inline constexpr int16_t MatrixDoor = 57;
inline constexpr int16_t SlidingDoorOpen = 59;
inline constexpr int16_t SlidingDoorClose = 60;
inline constexpr int16_t FloorLiftDoor = 61;
inline constexpr int16_t TrainDoors = 62;
inline constexpr int16_t FloorDoor = 63;
inline constexpr int16_t BayDoorStart = 64;
inline constexpr int16_t BayDoorStop = 65;
inline constexpr int16_t BayDoorLoop = 66;
inline constexpr int16_t DoorOpen = 67;
inline constexpr int16_t DoorClose = 68;
inline constexpr int16_t DoorStop = 69;
inline constexpr int16_t AirDoorMove = 70;
inline constexpr int16_t AirDoorRelease = 71;
inline constexpr int16_t AirDoorStop = 72;
inline constexpr int16_t RustyDoor = 73;
inline constexpr int16_t ElevatorStart = 100;
inline constexpr int16_t ElevatorStop = 101;
inline constexpr int16_t ElevatorLoop = 102;
inline constexpr int16_t Switch = 109;
inline constexpr int16_t SwingDoorStop = 111;

// Trains and vehicles.
inline constexpr int16_t SubwayAmbience = 74;
inline constexpr int16_t TrainLoop = 75;
inline constexpr int16_t TrainLeave = 76;
inline constexpr int16_t TrainBrake = 77;
inline constexpr int16_t TruckLoop = 78;
inline constexpr int16_t TruckHorn = 80;
inline constexpr int16_t TramLoop = 81;
inline constexpr int16_t CartLoop = 82;
inline constexpr int16_t ForkliftLoop = 83;
inline constexpr int16_t BoatLoop = 84;

// Guns and explosions.
inline constexpr int16_t Ricochet = 85;
inline constexpr int16_t BombExplosion = 86;
inline constexpr int16_t PlayerGun = 87;  // 87 to 94: one for each gun
inline constexpr int16_t EnemyGun = 95;
inline constexpr int16_t EnforcerGun = 96;
inline constexpr int16_t HuntressGun = 97;
inline constexpr int16_t ClerkGun = 98;
inline constexpr int16_t ForceExplosion = 104;
inline constexpr int16_t EnemyHeavyGun = 105;
inline constexpr int16_t ForceField = 108;
inline constexpr int16_t Flames = 36;
inline constexpr int16_t LargeExplosion = 114;  // and 115
inline constexpr int16_t SmallExplosion = 116;  // and 117
inline constexpr int16_t AndroidExplosion = 145;
inline constexpr int16_t MatrixZap = 146;
inline constexpr int16_t Blow = 147;
inline constexpr int16_t ClawBlow = 31;

// Things.
inline constexpr int16_t Splash = 11;
inline constexpr int16_t Telephone = 99;
inline constexpr int16_t Squash = 107;
inline constexpr int16_t Pickup = 110;
inline constexpr int16_t BodyBurst = 118;  // and 119
inline constexpr int16_t Toilet = 121;

// Voices.
inline constexpr int16_t TurretDeath = 106;
inline constexpr int16_t SpiderDeath = 112;  // and 113
inline constexpr int16_t PlayerPain = 123;   // and 124
inline constexpr int16_t WomanScream = 125;  // to 127
inline constexpr int16_t PlayerDeath = 128;
inline constexpr int16_t MaleDeath = 129;            // to 136
inline constexpr int16_t FemaleDeath = 139;          // to 144
inline constexpr int16_t MatrixCreatureDeath = 148;  // and 149
inline constexpr int16_t ThugYell = 151;             // and 153, 155, 157
inline constexpr int16_t ManPlea = 158;              // and 159, 162, 163
inline constexpr int16_t ManFlee = 163;              // and 164, 167, 168
inline constexpr int16_t WomanFlee = 175;            // to 178, and 183 to 186
inline constexpr int16_t WomanPlea = 187;            // and 188, 191, 192
inline constexpr int16_t GuardWarning = 197;         // and 201
inline constexpr int16_t BruteYell = 202;            // and 204
inline constexpr int16_t DroidDeath = 207;

}  // namespace Sound
