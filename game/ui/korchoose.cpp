// The mission menu, the practice menu and the closing screen.
#include "game/ui/korchoose.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <utility>

#include "engine/frame/drawing.h"
#include "engine/frame/video.h"
#include "engine/platform/timer.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/korinput.h"
#include "game/app/korkeys.h"
#include "game/level/korboard.h"
#include "game/level/kormission.h"
#include "game/level/tiles.h"
#include "game/media/korfilm.h"
#include "game/media/korsong.h"
#include "game/media/korsound.h"
#include "game/player/korgun.h"
#include "game/ui/korflash.h"
#include "game/ui/kormenu.h"
#include "game/ui/kormenudraw.h"
#include "game/ui/korscreen.h"

namespace {

// ---- What the menus share

constexpr const char* kMissionVideo = "smkmm.smk";
constexpr const char* kPracticeVideo = "smkgm.smk";

// A video's first frame is the bare menu, and the others are changes to it.
constexpr int kBareFrame = 1;

// Each entry of a menu has four frames in a row: the first is shown when the mark leaves it, the third when the mark
// arrives.
constexpr int kFramesPerEntry = 4;
constexpr int kMarkedFrame = 2;  // after the entry's first

void mark_entry(int first_frame, int previous, int chosen) {
    smkmenuframe(first_frame + kFramesPerEntry * previous);
    smkmenuframe(first_frame + kFramesPerEntry * chosen + kMarkedFrame);
}

using Keys = std::initializer_list<Scancode>;

constexpr int32_t kNoTimeLimit = std::numeric_limits<int32_t>::max();

// Shows the menu until one of the keys is down, and takes that key. kKeyNone when the time is up or the window closes.
Scancode wait_for(Keys wanted, int32_t ticks = kNoTimeLimit) {
    const int32_t start = totalclock;
    while (!quitevent && totalclock - start < ticks) {
        smkshowmenu();
        handleevents();
        for (Scancode key : wanted)
            if (take_key(key)) return key;
    }
    return kKeyNone;
}

// Puts a frame over the menu for as long as that wait lasts.
Scancode show_notice(int frame, int sound, Keys answers, int32_t ticks = kNoTimeLimit) {
    play_unpositioned(sound);
    smkmenuframe(frame);
    const Scancode answer = wait_for(answers, ticks);
    smkmenuframe(kBareFrame);
    return answer;
}

void open_menu(const char* video) {
    menusong(false);
    smkopenmenu(video);
    smkmenuframe(kBareFrame);
    initmenu();
}

void quieten() {
    musicfade();
    stopallsounds();
    finishpaletteshifts();
}

// Films and menus leave their own palette behind. The screen goes black first, or it would show in the wrong colours.
void restore_game_palette() {
    clearallviews(0);
    nextpage();
    korfirstpass();
}

void start_play_on(const char* map) {
    clear_mission_outcome();
    restore_game_palette();
    newgame(map);
    dofadein = kFadeInRequest;
    initpaletteshifts();
}

// ---- The mission menu

constexpr int kFirstMissionFrame = 3;
constexpr int kFirstSymbolFrame = 35;  // and every second frame after it, a symbol held
constexpr int kMissionQuitFrame = 51;
constexpr int kNoSymbolFrame = 53;
constexpr int kMissionHelpFrame = 55;

constexpr int32_t kTicksUntilHelp = 1025;
constexpr int32_t kHelpTicks = 2049;
constexpr int32_t kNoSymbolTicks = 128;

void mark_mission(int previous, int chosen) {
    mark_entry(kFirstMissionFrame, previous, chosen);
    for (int symbol = 0; symbol < kSymbolCount; ++symbol)
        if (holds_symbol(symbol)) smkmenuframe(kFirstSymbolFrame + 2 * symbol);
}

int symbols_held() {
    return kSymbolCount - static_cast<int>(std::ranges::count(symbols, 0));
}

// Passes over the missions that have been won. There must be one left.
void step_mission(int step) {
    do {
        mission += step;
        if (mission < 0) mission = kSymbolCount - 1;
        if (mission >= kSymbolCount) mission = 0;
    } while (holds_symbol(mission));
}

// The lords stand in a row with the matrix above them; `mission_below` is where Down leads back to.
void move_mission_choice(Scancode arrow, int& mission_below) {
    if (symbols_held() == kSymbolCount) return;
    if (arrow == kKeyUp && symbols_held() == 0) {
        show_notice(kNoSymbolFrame, Sound::MenuMove, {}, kNoSymbolTicks);
        return;
    }
    if (arrow == kKeyDown && mission != kMatrixMission) return;

    play_unpositioned(Sound::MenuSelect);
    if (arrow == kKeyUp) {
        if (mission != kMatrixMission) mission_below = std::exchange(mission, kMatrixMission);
    } else if (arrow == kKeyDown) {
        mission = mission_below;
    } else {
        step_mission(arrow == kKeyLeft ? -1 : 1);
    }
}

// Leaves the choice in `mission`. False when the player would rather quit.
bool run_mission_menu() {
    mission = symbols_held() == kSymbolCount ? kMatrixMission : 0;
    int previous = 0, mission_below = 0;
    for (;;) {
        mark_mission(std::exchange(previous, mission), mission);
        const Scancode key = wait_for(
            {kKeyEscape, kKeyEnter, kKeySpace, kKeyL, kKeyH, kKeyLeft, kKeyRight, kKeyUp, kKeyDown}, kTicksUntilHelp);
        if (quitevent) return false;

        switch (key) {
            case kKeyEscape:
                if (show_notice(kMissionQuitFrame, Sound::Pickup, {kKeyY, kKeyN, kKeyEscape}) == kKeyY) return false;
                break;
            case kKeyH:
            case kKeyNone:
                show_notice(kMissionHelpFrame, Sound::Pickup, {kKeyEscape, kKeyEnter, kKeySpace}, kHelpTicks);
                break;
            case kKeyL:
                mission = kLoadingMission;
                activemenu = kMenuLoad;
                return true;
            case kKeyEnter:
            case kKeySpace:
                if (!holds_symbol(mission)) return true;
                play_unpositioned(Sound::MenuLeave);
                break;
            default: move_mission_choice(key, mission_below);
        }
    }
}

bool choose_from_mission_menu() {
    open_menu(kMissionVideo);
    const bool chosen = run_mission_menu();
    smkclosemenu();
    finishpaletteshifts();
    if (chosen) {
        musicfade();
        briefing();
    }
    return chosen;
}

// The final map is played once: whatever its outcome, the game is then over.
bool enter_finale() {
    if (allsymsdeposited == Finale::Reached) {
        // As with the opening films, skipping one skips the rest; one that cannot be played does not.
        if (killedsonny && smkplayseq("finaldb") != kFilmSkipped) smkplayseq("credits");
        return false;
    }
    if (allsymsdeposited == Finale::JustEarned) smkplayseq("finalb");
    allsymsdeposited = Finale::Reached;
    mission = kFinalMission;
    return true;
}

void start_chosen_mission() {
    start_play_on(mission_start_map());
    if (mission == kMatrixMission) {
        locselectedgun = Gun::Glove;
        keystatus[keys[kActionFire]] = 1;  // raises it
        hours = minutes = seconds = 0;
    } else {
        menusong(true);
    }
}

// ---- The practice menu

constexpr int kPracticeColumns = 3;
constexpr const char* kPracticeMaps[] = {
    "level1.map", "level2.map", "city1.map",  //
    "beach1.map", nullptr,      "park1.map",  //
    "mid1.map",   "mid2.map",   "mid3.map",
};

constexpr int kFirstPracticeFrame = 5;
constexpr int kPracticeQuitFrame = 77;
constexpr int kPracticeHelpFrame = 79;
constexpr int kClosingFrame = 81;

// The practice menu and the closing screen, which is a frame of its video, wake for the same keys.
Scancode wait_for_practice_key() {
    return wait_for({kKeyEscape, kKeyEnter, kKeySpace, kKeyL, kKeyS, kKeyH, kKeyLeft, kKeyRight, kKeyUp, kKeyDown});
}

int practice_step(Scancode key) {
    if (key == kKeyLeft) return -1;
    if (key == kKeyRight) return 1;
    if (key == kKeyUp) return -kPracticeColumns;
    return key == kKeyDown ? kPracticeColumns : 0;
}

// The chosen map, or null when the player would rather quit.
const char* run_practice_menu() {
    int entry = 0, previous = 0;
    while (!quitevent) {
        mark_entry(kFirstPracticeFrame, std::exchange(previous, entry), entry);
        const Scancode key = wait_for_practice_key();
        if (const int step = practice_step(key)) {
            play_unpositioned(Sound::MenuSelect);
            entry = floored_modulo(entry + step, std::size(kPracticeMaps));
        } else if (key == kKeyEscape) {
            if (show_notice(kPracticeQuitFrame, Sound::Pickup, {kKeyY, kKeyN}) == kKeyY) break;
        } else if (key == kKeyH) {
            show_notice(kPracticeHelpFrame, Sound::Pickup, {kKeyEnter, kKeySpace});
        } else if ((key == kKeyEnter || key == kKeySpace || key == kKeyL) && kPracticeMaps[entry]) {
            return kPracticeMaps[entry];
        }
    }
    return nullptr;
}

}  // namespace

