// The tile numbers that mean something to the game. Any tile art must keep to them.
//
// An animation is named by its first tile. The picture groups of people are tabled in figures.h.
#pragma once

#include <cstdint>

namespace Tile {

// Markers: read and deleted when a level starts. The effect marker, which the editor knows too, is in
// common/map_tags.h.
inline constexpr int16_t StartSpot = 331;       // where a player of a network game may appear
inline constexpr int16_t ProximitySound = 481;  // for all three: lotag is the sound, hitag the number of plays
inline constexpr int16_t SectorEntrySound = 482;
inline constexpr int16_t SwitchedSound = 488;
inline constexpr int16_t VehicleStop = 720;
inline constexpr int16_t VehicleSpeed = 722;  // hitag is the cruising speed

// The screen.
inline constexpr int16_t PanelFont = 348;  // both fonts are 16 x 16 glyphs of 8 x 8 pixels
inline constexpr int16_t MessageFont = 349;
inline constexpr int16_t ViewBorder = 406;
inline constexpr int16_t SignCover = 256;       // drawn over the invulnerability sign when it goes out
inline constexpr int16_t RearViewPanel = 1554;  // each panel has four pictures for sliding and a fifth for at rest
inline constexpr int16_t PreparedItemPanel = 1559;
inline constexpr int16_t HealthMeterPanel = 1564;
inline constexpr int16_t HealthTick = 1570;
inline constexpr int16_t StunTick = 1572;
inline constexpr int16_t AmmunitionTick = 1573;
inline constexpr int16_t BlueCardIcon = 483;
inline constexpr int16_t RedCardIcon = 484;
inline constexpr int16_t TrackerIcon = 485;
inline constexpr int16_t SymbolIcon = 491;  // seven: one for each mission

// Switches and other things to use.
inline constexpr int16_t OneWaySwitchOff = 400;
inline constexpr int16_t OneWaySwitchOn = 411;
inline constexpr int16_t RedSwitchOpen = 404;
inline constexpr int16_t RedSwitchLocked = 405;
inline constexpr int16_t BlueSwitchLocked = 435;
inline constexpr int16_t BlueSwitchOpen = 436;
inline constexpr int16_t SwitchOff = 433;
inline constexpr int16_t SwitchOn = 434;
inline constexpr int16_t LeverOff = 3708;
inline constexpr int16_t LeverOn = 3709;
inline constexpr int16_t FountainOff = 416;
inline constexpr int16_t FountainOn = 417;
inline constexpr int16_t Telephone = 1361;
inline constexpr int16_t Toilet = 592;
inline constexpr int16_t NetworkExitSign = 803;
inline constexpr int16_t NetworkExitPanel = 182;

// Explosive barrels.
inline constexpr int16_t SmallBarrel = 175;
inline constexpr int16_t LargeBarrel = 899;

// Items taken by touch.
inline constexpr int16_t Tracker = 339;
inline constexpr int16_t RedKeyCard = 346;
inline constexpr int16_t BlueKeyCard = 347;
inline constexpr int16_t LargeMedicKit = 922;
inline constexpr int16_t SmallMedicKit = 923;
inline constexpr int16_t Donuts = 1453;
inline constexpr int16_t EnergyPellet = 3637;
inline constexpr int16_t PistolClip = 924;  // its height also sets how high dropped items bounce
inline constexpr int16_t PistolClipBox = 3102;
inline constexpr int16_t FuelBottle = 925;
inline constexpr int16_t FuelBottleBox = 3101;
inline constexpr int16_t BazookaFuel = 1433;
inline constexpr int16_t BazookaFuelBox = 3100;
inline constexpr int16_t OrlowCharges = 3103;
inline constexpr int16_t ShrikeCharges = 3104;
inline constexpr int16_t GloveCharge = 3836;
inline constexpr int16_t BazookaItem = 3090;
inline constexpr int16_t FlamerItem = 3091;
inline constexpr int16_t PistolItem = 3092;
inline constexpr int16_t OrlowItem = 3093;
inline constexpr int16_t ShrikeItem = 3094;
inline constexpr int16_t EmpGunItem = 3095;

// Items that are carried and tossed.
inline constexpr int16_t Rat = 260;  // five views of four frames
inline constexpr int16_t RatTossed = 299;
inline constexpr int16_t GrenadeTossed = 466;
inline constexpr int16_t Grenade = 467;
inline constexpr int16_t MineTossed = 469;
inline constexpr int16_t Mine = 470;
inline constexpr int16_t TossGauge = 423;  // never drawn by the game: its height sets how tossed items bounce

// The guns in the player's hands: raised from the first tile, at rest in the ready pose, firing up to the last.
inline constexpr int16_t ForceGunRaise = 1285;
inline constexpr int16_t ForceGunReady = 1288;
inline constexpr int16_t ForceGunLast = 1289;
inline constexpr int16_t PistolRaise = 1281;
inline constexpr int16_t PistolReady = 1283;
inline constexpr int16_t PistolLast = 1284;
inline constexpr int16_t ShrikeRaise = 1099;
inline constexpr int16_t ShrikeReady = 1102;
inline constexpr int16_t ShrikeLast = 1103;
inline constexpr int16_t OrlowRaise = 1093;
inline constexpr int16_t OrlowReady = 1095;
inline constexpr int16_t OrlowLast = 1097;
inline constexpr int16_t EmpGunRaise = 1308;
inline constexpr int16_t EmpGunReady = 1310;
inline constexpr int16_t EmpGunLast = 1312;
inline constexpr int16_t FlamerRaise = 472;
inline constexpr int16_t FlamerReady = 474;
inline constexpr int16_t FlamerLast = 480;
inline constexpr int16_t BazookaRaise = 1084;
inline constexpr int16_t BazookaReady = 1088;
inline constexpr int16_t BazookaLast = 1090;
inline constexpr int16_t GloveRaise = 3980;
inline constexpr int16_t GloveReady = 3981;
inline constexpr int16_t GloveLast = 3984;
inline constexpr int16_t SpareGunReady = 1293;  // a ready pose that belongs to no gun
inline constexpr int16_t GloveTurnLeft = 3985;
inline constexpr int16_t GloveStrafeRight = 3986;
inline constexpr int16_t GloveTurnRight = 3989;
inline constexpr int16_t GloveStrafeLeft = 3990;
inline constexpr int16_t GloveRiseFast = 3994;
inline constexpr int16_t GloveRise = 3995;
inline constexpr int16_t GloveSinkFast = 3998;
inline constexpr int16_t GloveSink = 3999;
inline constexpr int16_t CrossHair = 333;
inline constexpr int16_t EasyCrossHair = 334;

// Shots.
inline constexpr int16_t EnemyPulse = 312;
inline constexpr int16_t ShrikeShot = 314;
inline constexpr int16_t BazookaShot = 335;
inline constexpr int16_t OrlowShot = 338;
inline constexpr int16_t ForceBall = 1332;  // also its explosion, its debris and the virus it leaves
inline constexpr int16_t GloveShot = 3765;

// Effects.
inline constexpr int16_t Splash = 292;
inline constexpr int16_t BloodSpurt = 327;
inline constexpr int16_t WallBlood = 340;  // six stages
inline constexpr int16_t BulletPuff = 427;
inline constexpr int16_t Flames = 450;
inline constexpr int16_t AndroidExplosion = 456;
inline constexpr int16_t BombExplosion = 460;
inline constexpr int16_t BlastMark = 465;
inline constexpr int16_t SmallExplosion = 957;
inline constexpr int16_t LargeExplosion = 965;
inline constexpr int16_t GoreLimb = 1320;
inline constexpr int16_t GoreHead = 1324;
inline constexpr int16_t GoreTorso = 1328;
inline constexpr int16_t GoreChunk = 1344;

// The menus. On a large screen a page is two tiles, top and bottom.
inline constexpr int16_t MenuLetterA = 1493;
inline constexpr int16_t MenuDigitZero = 1519;
inline constexpr int16_t MenuExclamation = 1531;  // then the characters up to the slash
inline constexpr int16_t TypingCursor = StunTick;
inline constexpr int16_t SliderBar = 1569;
inline constexpr int16_t SliderKnob = 1574;
inline constexpr int16_t MenuFrame = 325;
inline constexpr int16_t MenuGlass = 326;  // drawn translucent
inline constexpr int16_t MenuTop = 1529;
inline constexpr int16_t Title = 408;
inline constexpr int16_t Help = 981;
inline constexpr int16_t HelpTop = 982;

// The player as others see him.
inline constexpr int16_t PlayerStand = 994;
inline constexpr int16_t PlayerWalk = 999;
inline constexpr int16_t PlayerDeath = 1019;  // nine pictures
inline constexpr int16_t PlayerCorpse = 1029;
inline constexpr int16_t PlayerAim = 1198;
inline constexpr int16_t PlayerFire = 1199;
inline constexpr int16_t MirrorImage = 1074;
inline constexpr int16_t MirrorImageArmed = 1079;

// The people who have a voice or a gunshot of their own.
inline constexpr int16_t ThugWalk = 355;
inline constexpr int16_t GuardWalk = 1115;
inline constexpr int16_t EnforcerWalk = 1751;
inline constexpr int16_t EnforcerAttack = 1771;
inline constexpr int16_t WomanWalk = 1801;
inline constexpr int16_t HuntressWalk = 1834;
inline constexpr int16_t HuntressAttack = 1854;
inline constexpr int16_t BruteWalk = 1887;
inline constexpr int16_t ManWalk = 1950;
inline constexpr int16_t ClerkWalk = 2003;
inline constexpr int16_t ClerkAttack = 2023;

// Animals and machines.
inline constexpr int16_t RatBite = 280;
inline constexpr int16_t Swarm = 303;   // dives at the player's head
inline constexpr int16_t Turret = 562;  // a flyer that stays where it is
inline constexpr int16_t TurretDeath = 570;
inline constexpr int16_t DroneDeath = 609;
inline constexpr int16_t SpiderDeath = 794;
inline constexpr int16_t MatrixClawAttack = 3910;
inline constexpr int16_t MatrixCreatureDeath = 3973;

}  // namespace Tile
