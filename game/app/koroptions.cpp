// The options' initial values, and the table of "korvax.ini".
#include "game/app/koroptions.h"

#include <algorithm>

#include "common/settings_table.h"
#include "common/video/saved_video_mode.h"
#include "engine/art/brightness.h"
#include "engine/console/console.h"
#include "engine/frame/video.h"
#include "engine/platform/video.h"
#include "engine/polygon/settings.h"
#include "game/app/korkeys.h"

namespace {

// A relative name, so the file is looked for and written in the current folder.
constexpr const char* kSettingsFile = "korvax.ini";

// The mixing rates on offer, in Hz.
constexpr std::array<int, 8> digihz = {6000, 8000, 11025, 16000, 22050, 32000, 44100, 48000};

// option[kOptionSoundFormat]: an index into `digihz` in the high half, and two flags.
constexpr int kRateShift = 4;
// The highest index is 7, which shifted left by 4 is 112, so the rate and both flags fit in one
// byte.
constexpr int kHighestRateIndex = digihz.size() - 1;
constexpr uint8_t kSixteenBits = 2;
constexpr uint8_t kStereo = 4;

// Index 4 gives 4 << 4 = 64, plus 2 for sixteen bits and 4 for stereo: 70. sound_format takes the
// same byte apart again.
constexpr uint8_t sixteen_bit_stereo(int rate_index) {
    return rate_index << kRateShift | kSixteenBits | kStereo;
}

constexpr int kSmallestScreenSize = 57;  // the least that the zoom keys reach

// Highest number that the settings file may give a button, which is 28, kActionLooking.
constexpr int32_t kLastButtonAction = kActionConsole - 1;  // the console key is the keyboard's alone

}  // namespace

int32_t xdimgame = kDefaultVideoWidth, ydimgame = kDefaultVideoHeight, bppgame = kPalettedDepth;
int32_t forcesetup = 1;

// Filled in by index name, so the values stay right if the positions change. The remaining
// elements are 0, which leaves the joystick off.
std::array<uint8_t, 8> option = [] {
    std::array<uint8_t, 8> initial{};
    initial[kOptionMusic] = 1;
    initial[kOptionDevices] = kUseMouse;
    initial[kOptionSoundFormat] = sixteen_bit_stereo(4);  // 22050 Hz
    return initial;
}();

Toggles toggles = [] {
    Toggles initial{};
    initial[kToggleReticule] = initial[kToggleSound] = initial[kToggleMusic] = 1;
    return initial;
}();

// These values are used for whatever the settings file does not set. They are the stored form; the
// game reads most of them through the live variables below, which initmoreoptions fills.
std::array<int32_t, 24> moreoptions = [] {
    std::array<int32_t, 24> initial{};
    initial[kFirstMouseButton] = kActionFire;
    initial[kFirstMouseButton + 1] = kActionUse;
    initial[kFirstJoystickButton] = kActionRun;
    initial[kFirstJoystickButton + 1] = kActionFire;
    initial[kFirstJoystickButton + 2] = kActionLookUp;
    initial[kFirstJoystickButton + 3] = kActionLookDown;
    initial[kStoredDifficulty] = kDifficultyEasy;
    initial[kStoredSoundVolume] = initial[kStoredMusicVolume] = kMaxVolume;
    initial[kStoredMouseSensitivity] = 8;
    initial[kStoredHeadBob] = 1;
    return initial;
}();

// The stored screen size starts at 0, which asks for the default. The bias threshold has no row in
// configspec, so reading the settings file does not change it.
std::array<int32_t, 16> gamestuff = [] {
    std::array<int32_t, 16> initial{};
    initial[kStoredBiasThreshold] = 100;
    return initial;
}();

// Zero until set. initmoreoptions copies most of these from the stored arrays, but configspec
// points directly at mouselookmode and mouselook, so reading the file sets those two at once.
int32_t difficulty, soundv, musicv, mousesensitivity, mouselookmode, mouselook;
bool headbobon;
int16_t screensize, brightness, biasthreshhold;

