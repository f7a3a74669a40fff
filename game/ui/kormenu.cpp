// The menus' contents, how they are shown, and what their keys do.
#include "game/ui/kormenu.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/app/korargs.h"
#include "game/app/korgame.h"
#include "game/app/korinput.h"
#include "game/app/korkeys.h"
#include "game/app/koroptions.h"
#include "game/level/korboard.h"
#include "game/media/korsong.h"
#include "game/media/korsound.h"
#include "game/save/korsave.h"
#include "game/ui/kormenudraw.h"
#include "game/ui/kormessage.h"
#include "game/ui/korslots.h"

// An index into kMenus, apart from kMenuHelp and kMenuClosing, which domenu and domenuinput deal
// with before they look anything up.
int32_t activemenu = kMenuNone;
// The selected item, or the slot in the load and save menus. Item 0 is a title, so this starts
// from 1.
int32_t selopt = 1;
// While this is set, going back closes the menus instead of leading to the parent. go_back clears
// it, so it holds for one time only.
bool menudirect = false;

namespace {

constexpr int kLastItem = 5;

// Palettes of the lettering.
constexpr int kTitlePal = 0, kSlotPal = 1, kItemPal = 2, kHeadingPal = 3, kSelectedPal = 4;

// A null text means no item: drawing stops at the first one and the selection steps over it, so a
// menu's items must follow each other without gaps.
struct MenuItem {
    const char* text = nullptr;
    int row = 0;
    int pal = kItemPal;
    int submenu = kMenuNone;  // what Enter opens
    int shade = 0;
};

struct Menu {
    int parent = kMenuNone;                       // where Escape leads
    std::array<MenuItem, kLastItem + 1> items{};  // item 0 is the title
};

// Indexed by menu number. A menu not set here has no items, and its parent is kMenuNone.
constexpr std::array<Menu, kMenuCount> kMenus = [] {
    std::array<Menu, kMenuCount> menus{};
    menus[kMenuMain] = {kMenuNone,
                        {{{"KORVAX MENU", 1, kTitlePal},
                          {"NEW GAME", 3, kItemPal, kMenuDifficulty},
                          {"OPTIONS", 4, kItemPal, kMenuOptions, 2},
                          {"LOAD GAME", 5, kItemPal, kMenuLoad, 4},
                          {"SAVE GAME", 6, kItemPal, kMenuSave, 6},
                          {"  ABORT  ", 7, kItemPal, kMenuAbort, 8}}}};
    // activate_selection stores the item's number as the difficulty, so the order of these items
    // matters.
    menus[kMenuDifficulty] = {kMenuMain, {{{"DIFFICULTY", 1, kTitlePal}, {"EASY", 3}, {"MEDIUM", 4}, {"HARD", 5}}}};
    menus[kMenuOptions] = {kMenuMain,
                           {{{"OPTIONS MENU", 1, kTitlePal},
                             {"MOUSE SENSITIVITY", 4, kItemPal, kMenuMouse},
                             {"SOUND/MUSIC VOLUME", 5, kItemPal, kMenuVolume},
                             {"HEAD BOB ON", 6}}}};
    menus[kMenuAbort] = {kMenuMain, {{{"ABORT MISSION Y/N?", 5, kHeadingPal}}}};
    // The items must stay in the order of kLocationMaps, which is looked up by item number.
    menus[kMenuLocations] = {
        kMenuOptions,
        {{{"SELECT LOCATIONS", 1, kTitlePal}, {"CITY", 3}, {"HOSPITAL", 4}, {"POLICE STATION", 5}, {"WAREHOUSE", 6}}}};
    menus[kMenuLoad] = {kMenuMain, {{{"LOAD GAME MENU", 1, kHeadingPal}}}};
    menus[kMenuSave] = {kMenuMain, {{{"SAVE GAME MENU", 1, kHeadingPal}}}};
    menus[kMenuVolume] = {kMenuOptions,
                          {{{"SOUND/MUSIC VOLUME", 1, kHeadingPal}, {"SOUND VOLUME", 3}, {"MUSIC VOLUME", 6}}}};
    menus[kMenuMouse] = {kMenuOptions, {{{"MOUSE SENSITIVITY", 1, kHeadingPal}}}};
    menus[kMenuScreenSize] = {kMenuOptions, {{{"SCREEN SIZE", 1, kHeadingPal}}}};
    return menus;
}();

// These numbers are positions in the tables above and must change along with them.
constexpr int kHeadBobItem = 3;
constexpr int kFirstSliderItem = 1, kMusicItem = 2;
constexpr int32_t kSoundSliderY = 50, kMusicSliderY = 86, kMouseSliderY = 26;

constexpr const char* kLocationMaps[] = {"city.map", "hospital.map", "police.map", "warehse.map"};

// Each menu opens on the item that was last selected in it.
std::array<int32_t, kMenuCount> lastselopt = [] {
    // Zeros would make each menu open on its title.
    std::array<int32_t, kMenuCount> first_items;
    first_items.fill(1);
    return first_items;
}();

// Zero when none is chosen. activate_selection sets it, and the next domenu in the locations menu
// acts on it.
int32_t loadnewgame = 0;        // the chosen location, from 1
bool slot_names_known = false;  // they are read once each time the menus open

// ---- Drawing

void draw_items() {
    for (int number = 0; number <= kLastItem; ++number) {
        const MenuItem& item = kMenus[activemenu].items[number];
        if (!item.text) break;
        // The table is constant, so the other wording is put in as the item is drawn.
        const bool switched_off = activemenu == kMenuOptions && number == kHeadBobItem && !headbobon;
        mprintf(kMenuCentred, item.row, {number == selopt ? kSelectedPal : item.pal, item.shade},
                switched_off ? "HEAD BOB OFF" : item.text);
    }
}

void draw_slots() {
    // These menus have no items beyond the title, so the selection is compared with slot numbers
    // instead.
    for (int slot = 1; slot <= kSaveSlots; ++slot) draw_slot(slot, slot == selopt ? kSelectedPal : kSlotPal);
}

void start_chosen_location() {
    // Cleared as it is read, so one choice starts one game. Item 1 is the first map, at index 0.
    newgame(kLocationMaps[std::exchange(loadnewgame, 0) - 1]);
    activemenu = kMenuClosing;
}

// ---- Keys

// Takes both, so that neither is left over for the next menu.
bool take_either(Scancode key, Scancode keypad_key) {
    // Taken before the test below, because || would skip the second key if the first were down.
    const bool pressed = take_key(key);
    return take_key(keypad_key) || pressed;
}

void go_to(int menu) {
    // Leaving the topmost menu goes through kMenuClosing, so that domenu can play the sound and
    // tidy up.
    activemenu = menu == kMenuNone ? kMenuClosing : menu;
    selopt = lastselopt[menu];
}

void go_back() {
    play_unpositioned(Sound::MenuLeave);
    // Read and cleared together, so the next menu opened goes back to its parent again.
    if (std::exchange(menudirect, false)) {
        activemenu = kMenuClosing;
    } else if (activemenu != kMenuHelp) {
        go_to(kMenus[activemenu].parent);
    }
}

// Gives up after one step more than a whole round. So a menu without items, such as the list of slots, moves by one.
void move_selection(int step) {
    play_unpositioned(Sound::MenuMove);
    for (int tries = 0; tries <= kLastItem; ++tries) {
        // Counts from 0 for the remainder and then from 1 again. A step up from item 1 gives -1,
        // which wraps to 4 and so to item 5. In a menu of three items, a step down from 3 passes
        // the empty 4 and 5 and stops at 1.
        selopt = floored_modulo(selopt - 1 + step, kLastItem) + 1;
        if (kMenus[activemenu].items[selopt].text) break;
    }
    // Remembered for go_to, which restores it when this menu is opened again.
    lastselopt[activemenu] = selopt;
}

void load_selected_slot() {
    stopallsounds();
    if (!is_network_game()) loadgame(selopt);  // says itself whether it failed, and why
}

void activate_selection() {
    play_unpositioned(Sound::MenuEnter);
    // An item with a submenu does nothing else. This relies on kMenuNone being zero, or the switch
    // would not be reached.
    if (const int submenu = kMenus[activemenu].items[selopt].submenu) return go_to(submenu);
    switch (activemenu) {
        case kMenuDifficulty:
            difficulty = selopt;
            newgame(boardfilename);
            activemenu = kMenuClosing;
            break;
        case kMenuOptions:
            // The menu stays open, and the next draw shows the new wording.
            if (selopt == kHeadBobItem) headbobon = !headbobon;
            break;
        case kMenuLocations:
            // Only notes the choice; domenu starts the game after it has drawn the menu once more.
            if (selopt <= std::ssize(kLocationMaps)) loadnewgame = selopt;
            break;
        case kMenuLoad:
            load_selected_slot();
            // Closes whether or not the game could be loaded.
            activemenu = kMenuClosing;
            break;
        // The menu stays open, and from now on domenuinput hands the keys to type_slot_name until
        // that reports the end.
        case kMenuSave: start_naming_slot(selopt); break;
        default: break;
    }
}

// The second item is the music volume in the mouse menu too, although nothing there shows it.
void move_slider(int step) {
    if (selopt == kMusicItem) {
        // Kept within its range and passed on at once, so the change is heard while the slider
        // moves.
        musicv = std::clamp(musicv + step, 0, kMaxVolume);
        songmastervolume(musicv);
    } else if (selopt == kFirstSliderItem && activemenu == kMenuVolume) {
        soundv = std::clamp(soundv + step, 0, kMaxVolume);
        soundmastervolume(soundv);
    } else if (selopt == kFirstSliderItem) {
        mousesensitivity = std::clamp(mousesensitivity + step, 0, kMaxMouseSensitivity);
    }
    // Played even when the value is already at the end of its range.
    play_unpositioned(Sound::MenuSelect);
}

void handle_slider_keys() {
    if (take_either(kKeyLeft, kKeyPad4)) {
        move_slider(-1);
    } else if (take_either(kKeyRight, kKeyPad6)) {
        move_slider(1);
    }
}

void handle_abort_keys() {
    // These keys are looked at but not taken, so they still count as down afterwards. Y only sets
    // `gameover` and leaves the menu as it is.
    if (keystatus[kKeyY]) {
        gameover = true;
    } else if (keystatus[kKeyN]) {
        activemenu = kMenuClosing;
    }
}

}  // namespace

