// The player's options, and "korvax.ini", which keeps them from run to run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Video mode to ask for, and whether to offer the start window's settings first.
extern int32_t xdimgame, ydimgame, bppgame;
extern int32_t forcesetup;

// Devices and sound format.
enum Option { kOptionMusic = 2, kOptionDevices = 3, kOptionNetwork = 4, kOptionSoundFormat = 7 };
extern std::array<uint8_t, 8> option;

inline constexpr uint8_t kUseMouse = 1;
inline constexpr uint8_t kUseJoystick = 2;

inline bool uses_device(uint8_t device) {
    return (option[kOptionDevices] & device) != 0;
}
void use_device(uint8_t device, bool use);

inline bool is_network_game() {
    return option[kOptionNetwork] != 0;
}

// What option[kOptionSoundFormat] packs into a byte.
struct SoundFormat {
    int rate;  // Hz
    int bits;
    int channels;
};
SoundFormat sound_format();
void set_sound_format(SoundFormat format);  // the rate is rounded down to one that the game offers

// On-off switches.
enum Toggle {
    kToggleReticule = 0,
    kToggleTime = 1,
    kToggleScore = 2,
    kToggleSound = 3,
    kToggleMusic = 4,
    kToggleRearView = 5,
    kTogglePreparedItem = 6,
    kToggleInvulnerable = 7,
    kToggleHealthMeter = 8,
    kToggleSpare = 9,  // F7 flips it; nothing reads it
    kToggleInventory = 10,
};
using Toggles = std::array<uint8_t, 16>;
extern Toggles toggles;

// Button bindings, and the stored form of the live values below.
enum MoreOption {
    kFirstMouseButton = 1,     // two entries, each an action number
    kFirstJoystickButton = 4,  // four entries
    kStoredDifficulty = 8,
    kStoredSoundVolume = 9,
    kStoredMusicVolume = 10,
    kStoredMouseSensitivity = 11,
    kStoredHeadBob = 12,
};
extern std::array<int32_t, 24> moreoptions;

enum GameStuff { kStoredScreenSize = 2, kStoredBrightness = 3, kStoredBiasThreshold = 4 };
extern std::array<int32_t, 16> gamestuff;

// The live values, which the menus, keys and console change.
inline constexpr int kDifficultyEasiest = 0;  // only the settings file can ask for it
inline constexpr int kDifficultyEasy = 1;
inline constexpr int kDifficultyMedium = 2;
inline constexpr int kDifficultyHard = 3;
inline constexpr int kDifficultyBeyondHard = 4;  // and any above: no loss of health or enemy damage is scaled down
inline constexpr int kMaxVolume = 16;
inline constexpr int kMaxMouseSensitivity = 16;
inline constexpr int kFullWidthScreenSize = 320;

extern int32_t difficulty;
extern int32_t soundv, musicv;  // volumes, 0..16
extern int32_t mousesensitivity;
extern int32_t mouselookmode;  // 1: the looking key toggles `mouselook`; 0: it holds it
extern int32_t mouselook;      // moving the mouse looks up and down instead of walking
extern bool headbobon;
extern int16_t screensize;  // the view's width in 320ths of the screen's; above 320, the whole screen
extern int16_t brightness;
extern int16_t biasthreshhold;  // has no effect

// A volume of 0..16 on the sound library's scale.
constexpr int mixer_volume(int level) {
    return level * 16 - 1;
}

// Copies the stored values to the live ones, and back.
void initmoreoptions();
void korsavemoreoptions();

// Read "korvax.ini" at start-up and write it at the end.
void korloadsetup();
void korsavesetup();

// Returns 0, or -1 when the file cannot be opened, which changes nothing.
int loadsetup(const std::string& path);

// Returns 0, or -1 when the file cannot be written, which keeps the old one.
int writesetup(const std::string& path);
