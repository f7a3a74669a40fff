// The keys that act at once: the display switches and the sounds that tell which way a panel went.
#include <gtest/gtest.h>

#include "game/app/korinput.h"
#include "game/app/korkeys.h"
#include "game/app/koroptions.h"
#include "game/media/korsound.h"
#include "game/ui/kormenu.h"
#include "tests/game/arena.h"

namespace {

// Each press flips its switch and, for the three panels, sounds the sample of the state that it leaves the switch in,
// once and unpositioned; the other switches are silent. Two presses put it back as it was.
TEST(DisplayKeys, SoundWhetherThePanelWasTurnedOnOrOff) {
    constexpr int kSilent = -1;
    const struct {
        Action action;
        Toggle toggle;
        int sound_on, sound_off;  // the samples of the bank
    } cases[] = {
        {kActionPreparedItem, kTogglePreparedItem, 49, 48},  // the panels
        {kActionRearView, kToggleRearView, 51, 51},
        {kActionHealthMeter, kToggleHealthMeter, 50, 50},
        {kActionCrosshairs, kToggleReticule, kSilent, kSilent},  // the rest
        {kActionElapsedTime, kToggleTime, kSilent, kSilent},
        {kActionScore, kToggleScore, kSilent, kSilent},
        {kActionInventory, kToggleInventory, kSilent, kSilent},
    };
    Arena arena;
    reset_keys();
    activemenu = kMenuNone;  // a menu would suspend these keys
    for (const auto& [action, toggle, sound_on, sound_off] : cases) {
        for (int press = 0; press < 2; ++press) {
            const uint8_t before = toggles[toggle];
            arena.plays.clear();
            keystatus[keys[action]] = 1;
            korprivatekeys();
            EXPECT_NE(toggles[toggle], before) << action;
            const int sound = toggles[toggle] ? sound_on : sound_off;
            const std::vector<Arena::SoundPlay> once_unpositioned = {{sound, 0, 0, 0, kSoundUnpositioned}};
            EXPECT_EQ(arena.plays, sound == kSilent ? std::vector<Arena::SoundPlay>{} : once_unpositioned)
                << action << " " << press;
        }
    }
}

}  // namespace
