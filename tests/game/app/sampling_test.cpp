// Sampling the keys, the joystick and the binding commands into a tic's input, with no game running.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/console/commands.h"
#include "engine/console/console.h"
#include "engine/platform/input.h"
#include "game/app/korinput.h"
#include "game/app/korkeys.h"
#include "game/app/koroptions.h"
#include "game/app/kortic.h"
#include "game/player/korgun.h"
#include "game/ui/kormenu.h"
#include "tests/support/captured_log.h"

namespace {

using testing::ElementsAre;

constexpr uint16_t kPistolChosen = Gun::Pistol << kInputGunShift;  // in every sample's bits

// Sampling needs no running game. Each test starts from the default keys, no key held and the pistol chosen, as a
// new map does, and puts back the devices, bindings and switches that it changed.
class Sampling : public testing::Test {
protected:
    // The copies in the three const members below are taken before this body runs, so they hold
    // the values from before initmoreoptions changes them.
    Sampling() {
        reset_keys();
        initmoreoptions();
        clear_key_speeds();
        clear_input_records();
        keystatus.fill(0);
        locselectedgun = locselectedgun2 = Gun::Pistol;
    }

    // Bindings go back to the defaults rather than to a copy, since the constructor also starts
    // from them.
    ~Sampling() override {
        option = options_before;
        moreoptions = more_options_before;
        toggles = toggles_before;
        reset_keys();
        joyaxis = {};
        joyb = joynumaxes = 0;
        keystatus.fill(0);
    }

    const decltype(option) options_before = option;
    const decltype(moreoptions) more_options_before = moreoptions;
    const Toggles toggles_before = toggles;

    // Starts from rest, so no speed carries over from an earlier call. Twenty samples are ample:
    // the forward key reaches its top speed of 119 in seven. The record is returned by value,
    // while loc and the held keys stay as they are, so a test may go on to look at loc.
    static SyncRecord settle_with(std::initializer_list<Scancode> held) {
        clear_key_speeds();
        keystatus.fill(0);
        for (Scancode key : held) keystatus[key] = 1;
        for (int sample = 0; sample < 20; ++sample) getinput();
        return loc;
    }
};

TEST_F(Sampling, AHeldKeyRampsUpAndAReleasedOneFades) {
    std::vector<int> speeds;
    for (int sample = 0; sample < 10; ++sample) {
        // Held for samples 0 to 7, then up for two. Six steps of 18 make 108, the seventh stops at
        // 119 instead of 126, and the fade gives 115 and 109.
        keystatus[kKeyUp] = sample < 8;
        getinput();
        speeds.push_back(loc.vel);
    }
    EXPECT_THAT(speeds, ElementsAre(18, 36, 54, 72, 90, 108, 119, 119, 115, 109));
}

TEST_F(Sampling, KeysSettleAtTheirSpeeds) {
    // The two directions are not mirror images: the negative end lies one further from zero, -120
    // against 119 and -92 against 91.
    EXPECT_EQ(settle_with({kKeyDown}).vel, -120);
    EXPECT_EQ(settle_with({kKeyRight}).angvel, 91);
    EXPECT_EQ(settle_with({kKeyLeft}).angvel, -92);
    EXPECT_EQ(settle_with({kKeyComma}).svel, 119);
    EXPECT_EQ(settle_with({kKeyLeftAlt, kKeyRight}).svel, -120);
    // Still the record of the call above: with Alt held, the turn key must strafe and not turn as
    // well.
    EXPECT_EQ(loc.angvel, 0);
    // The whole word is compared, so a bit beyond jump, use and the gun would fail here.
    EXPECT_EQ(settle_with({kKeyX, kKeySpace, kKeyPageUp}).bits, kInputJump | kInputUse | kPistolChosen);
}

TEST_F(Sampling, JoystickButtonsActAsTheirKeysAndBadBindingsAsNothing) {
    use_device(kUseJoystick, true);
    const std::array actions = {int{kActionStrafeLeft}, int{kActionLookUp}, -5, 29};
    std::copy(actions.begin(), actions.end(), joystick_bindings().begin());
    // Four bits for the four bindings just copied; -5 and 29 name no action, so only the first two
    // buttons may show.
    joyb = 0xF;
    EXPECT_EQ(settle_with({}).svel, 119);
    EXPECT_EQ(loc.bits, kInputLookUp | kPistolChosen);
}

TEST_F(Sampling, JoystickAxesHaveADeadZone) {
    use_device(kUseJoystick, true);
    joyaxis = {4095, -18432, 32767, 32767};
    const struct {
        uint8_t axes;
        std::tuple<int, int, int, int> speeds;
    } cases[] = {{2, {63, 0, 0, 0}}, {3, {0, 0, 0, 0}}, {6, {63, 0, 127, -25}}};
    // Nothing is cleared between cases: the zeros for three axes come straight after a speed of
    // 63, so an axis leaves no fading speed behind as a key does. The 4095 of the first axis shows
    // in no case.
    for (const auto& [axes, speeds] : cases) {
        joynumaxes = axes;
        getinput();
        EXPECT_EQ(std::tuple(loc.vel, loc.svel, loc.angvel, loc.horizvel), speeds) << int{axes};
    }
}

TEST_F(Sampling, AMenuSuspendsTheHotKeysButNotTheGunKeys) {
    weapons[0] = gun_bit(Gun::Shrike);
    settle_with({kKeyF8});
    EXPECT_EQ(activemenu, kMenuVolume);
    settle_with({kKeyI, kKey3, kKey4});
    EXPECT_EQ(loc.gun(), Gun::Shrike);
    EXPECT_FALSE(toggles[kToggleInventory]);
    activemenu = kMenuNone;
    settle_with({kKeyI});
    EXPECT_TRUE(toggles[kToggleInventory]);  // once, though sampled twenty times
}

TEST_F(Sampling, BindingCommandsCheckTheirArguments) {
    OSD_Init();
    register_binding_commands();
    CapturedLog log;
    const struct {
        const char* line;
        const char* answer;
    } cases[] = {
        {"mousespeed 0 0; mousespeed -2 0; mousespeed 5", "mousespeed is 1\nmousespeed is 16\nmousespeed is 16\n"},
        {"mousebutton 2 JUMP; mousebutton 3 run; mousebutton 1 console; mousebutton list",
         "mouse buttons\n 1 ... fire\n 2 ... jump\n"},
        {"joystickbutton 4 use; joystickbutton 0 use; joystickbutton list",
         "joystick buttons\n 1 ... run\n 2 ... fire\n 3 ... lookup\n 4 ... use\n"},
        {"keybutton 2a console; setkeys Modern; keybutton 1 use; keybutton 100 use", "keys set to modern\n"},
    };
    // Each line works on what the ones before it left. In the first, 0 gives 1, -2 gives 16, and a
    // lone 5 changes nothing and reports 16 again.
    for (const auto& [line, answer] : cases) {
        OSD_Dispatch(line);
        EXPECT_EQ(log.take(), answer) << line;
    }
    // E comes from the modern set, and neither later keybutton replaced it. The console key was
    // bound before setkeys and outlives it.
    EXPECT_EQ(keys[kActionUse], kKeyE);
    EXPECT_EQ(keys[kActionConsole], kKeyLeftShift);
    EXPECT_EQ(OSD_CaptureKey(-1), kKeyLeftShift);
}

}  // namespace