namespace {

// Lies outside the valid values of the fields that use it, so that a setting missing from the file
// can be told from one that is 0.
constexpr int32_t kAbsent = -1;

// Values that the file holds in another form than the game does. They are converted after reading and before writing.
struct StagedSettings {
    int32_t fullscreen = kAbsent;
    int32_t display = kAbsent;
    int32_t renderer = kAbsent;
    // Needs no absent mark, since 0 already means that there is no limit.
    int32_t maxrefreshfreq = 0;
    int32_t samplerate = kAbsent;  // an index into `digihz`
    int32_t music = kAbsent;
    int32_t mouse = kAbsent;
    int32_t joystick = kAbsent;
};
// Serves both directions: loadsetup clears it before reading, and writesetup refills it from the
// live state before writing.
StagedSettings staged;

ScancodeSetting key(Action action) {
    // Points at the live element of `keys`, so a key read from the file is bound without any later
    // copying.
    return {&keys[action]};
}

// A number that is no action leaves the button as it was.
DecimalSetting button(int stored) {
    return {.target = &moreoptions[stored], .highest = kLastButtonAction, .lowest = 0};
}

// One table drives both reading and writing, since its rows hold pointers to where the values
// live. Rows may point at live variables, at the stored arrays or at `staged`. A setting whose
// form differs in the game needs a field in StagedSettings and a line in both
// apply_staged_settings and stage_settings; an option with a separate live variable needs a line
// in stored_options.
const configspec_entry configspec[] = {
    {"forcesetup", FlagSetting{&forcesetup},
     "; Always show configuration options on startup\n;   0 - No\n;   1 - Yes\n"},
    {"fullscreen", FlagSetting{&staged.fullscreen}, "; Video mode selection\n;   0 - Windowed\n;   1 - Fullscreen\n"},
    {"display", ClampedSetting{&staged.display, 0, kLastDisplay}, "; Video display number\n;   0 - Primary display\n"},
    {"xdim", ClampedSetting{&xdimgame, kMinScreenWidth, kMaxScreenWidth}, "; Video resolution\n"},
    {"ydim", ClampedSetting{&ydimgame, kMinScreenHeight, kMaxScreenHeight}},
    {"bpp", DecimalSetting{&bppgame}, "; Video colour depth\n"},
    {"renderer", DecimalSetting{&staged.renderer}, "; Renderer type\n;   0  - classic\n;   3  - OpenGL Polyrend\n"},
    {"brightness", DecimalSetting{&gamestuff[kStoredBrightness]},
     "; Brightness setting\n;   0 - lowest\n;   8 - highest\n"},
    {"usegammabrightness", FlagSetting{&usegammabrightness},
     "; Brightness setting method\n;   0 - palette\n;   1 - shader gamma\n;   2 - system gamma\n"},
    {"glusetexcache", FlagSetting{&glusetexcache}, "; OpenGL mode options\n"},
    {"maxrefreshfreq", ClampedSetting{&staged.maxrefreshfreq, 0, INT32_MAX},
     "; Maximum fullscreen mode refresh rate (in Hertz, 0 indicates no limit)\n"},
    {"samplerate", DecimalSetting{&staged.samplerate, kHighestRateIndex},
     "; Sound sample frequency\n;   0 - 6 KHz\n;   1 - 8 KHz\n;   2 - 11.025 KHz\n;   3 - 16 KHz\n"
     ";   4 - 22.05 KHz\n;   5 - 32 KHz\n;   6 - 44.1 KHz\n;   7 - 48 KHz\n"},
    {"music", FlagSetting{&staged.music}, "; Music playback\n;   0 - Off\n;   1 - On\n"},
    {"mouse", FlagSetting{&staged.mouse}, "; Enable mouse\n;   0 - No\n;   1 - Yes\n"},
    {"joystick", FlagSetting{&staged.joystick}, "; Enable joystick\n;   0 - No\n;   1 - Yes\n"},

    {"keyforward", key(kActionForward), kKeyboardMapComment},
    {"keybackward", key(kActionBackward)},
    {"keyturnleft", key(kActionTurnLeft)},
    {"keyturnright", key(kActionTurnRight)},
    {"keyrun", key(kActionRun)},
    {"keystrafe", key(kActionStrafe)},
    {"keyfire", key(kActionFire)},
    {"keyuse", key(kActionUse)},
    {"keyjump", key(kActionJump)},
    {"keycrouch", key(kActionCrouch)},
    {"keylookup", key(kActionLookUp)},
    {"keylookdown", key(kActionLookDown)},
    {"keycentre", key(kActionCentre)},
    {"keystrafeleft", key(kActionStrafeLeft)},
    {"keystraferight", key(kActionStrafeRight)},
    {"keymap", key(kActionMap)},
    {"keyzoomin", key(kActionZoomIn)},
    {"keyzoomout", key(kActionZoomOut)},
    {"keychat", key(kActionChat)},
    {"keyrearview", key(kActionRearView)},
    {"keyprepareditem", key(kActionPreparedItem)},
    {"keyhealthmeter", key(kActionHealthMeter)},
    {"keycrosshairs", key(kActionCrosshairs)},
    {"keyelapsedtime", key(kActionElapsedTime)},
    {"keyscore", key(kActionScore)},
    {"keyinventory", key(kActionInventory)},
    {"keyconceal", key(kActionConceal)},
    {"keylooking", key(kActionLooking)},
    {"keyconsole", key(kActionConsole)},

    {"difficulty", ClampedSetting{&moreoptions[kStoredDifficulty], kDifficultyEasiest, kDifficultyBeyondHard},
     "; Difficulty\n"},
    {"soundvolume", ClampedSetting{&moreoptions[kStoredSoundVolume], 0, kMaxVolume}, "; Sound volume\n"},
    {"musicvolume", ClampedSetting{&moreoptions[kStoredMusicVolume], 0, kMaxVolume}, "; Music volume\n"},
    {"mousebutton1", button(kFirstMouseButton),
     "; Mouse Button Actions\n;   4 - Run\n;   5 - Strafe\n;   6 - Fire\n;   7 - Use\n;   8 - Jump\n;   9 - Crouch\n"},
    {"mousebutton2", button(kFirstMouseButton + 1)},
    {"mousesensitivity", ClampedSetting{&moreoptions[kStoredMouseSensitivity], 0, kMaxMouseSensitivity},
     "; Mouse sensitivity\n"},
    {"mouselookmode", FlagSetting{&mouselookmode}, "; Mouse look mode\n;   0 - Momentary\n;   1 - Toggle\n"},
    {"mouselook", FlagSetting{&mouselook}, "; Mouse look enabled (if Toggle mode)\n"},
    {"joystickbutton1", button(kFirstJoystickButton), "; Joystick Button Actions (see Mouse Buttons Actions above)\n"},
    {"joystickbutton2", button(kFirstJoystickButton + 1)},
    {"joystickbutton3", button(kFirstJoystickButton + 2)},
    {"joystickbutton4", button(kFirstJoystickButton + 3)},
    {"headbob", FlagSetting{&moreoptions[kStoredHeadBob]}, "; Head bob\n"},
    {"screensize", DecimalSetting{&gamestuff[kStoredScreenSize]}, "; Screen size\n"},
    {"showreticule", ByteFlagSetting{&toggles[kToggleReticule]}, "; Show reticule\n"},
    {"showtime", ByteFlagSetting{&toggles[kToggleTime]}, "; Show time\n"},
    {"showscore", ByteFlagSetting{&toggles[kToggleScore]}, "; Show score\n"},
    {"showrearview", ByteFlagSetting{&toggles[kToggleRearView]}, "; Show rear view\n"},
    {"showprepareditem", ByteFlagSetting{&toggles[kTogglePreparedItem]}, "; Show prepared item\n"},
    {"showhealth", ByteFlagSetting{&toggles[kToggleHealthMeter]}, "; Show health\n"},
    {"showinventory", ByteFlagSetting{&toggles[kToggleInventory]}, "; Show inventory\n"},
};

void apply_staged_settings() {
    // The row for the renderer sets no lower limit, so this test turns away negative numbers from
    // the file as well as a missing value.
    if (staged.renderer >= 0) setrendermode(staged.renderer);
    setmaxrefreshfreq(staged.maxrefreshfreq);
    // Raising the absent mark of -1 to 0 means that a file without these settings gives a window
    // on the primary display.
    fullscreen = fullscreen_word(std::max(staged.fullscreen, 0), std::max(staged.display, 0));
    // The file holds just the index of the rate, so sixteen bits and stereo are filled in here,
    // whatever the flags were before.
    if (staged.samplerate >= 0) option[kOptionSoundFormat] = sixteen_bit_stereo(staged.samplerate);
    if (staged.music != kAbsent) option[kOptionMusic] = staged.music;
    if (staged.mouse != kAbsent) use_device(kUseMouse, staged.mouse);
    if (staged.joystick != kAbsent) use_device(kUseJoystick, staged.joystick);
}

// The reverse of apply_staged_settings. Every field is given a value, so no absent mark reaches
// the file. A sound format of 70 is stored as 70 >> 4 = 4.
void stage_settings() {
    staged = {
        .fullscreen = fullscreen_flag(fullscreen),
        .display = fullscreen_display(fullscreen),
        .renderer = getrendermode(),
        .maxrefreshfreq = getmaxrefreshfreq(),
        .samplerate = option[kOptionSoundFormat] >> kRateShift,
        .music = option[kOptionMusic],
        .mouse = uses_device(kUseMouse),
        .joystick = uses_device(kUseJoystick),
    };
}

// Deals with the rows of plain DecimalSetting type that were given no limits in the table. It has
// to run before initmoreoptions copies the values into narrower live variables.
void bring_into_range() {
    if (!is_colour_depth(bppgame)) bppgame = kPalettedDepth;
    gamestuff[kStoredBrightness] = std::clamp(gamestuff[kStoredBrightness], 0, kMaxBrightness);
    // A size of 30 becomes 57, while 0 is let through. The upper limit is that of the live
    // variable, which is an int16_t.
    if (int32_t& size = gamestuff[kStoredScreenSize]; size != 0)  // 0 asks for the default
        size = std::clamp(size, kSmallestScreenSize, INT16_MAX);
}

// Pairs each live option with its place in the arrays of the settings file, for copying either way.
void stored_options(auto&& copy) {
    // The stored value comes first and the live one second, and both callers rely on that order.
    // The live types differ, with bool and int16_t among them, so `copy` must accept any type
    // there. A pair added here is both loaded and saved.
    copy(moreoptions[kStoredDifficulty], difficulty);
    copy(moreoptions[kStoredSoundVolume], soundv);
    copy(moreoptions[kStoredMusicVolume], musicv);
    copy(moreoptions[kStoredMouseSensitivity], mousesensitivity);
    copy(moreoptions[kStoredHeadBob], headbobon);
    copy(gamestuff[kStoredScreenSize], screensize);
    copy(gamestuff[kStoredBrightness], brightness);
    copy(gamestuff[kStoredBiasThreshold], biasthreshhold);
}

// A cheat never outlasts its run.
void korloadmoreoptions() {
    toggles[kToggleInvulnerable] = 0;
}

}  // namespace

