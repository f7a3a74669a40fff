/*
 * Keeps the editor's settings in globals and moves them between those globals and a text file. One
 * table pairs each name in the file with a typed target, and loading and saving both go through
 * it, so a setting added there is read and written alike. Values that the engine keeps, or that
 * are held in another form, pass through a local staging struct: loading fills it from the file
 * and then hands the values over, saving fills it from the engine first.
 */
#include "editor/app/settings.h"

#include <algorithm>
#include <vector>

#include "common/settings_table.h"
#include "common/video/saved_video_mode.h"
#include "engine/art/brightness.h"
#include "engine/console/console.h"
#include "engine/frame/video.h"
#include "engine/polygon/settings.h"

int32_t forcesetup = 1;
int32_t xdim2d = kDefaultVideoWidth, ydim2d = kDefaultVideoHeight;
int32_t xdimgame = kDefaultVideoWidth, ydimgame = kDefaultVideoHeight, bppgame = kPalettedDepth;
int16_t brightness = 0;
// 1 << 16 is 1.0 in 16.16, so by default the pointer moves one pixel for one pixel of mouse
// motion.
int32_t msens = 1 << 16;

// The order matters: key_setting() indexes this with the numeric value of a Binding, so a key
// inserted or moved here shifts the defaults of the bindings after it unless the enum changes in
// step.
KeyBindings keys = {
    kKeyUp,          kKeyDown,    kKeyLeft,     kKeyRight, kKeyLeftShift, kKeyRightControl,  //
    kKeyLeftControl, kKeySpace,   kKeyA,        kKeyZ,     kKeyPageDown,  kKeyPageUp,        //
    kKeyComma,       kKeyPeriod,  kKeyPadEnter, kKeyEnter, kKeyEquals,    kKeyMinus,         //
    kKeyTab,         kKeyNumLock,
};

namespace {

// The values that the file holds in another form than the editor does. -1 stands for "not given".
struct StagedSettings {
    int32_t fullscreen = -1;
    int32_t display = -1;
    int32_t renderer = -1;
    int32_t brightness = -1;
    // Unlike the others this has no "not given" state: a file without the line leaves 0, which
    // loadsetup() passes on as "no limit".
    int32_t maxrefreshfreq = 0;
};

// Points into the global `keys`, so reading the file changes the binding in place and nothing has
// to be copied back.
ScancodeSetting key_setting(Binding binding) {
    return {&keys[static_cast<size_t>(binding)]};
}

// Within the sizes that a screen can have. The pointer is scaled by the 3D screen's size when the mode changes, so
// that size must never be 0.
ClampedSetting width_setting(int32_t& width) {
    return {&width, kMinScreenWidth, kMaxScreenWidth};
}
ClampedSetting height_setting(int32_t& height) {
    return {&height, kMinScreenHeight, kMaxScreenHeight};
}

// The entries hold pointers into the caller's `staged`, so the table must not outlive that struct;
// both callers build it anew for a single read or write.
std::vector<configspec_entry> configspec(StagedSettings& staged) {
    return {
        {"forcesetup", FlagSetting{&forcesetup},
         "; Always show configuration options on startup\n;   0 - No\n;   1 - Yes\n"},
        {"fullscreen", FlagSetting{&staged.fullscreen},
         "; Video mode selection\n;   0 - Windowed\n;   1 - Fullscreen\n"},
        {"display", ClampedSetting{&staged.display, 0, kLastDisplay},
         "; Video display number\n;   0 - Primary display\n"},
        {"xdim2d", width_setting(xdim2d), "; Video resolution\n"},
        {"ydim2d", height_setting(ydim2d)},
        {"xdim3d", width_setting(xdimgame)},
        {"ydim3d", height_setting(ydimgame)},
        {"bpp", DecimalSetting{&bppgame}, "; 3D-mode colour depth\n"},
        {"renderer", DecimalSetting{&staged.renderer},
         "; 3D-mode renderer type\n;   0  - classic\n;   2  - software Polyrend\n;   3  - OpenGL Polyrend\n"},
        {"brightness", DecimalSetting{&staged.brightness},
         "; 3D mode brightness setting\n;   0  - lowest\n;   15 - highest\n"},
        {"usegammabrightness", FlagSetting{&usegammabrightness},
         "; Brightness setting method\n;   0 - palette\n;   1 - shader gamma\n;   2 - system gamma\n"},
        {"glusetexcache", FlagSetting{&glusetexcache}, "; OpenGL mode options\n"},
        {"maxrefreshfreq", ClampedSetting{&staged.maxrefreshfreq, 0, INT32_MAX},
         "; Maximum fullscreen mode refresh rate (in Hertz, 0 indicates no limit)\n"},
        {"mousesensitivity", FixedPointSetting{&msens}, "; Mouse sensitivity\n"},
        {"keyforward", key_setting(Binding::Forward), kKeyboardMapComment},
        {"keybackward", key_setting(Binding::Backward)},
        {"keyturnleft", key_setting(Binding::TurnLeft)},
        {"keyturnright", key_setting(Binding::TurnRight)},
        {"keyrun", key_setting(Binding::Run)},
        {"keystrafe", key_setting(Binding::Strafe)},
        {"keyfire", key_setting(Binding::Fire)},
        {"keyuse", key_setting(Binding::Use)},
        {"keystandhigh", key_setting(Binding::StandHigh)},
        {"keystandlow", key_setting(Binding::StandLow)},
        {"keylookup", key_setting(Binding::LookUp)},
        {"keylookdown", key_setting(Binding::LookDown)},
        {"keystrafeleft", key_setting(Binding::StrafeLeft)},
        {"keystraferight", key_setting(Binding::StrafeRight)},
        {"key2dmode", key_setting(Binding::SwitchMode)},
        {"keyviewcycle", key_setting(Binding::ViewCycle)},
        {"key2dzoomin", key_setting(Binding::ZoomIn)},
        {"key2dzoomout", key_setting(Binding::ZoomOut)},
        {"keychat", key_setting(Binding::Chat)},
        {"keyconsole", key_setting(Binding::Console)},
    };
}

}  // namespace

int loadsetup(const std::string& path) {
    StagedSettings staged;
    if (!read_settings_file(path, configspec(staged))) return -1;

    // The table takes any decimal for bpp, so an unknown depth is caught here and falls back to
    // the paletted one.
    if (!is_colour_depth(bppgame)) bppgame = kPalettedDepth;
    // A negative value means that the file named no renderer, and the engine's current one then
    // stays.
    if (staged.renderer >= 0) setrendermode(staged.renderer);
    setmaxrefreshfreq(staged.maxrefreshfreq);
    // Capped before the narrowing to 16 bits: 65537 would otherwise become 1 and pass for a valid
    // level.
    if (staged.brightness >= 0) brightness = static_cast<int16_t>(std::min(staged.brightness, kMaxBrightness));
    // max() turns an absent -1 into 0, so a file with neither line gives a window on the primary
    // display.
    fullscreen = fullscreen_word(std::max(staged.fullscreen, 0), std::max(staged.display, 0));
    OSD_CaptureKey(*key_setting(Binding::Console).target);
    return 0;
}

int writesetup(const std::string& path) {
    // The engine's fullscreen word is split here into the flag and the display that loadsetup()
    // joins again.
    StagedSettings staged{
        .fullscreen = fullscreen_flag(fullscreen),
        .display = fullscreen_display(fullscreen),
        .renderer = getrendermode(),
        .brightness = brightness,
        .maxrefreshfreq = getmaxrefreshfreq(),
    };
    return write_settings_file(path, configspec(staged)) ? 0 : -1;
}
