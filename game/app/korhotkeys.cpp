// The keys that act at once, outside the tics: quitting, cheats, display switches and opening menus.
#include <optional>

#include "game/app/korgame.h"
#include "game/app/korinput.h"
#include "game/app/korkeys.h"
#include "game/app/koroptions.h"
#include "game/level/kormission.h"
#include "game/media/korsound.h"
#include "game/player/korgun.h"
#include "game/ui/kormenu.h"

namespace {

constexpr int kCheatHealth = 200;

// Ties a bindable action to the display switch it flips. A sound left out means that the change in
// that direction is silent.
struct DisplayKey {
    Action action;
    Toggle toggle;
    std::optional<int> sound_on = std::nullopt, sound_off = std::nullopt;
};

constexpr DisplayKey kDisplayKeys[] = {
    {kActionCrosshairs, kToggleReticule},
    {kActionElapsedTime, kToggleTime},
    {kActionScore, kToggleScore},
    {kActionRearView, kToggleRearView, Sound::RearView, Sound::RearView},
    {kActionPreparedItem, kTogglePreparedItem, Sound::PreparedItemPanelOn, Sound::PreparedItemPanelOff},
    {kActionHealthMeter, kToggleHealthMeter, Sound::HealthMeter, Sound::HealthMeter},
    {kActionInventory, kToggleInventory},
};

// These keys are fixed scancodes, unlike the display keys, which go through the player's bindings.
struct MenuKey {
    Scancode key;
    int menu;
    bool single_player_only = false;
    bool selects_first_item = false;
};

constexpr MenuKey kMenuKeys[] = {
    {.key = kKeyF1, .menu = kMenuHelp},
    {.key = kKeyF2, .menu = kMenuSave, .single_player_only = true},
    {.key = kKeyF3, .menu = kMenuLoad, .single_player_only = true},
    {.key = kKeyF4, .menu = kMenuAbort},
    {.key = kKeyF6, .menu = kMenuMouse, .selects_first_item = true},
    {.key = kKeyF8, .menu = kMenuVolume, .selects_first_item = true},
};

void flip(Toggle toggle) {
    toggles[toggle] = !toggles[toggle];
}

void give_everything(int player) {
    for (int gun = 0; gun < Gun::Count; ++gun) {
        // Ownership is one bit per gun in a single word, so the bits are added and guns already
        // held are kept.
        weapons[player] |= gun_bit(gun);
        ammunition(gun, player) = kFullAmmunition;
    }
    invredcards[player] = invbluecards[player] = invaccutrak[player] = 1;
}

void handle_cheat_keys() {
    if (take_key(kKeyG)) flip(kToggleInvulnerable);
    if (take_key(kKeyH)) changehealth(screenpeek, kCheatHealth);
    if (take_key(kKeyJ)) symbols.fill(1);
    if (take_key(kKeyW)) give_everything(screenpeek);
    // Cleared on every call while the cheat keys are held, whether or not a cheat was used.
    keystatus[kKeyNumLock] = 0;
}

void handle_display_keys() {
    for (const DisplayKey& row : kDisplayKeys) {
        if (!take_key(keys[row.action])) continue;
        flip(row.toggle);
        // The switch has been flipped by now, so this tests the new state: turning the prepared
        // item panel on plays its "on" sound.
        if (const auto sound = toggles[row.toggle] ? row.sound_on : row.sound_off) play_unpositioned(*sound);
    }
}

void handle_menu_keys() {
    for (const MenuKey& row : kMenuKeys) {
        // The first row whose key is down wins and ends the search, so two keys held together open
        // one menu. In a network game F2 and F3 are passed over, and a later key can still count.
        if (!keystatus[row.key] || (row.single_player_only && is_network_game())) continue;
        activemenu = row.menu;
        menudirect = true;
        if (row.selects_first_item) selopt = 1;
        return;
    }
}

void handle_escape() {
    // Since korprivatekeys returns early when a menu is open, one can be active here only if
    // handle_menu_keys has set it in the same call. Escape then cancels it.
    if (activemenu != kMenuNone) {  // a menu key was down in the same sample
        activemenu = kMenuNone;
    } else {
        activemenu = kMenuMain;
        play_unpositioned(Sound::MenuSelect);
    }
}

}  // namespace

// The order matters: quitting comes before the cheats, and Escape after the menu keys, so that it
// can undo them. With a menu open, none of these keys act here.
void korprivatekeys() {
    if (activemenu != kMenuNone) return;
    // Alt is tested first, so Q by itself isn't taken and stays available to others.
    if (keystatus[kKeyLeftAlt] && take_key(kKeyQ)) {
        // With Alt cleared the cheat test below fails, so quitting can't also set off a cheat in
        // the same call.
        keystatus[kKeyLeftAlt] = 0;
        gameover = true;
    }
    if (keystatus[kKeyLeftAlt] && keystatus[kKeyLeftShift] && !is_network_game()) handle_cheat_keys();
    handle_display_keys();
    handle_menu_keys();
    if (take_key(kKeyF7)) flip(kToggleSpare);
    if (take_key(kKeyEscape)) handle_escape();
}
