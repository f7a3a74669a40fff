// The hooks that act: start and end, maps, and keys. Those that only describe the map are in descriptions.cpp.
#include "editor/extensions/hooks.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "common/data_folders.h"
#include "common/map_appendix.h"
#include "editor/app/board.h"
#include "editor/app/clipboard.h"
#include "editor/app/object_edits.h"
#include "editor/app/settings.h"
#include "editor/extensions/record_check.h"
#include "editor/extensions/record_commands.h"
#include "editor/extensions/record_panels.h"
#include "editor/overhead/status_bar.h"
#include "editor/view/eye_height.h"
#include "editor/view/view_mode.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/frame/drawing.h"
#include "engine/frame/engine.h"
#include "engine/platform/desktop.h"
#include "engine/platform/program.h"
#include "engine/platform/timer.h"
#include "engine/resource/group_file.h"
#include "engine/scene/pick.h"
#include "engine/scene/sky.h"
#include "engine/scene/view.h"

void (*ExtDeleteSprite)(int spritenum) = nullptr;

namespace {

// Said at once, on standard output and in the start window, but found before the log is open, whose opening empties
// the file: it waits to be written there.
std::optional<std::string> user_folder_problem;
std::optional<std::string> engine_failure;  // said before the log was open

constexpr const char* kSettingsFile = "wrenk.cfg";

bool in_3d_mode() {
    return qsetmode == kVideoState3d;
}

// ---- Start-up

void make_shifted_palette() {
    constexpr int kShiftedPalette = 16, kShift = 32;
    std::array<uint8_t, kPaletteColours> remap{};
    for (int colour = 0; colour < kPaletteColours; ++colour) remap[colour] = static_cast<uint8_t>(colour + kShift);
    makepalookup(kShiftedPalette, remap, 0, 0, 0, true);
}

// The player's height and a sky of four tiles.
void look_like_the_game() {
    yomsplayerheight = 34;
    zmode = HeightMode::Walking;
    defaultspritecstat = 0;
    parallaxtype = kSkyCurved;
    parallaxyoffs = 112;
    pskybits = 2;
    for (int16_t section = 0; section < 1 << pskybits; ++section) pskyoff[section] = section;
}

void DeleteSprite(int spritenum) {
    if (sprite[spritenum].extra != kNoExtension) RQ_DeleteExt(spritenum);
}

// ---- The 3D mode

void show_frame_rate() {
    constexpr int kColour = 31;
    constexpr uint32_t kFramesMeasured = 16;
    static std::array<uint32_t, kFramesMeasured> frameval{};  // when each of the last frames was drawn
    static uint32_t framecnt = 0;                             // frames so far
    static uint32_t averagefps = 0;                           // frames a second, smoothed

    const uint32_t now = getticks();
    const uint32_t milliseconds = now - std::exchange(frameval[framecnt++ % kFramesMeasured], now);
    if (milliseconds != 0) averagefps = (3 * averagefps + 1000 * kFramesMeasured / milliseconds) / 4;
    printext256(0, 0, kColour, kNoBackground, std::to_string(averagefps), kFontSmall);
}

// ---- The 2D mode

// Only the core knows which sprite is highlighted. A key that needs it leaves a request here and presses F6 or F8;
// the request waits until one of the two sprite hooks is called.
bool editvelocity = false;  // F8 is to ask for the sprite's velocities
bool docleanup = false;     // F8 is to check the links to the records
bool copyext = false;       // F6 is to give the sprite the remembered record
bool recordext = false;     // F6 is to remember the sprite's record

void request(bool& flag, Scancode carrier) {
    flag = true;
    keystatus[carrier] = 1;
}

constexpr struct {
    Scancode key;
    void (*act)();
} kGameKeys[] = {
    {kKeySemicolon, RQ_ClearAllExts},
    {kKeyLeftBracket, RQ_ClearAllSprites},
    {kKeyV, [] { request(editvelocity, kKeyF8); }},
    {kKeyApostrophe, [] { request(docleanup, kKeyF8); }},
    {kKeyRightBracket, RQ_MatchCstats},
    {kKeyX, [] { request(copyext, kKeyF6); }},
    {kKeyR, [] { request(recordext, kKeyF6); }},
    {kKeyM, RQ_SpriteXTManual},
};

}  // namespace