void use_device(uint8_t device, bool use) {
    // Clearing the bit before setting it makes repeated calls harmless and leaves the other
    // device's bit alone.
    option[kOptionDevices] = (option[kOptionDevices] & ~device) | (use ? device : 0);
}

SoundFormat sound_format() {
    const uint8_t packed = option[kOptionSoundFormat];
    // 70 unpacks to index 4, so 22050 Hz, with sixteen bits and two channels. The high half must
    // be 0 to 7, because it is used as an index without a check.
    return {digihz[packed >> kRateShift], packed & kSixteenBits ? 16 : 8, packed & kStereo ? 2 : 1};
}

void set_sound_format(SoundFormat format) {
    // Searches downwards for the highest rate on offer that does not exceed the one asked for:
    // 44000 gives 32000 Hz, at index 5. A rate below 6000 ends at index 0, since the loop does not
    // go further.
    int rate_index = kHighestRateIndex;
    while (rate_index > 0 && digihz[rate_index] > format.rate) --rate_index;
    // A depth other than 16 is stored as eight bits, and a channel count other than 2 as mono.
    option[kOptionSoundFormat] =
        rate_index << kRateShift | (format.bits == 16 ? kSixteenBits : 0) | (format.channels == 2 ? kStereo : 0);
}

void initmoreoptions() {
    // Call this after loadsetup, which fills the stored arrays but not the live variables.
    stored_options([](int32_t stored, auto& live) { live = stored; });
    // Must follow the copy, which would otherwise put the stored difficulty back.
    if (is_network_game()) difficulty = kDifficultyMedium;
}

