// Game controllers, through a virtual one that SDL itself provides.
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/platform/input.h"
#include "tests/support/captured_log.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(Controller, TheFirstOneIsOpenedAndRead) {
    const ScratchFolder folder;
    // One mapping, to be found by name in the current folder; it accounts for the count in the
    // log.
    put_file("gamecontrollerdb.txt", "03000000aaaa0000bbbb000000000000,Some pad,a:b0,platform:Linux,\n");
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0);
    // Six axes, 21 buttons and no hat. It must exist before initinput looks for controllers.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 21, 0);

    CapturedLog log;
    initinput();
    EXPECT_THAT(log.take(), testing::StartsWith("Added 1 game controller mappings\nGame controllers:\n  - "));
    EXPECT_EQ(inputdevices, 7);

    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -20000);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    // The values set on the virtual pad reach the program only through this pump.
    handleevents();
    EXPECT_EQ(joyaxis[1], -20000);
    // SDL numbers the buttons A, B, X, Y from 0.
    EXPECT_EQ(joyb, 1 << 3);
    uninitinput();
    SDL_Quit();
}

}  // namespace