void initmenu() {
    // Forgetting the slot names makes the next menu read them again.
    gameover = slot_names_known = false;
    activemenu = kMenuNone;
    stop_naming_slot();
}

void domenu() {
    if (activemenu == kMenuHelp) return showhelpscreen();
    // Closing takes one call of its own: it plays the sound, draws nothing and leaves no menu
    // active.
    if (activemenu == kMenuClosing) {
        play_unpositioned(Sound::MenuEnter);
        activemenu = kMenuNone;
        slot_names_known = false;
        return;
    }
    // Marked as known in the same step, so the names are read on the first draw and not on each
    // one.
    if (!std::exchange(slot_names_known, true)) getloadsavenames();

    clear_key_speeds();
    showmenu();
    draw_items();
    if (activemenu == kMenuLoad || activemenu == kMenuSave) {
        draw_slots();
    } else if (activemenu == kMenuVolume) {
        draw_slider(kSoundSliderY, soundv);
        draw_slider(kMusicSliderY, musicv);
    } else if (activemenu == kMenuMouse) {
        draw_slider(kMouseSliderY, mousesensitivity);
    } else if (activemenu == kMenuLocations && loadnewgame != 0) {
        // Comes after the drawing, as it changes `activemenu`, which draw_items uses as its index.
        start_chosen_location();
    }
}

void domenuinput() {
    // Keys wait until domenu has finished closing; a key handled now could open a menu again.
    if (activemenu == kMenuClosing) return;
    // Has to come first: while a name is typed, Escape, Enter and letters such as Q belong to it.
    if (is_naming_slot()) {
        if (type_slot_name()) activemenu = kMenuClosing;
    } else if (take_key(kKeyEscape)) {
        go_back();
    } else if (activemenu == kMenuHelp) {
        return;
    } else if (take_either(kKeyUp, kKeyPad8)) {
        move_selection(-1);
    } else if (take_either(kKeyDown, kKeyPad2)) {
        move_selection(1);
    } else if (activemenu == kMenuAbort) {
        // Tested before Enter, so in this menu only Y, N and Escape decide.
        handle_abort_keys();
    } else if (take_either(kKeyEnter, kKeyPadEnter)) {
        activate_selection();
    } else if (activemenu == kMenuVolume || activemenu == kMenuMouse) {
        handle_slider_keys();
    } else if (take_key(kKeyQ)) {
        // Reached only when no branch above applies, so Q does not end the game from the help,
        // abort, volume or mouse screens.
        gameover = true;
    }
}