void korsavemoreoptions() {
    // The same pairs copied the other way. The table reads these options from the stored arrays,
    // so a change to a live variable reaches the file only after this.
    stored_options([](int32_t& stored, const auto& live) { stored = live; });
}

int loadsetup(const std::string& path) {
    // Without this, values left by an earlier writesetup would pass for ones read from the file.
    staged = {};
    // On failure nothing staged is applied, so the renderer, the display mode, the sound format
    // and the devices stay as they were.
    if (!read_settings_file(path, configspec)) return -1;
    apply_staged_settings();
    bring_into_range();
    // The file may have changed the console key, and the console has to be told which key to
    // watch.
    OSD_CaptureKey(keys[kActionConsole]);
    return 0;
}

int writesetup(const std::string& path) {
    // The staged values are out of date as soon as the live state changes, so they are gathered
    // afresh before each write.
    stage_settings();
    return write_settings_file(path, configspec) ? 0 : -1;
}

void korloadsetup() {
    // The result is ignored on purpose of the flow: when the file cannot be read, the program goes
    // on with its current values.
    loadsetup(kSettingsFile);
    korloadmoreoptions();
}

void korsavesetup() {
    // Live options go to the stored arrays first, then writesetup stages the rest and writes the
    // file. In the other order, a volume changed during play would be saved with its old value.
    korsavemoreoptions();
    writesetup(kSettingsFile);
}