bool choosemission() {
    flushperms();
    set_full_screen_view();
    if (generalplay) return choosemap();
    if (singlemapmode) {
        if (gameover) return false;
        restore_game_palette();
        newgame(boardfilename);
        return true;
    }

    quieten();
    if (std::exchange(debrief, false)) debriefing();
    const bool plays_on = allsymsdeposited == Finale::NotYet ? choose_from_mission_menu() : enter_finale();
    if (plays_on) start_chosen_mission();
    return plays_on;
}

bool choosemap() {
    quieten();
    open_menu(kPracticeVideo);
    const char* map = run_practice_menu();
    smkclosemenu();
    if (!map) return false;

    start_play_on(map);
    musicfade();
    start_practice_song();
    return true;
}

void copyrightscreen() {
    clearallviews(0);
    smkopenmenu(kPracticeVideo);
    smkmenuframe(kClosingFrame);
    fadein();
    wait_for_practice_key();
    smkclosemenu();
}

void korendscreen() {
    restore_game_palette();
    for (int picture : {Tile::Title, Tile::Help}) {
        bflushkeys();
        while (!quitevent && bgetkey() <= 0) {
            draw_full_screen_picture(picture);
            nextpage();
            handleevents();
        }
    }
}

void kornetmenu() {
    boardfilename = "NET1.MAP";
    initpaletteshifts();
    prepareboard(boardfilename);
    clearkeys();
}
