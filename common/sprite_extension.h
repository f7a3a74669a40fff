// Sprite extension records: what the game knows about an actor or special item beyond the engine's sprite.
//
// A sprite's `extra` field names its record in `spriteXT`, or is -1. A record in use belongs to exactly one
// sprite; a free record is all zero. Maps and saved games store records as they are, so the layout is fixed.
#pragma once

#include <array>
#include <cstdint>

enum class ActorClass : uint8_t {
    None = 0,
    FciAgent = 1,
    Civilian = 2,
    SpiderDroid = 3,
    Cop = 4,
    MechCop = 5,
    KorBurnout = 6,
    KorGoon = 7,
    AssassinDroid = 8,
    SecurityDroid = 9,
    KorBoss = 10,
    KorLord = 11,
};

// Values of `weapon`. Any other value is shown as bare hands.
inline constexpr uint8_t kWeaponBareHands = 0;
inline constexpr uint8_t kWeaponStunner = 3;
inline constexpr uint8_t kWeaponShrike = 4;
inline constexpr uint8_t kWeaponKralov = 5;
inline constexpr uint8_t kWeaponPulsar = 6;

// Bits of `fxmask`.
inline constexpr uint16_t kFxDropsRedCard = 0x01;
inline constexpr uint16_t kFxDropsBlueCard = 0x02;
inline constexpr uint16_t kFxAndroid = 0x04;
inline constexpr uint16_t kFxHologram = 0x08;
inline constexpr uint16_t kFxPainPending = 0x20;   // set by damage, turned into a status at the end of the tic
inline constexpr uint16_t kFxDeathPending = 0x40;  // likewise

// Bits of `aimask`.
inline constexpr uint16_t kAiTriggered = 0x0004;
inline constexpr uint16_t kAiFlees = 0x0008;
inline constexpr uint16_t kAiSeenThisFrame = 0x0010;
inline constexpr uint16_t kAiGuardSeesPlayer = 0x0020;
inline constexpr uint16_t kAiWarningGiven = 0x0040;
inline constexpr uint16_t kAiGuardTriggered = 0x0080;
inline constexpr uint16_t kAiFleeScreamGiven = 0x0100;
inline constexpr uint16_t kAiAmbushYellGiven = 0x0200;
inline constexpr uint16_t kAiPleaGiven = 0x0400;
inline constexpr uint16_t kAiSquatsAfterAttack = 0x0800;

// Values of `lock`.
inline constexpr uint8_t kExtensionFree = 0;
inline constexpr uint8_t kExtensionInUse = 255;

struct xtrecord {
    ActorClass actor_class;
    int8_t hitpoints;  // the editor accepts 0..255, but 128 and above read as negative
    int16_t target;    // the player that the actor aims at
    uint16_t fxmask;
    uint16_t aimask;
    int16_t basestat;  // the status that the actor takes when it is woken or triggered
    uint16_t basepic;  // first tile of the actor's pictures; the game tells kinds of actors apart by it
    // The first tile of each animation.
    uint16_t standpic, walkpic, runpic, attackpic, deathpic, painpic, squatpic, morphpic, specialpic;
    uint8_t lock;
    uint8_t weapon;
    int16_t ext2;  // spare: edited and stored, never used

    bool operator==(const xtrecord&) const = default;
};

inline constexpr int kExtensionRecordSize = 34;  // bytes in a file
inline constexpr int kMaxExtensions = 16384;
inline constexpr int16_t kNoExtension = -1;

extern std::array<xtrecord, kMaxExtensions> spriteXT;

// Whether a sprite's `extra` names a record. Maps hold arbitrary values there, so test before indexing.
constexpr bool validext(int index) {
    return index >= 0 && index < kMaxExtensions;
}