std::optional<std::string> take_user_folder_problem() {
    return std::exchange(user_folder_problem, std::nullopt);
}

std::optional<std::string> take_engine_failure() {
    return std::exchange(engine_failure, std::nullopt);
}

int ExtInit() {
    wrenkputs("Korvax WRENK V1.2\n\n");
    add_installed_data_folders();
    user_folder_problem = enter_user_folder();
    if (user_folder_problem) wrenkprintf("%s\n", user_folder_problem->c_str());
    initgroupfile("stuff.dat", ForeignFile::Refused);  // may be missing: the data can be loose files too

    bpp = kPalettedDepth;
    const bool has_settings = loadsetup(kSettingsFile) == 0;
    if (!has_settings) wrenkputs("Configuration file not found, using defaults.\n");
    wrenkkeys = keys;

    if (initengine() != 0) {
        // A group file that was there but could not be read is named first in the box: what it held is likely what
        // was missing. Standard output has had it when it was refused.
        const std::string failure = format_text("There was a problem initialising the Wrenk engine: %s", engineerrstr);
        // Where no box can be shown the platform prints the text itself.
        if (wm_msgbox_after("Wrenk Engine Initialisation Error", refused_group_files(), failure) != kBoxNotShown)
            std::printf("%s\n", failure.c_str());
        engine_failure = failure;
        return kEngineFailed;
    }
    make_shifted_palette();
    look_like_the_game();
    ExtDeleteSprite = DeleteSprite;
    return has_settings ? 0 : kNoSettingsFile;
}

void ExtUnInit() {
    uninitgroupfile();
    writesetup(kSettingsFile);
}

void ExtLoadMap(const std::string& path) {
    RQ_LoadSpriteExts(path, map_search_mode());
    wm_setwindowtitle(path.c_str());
}

Bytes ExtSaveMap(const std::string& path, size_t map_size) {
    return RQ_SaveSpriteExts(path, map_size);
}

void ExtNewMap() {
    spriteXT.fill({});
}

void ExtCheckKeys() {
    if (in_3d_mode()) {
        // A paste must never copy `extra`, which would make two sprites share a record.
        if (somethingintab == kPickSprite) somethingintab = kClipboardLookOnly;
        show_frame_rate();
        editinput();
        return;
    }
    for (const auto& entry : kGameKeys)
        if (take_key(entry.key)) entry.act();
}

void ExtShowSpriteData(int spritenum) {
    if (in_3d_mode()) return;
    if (std::exchange(copyext, false)) {
        RQ_CopyExt(spritenum);
    } else if (std::exchange(recordext, false)) {
        RQ_RecordExt(spritenum);
    } else {
        RQ_ShowSpriteExts(spritenum);
    }
}

void ExtEditSectorData(int sectnum) {
    if (in_3d_mode()) return;
    printmessage16("");
    ExtShowSectorData(sectnum);
}

void ExtEditWallData(int wallnum) {
    if (in_3d_mode()) return;
    printmessage16("");
    ExtShowWallData(wallnum);
}

void ExtEditSpriteData(int spritenum) {
    if (in_3d_mode()) return;
    if (std::exchange(editvelocity, false)) {
        RQ_ChangeVelocity(spritenum);
    } else if (std::exchange(docleanup, false)) {
        RQ_CleanupExtensions();
    } else {
        printmessage16(format_text("Current Sprite %d", spritenum));
        RQ_EditSpriteExts(spritenum);
    }
    take_key(kKeyF8);
}

void faketimerhandler() {
    sampletimer();
}
