// The table of actions, and the console commands that bind keys and buttons to them.
#include "game/app/korkeys.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/console/commands.h"
#include "engine/console/console.h"
#include "engine/platform/scancodes.h"
#include "game/app/koroptions.h"
#include "game/app/kortic.h"

// The index is an Action and the value indexes keystatus. Nothing keeps scancodes distinct, so one
// key may serve several actions.
std::array<int32_t, kActionCount> keys;

namespace {

// One row for each action, found by using the action as the index. A new action needs its row at
// the same position as its enumerator, or every later action would get its neighbour's keys and
// bit.
struct ActionRow {
    const char* name;  // at the console; null for an action that cannot be rebound there
    Scancode default_key;
    Scancode modern_key;
    uint16_t bit = 0;  // in the action word
};

// In the order of Action.
constexpr ActionRow kActions[kActionCount] = {
    {nullptr, kKeyUp, kKeyW},
    {"backward", kKeyDown, kKeyS},
    {"turnleft", kKeyLeft, kKeyLeft},
    {"turnright", kKeyRight, kKeyRight},
    {"run", kKeyLeftShift, kKeyLeftShift, kInputRun},
    {"strafe", kKeyLeftAlt, kKeyRightAlt},
    {"fire", kKeyLeftControl, kKeyLeftControl, kInputFire},
    {"use", kKeySpace, kKeyE, kInputUse},
    {"jump", kKeyX, kKeySpace, kInputJump},
    {"crouch", kKeyC, kKeyLeftAlt, kInputCrouch},
    {"lookup", kKeyPageUp, kKeyPageUp, kInputLookUp},
    {"lookdown", kKeyPageDown, kKeyPageDown, kInputLookDown},
    {"strafeleft", kKeyComma, kKeyA},
    {"straferight", kKeyPeriod, kKeyD},
    {"map", kKeyTab, kKeyTab, kInputMap},
    {nullptr, kKeyPadEnter, kKeyPadEnter},
    {"zoomin", kKeyEquals, kKeyEquals, kInputZoomIn},
    {"zoomout", kKeyMinus, kKeyMinus, kInputZoomOut},
    {"chat", kKeyM, kKeyM},
    {"centre", kKeyHome, kKeyHome, kInputCentre},
    {"rearview", kKeyR, kKeyR},
    {"prepareditem", kKeyE, kKeyQ},
    {"healthmeter", kKeyH, kKeyH},
    {"crosshairs", kKeyG, kKeyG},
    {"elapsedtime", kKeyT, kKeyT},
    {"score", kKeyS, kKeyC},
    {"inventory", kKeyI, kKeyI},
    {"conceal", kKeySlash, kKeySlash, kInputConceal},
    {"looking", kKeyCapsLock, kKeyU},
    {"console", kKeyNumLock, kKeyNumLock},
};

bool is_action(int number) {
    return number >= 0 && number < kActionCount;
}

// Takes any number, since button bindings can hold values that are no action. Those, and actions
// without a name, come out as an empty string in the listings.
const char* name_of(int action) {
    return is_action(action) && kActions[action].name ? kActions[action].name : "";
}

// Rows without a name are passed over, so the console cannot rebind moving forward or switching
// players in the replay.
std::optional<int> action_named(std::string_view name) {
    for (int action = 0; action < kActionCount; ++action)
        if (kActions[action].name && equals_ignoring_case(name, kActions[action].name)) return action;
    return std::nullopt;
}

bool has_only_argument(const osdcmdparms& command, std::string_view word) {
    return command.arguments.size() == 1 && equals_ignoring_case(command.arguments[0], word);
}

CommandResult osdcmd_setkeys(const osdcmdparms& command) {
    const bool modern = has_only_argument(command, "modern");
    if (!modern && !has_only_argument(command, "default")) return CommandResult::ShowHelp;
    // Stops before kActionConsole, so the console key stays as the user set it and the console
    // need not be told. The two actions without a name are changed too: "modern" puts forward on
    // W.
    for (int action = 0; action < kActionConsole; ++action)
        keys[action] = modern ? kActions[action].modern_key : kActions[action].default_key;
    wrenkprintf("keys set to %s\n", modern ? "modern" : "default");
    return CommandResult::Done;
}

CommandResult osdcmd_mouselookmode(const osdcmdparms& command) {
    // Any number other than 0 is stored as 1. Without exactly one argument the command just
    // reports the current mode.
    if (command.arguments.size() == 1) mouselookmode = leading_integer(command.arguments[0]) != 0;
    wrenkprintf("mouselookmode is %d\n", mouselookmode);
    return CommandResult::Done;
}

// Takes a speed for each axis, but there is only one sensitivity.
CommandResult osdcmd_mousespeed(const osdcmdparms& command) {
    // The second number is accepted but not used. A negative speed selects the highest
    // sensitivity, while 0 is raised to 1. With any other number of arguments the current value is
    // merely printed.
    if (command.arguments.size() == 2) {
        const int32_t speed = leading_integer(command.arguments[0]);
        mousesensitivity = speed < 0 ? kMaxMouseSensitivity : std::clamp(speed, 1, kMaxMouseSensitivity);
    }
    wrenkprintf("mousespeed is %d\n", mousesensitivity);
    return CommandResult::Done;
}

// Shared by the mouse and joystick commands. `bindings` is a view into moreoptions, so a change
// takes effect at the next sample and goes into the settings file when that is next written.
CommandResult list_or_bind_button(const osdcmdparms& command, const char* device, std::span<int32_t> bindings) {
    if (has_only_argument(command, "list")) {
        wrenkprintf("%s buttons\n", device);
        for (unsigned i = 0; i < bindings.size(); ++i) wrenkprintf(" %u ... %s\n", i + 1, name_of(bindings[i]));
        return CommandResult::Done;
    }
    if (command.arguments.size() != 2) return CommandResult::ShowHelp;
    const int32_t button = leading_integer(command.arguments[0]);
    const std::optional<int> action = action_named(command.arguments[1]);
    // Users count buttons from 1 and the array from 0: "mousebutton 2 jump" stores 8, the number
    // of kActionJump, in bindings[1]. The console action is refused because actions_of_buttons
    // ignores it.
    if (button < 1 || button > std::ssize(bindings) || !action || action == kActionConsole)
        return CommandResult::ShowHelp;
    bindings[button - 1] = *action;
    return CommandResult::Done;
}

CommandResult osdcmd_mousebutton(const osdcmdparms& command) {
    return list_or_bind_button(command, "mouse", mouse_bindings());
}

CommandResult osdcmd_joystickbutton(const osdcmdparms& command) {
    return list_or_bind_button(command, "joystick", joystick_bindings());
}

CommandResult osdcmd_keybutton(const osdcmdparms& command) {
    if (has_only_argument(command, "list")) {
        wrenkputs("key buttons\n");
        for (int action = 0; action < kActionCount; ++action)
            if (kActions[action].name) wrenkprintf(" %-11s ... %02X\n", kActions[action].name, keys[action]);
        return CommandResult::Done;
    }
    if (command.arguments.size() != 2) return CommandResult::ShowHelp;
    // Scancodes are typed in hexadecimal, the form in which "list" prints them: "keybutton 1E
    // fire" stores 30. Text without hexadecimal digits reads as 0 and fails the range check below.
    const long code = std::strtol(command.arguments[0].c_str(), nullptr, 16);
    const std::optional<int> action = action_named(command.arguments[1]);
    // The lower bound also keeps Escape from being bound. The upper one keeps the code a valid
    // index for the key tables.
    if (code <= kKeyEscape || code >= kScancodeCount || !action) return CommandResult::ShowHelp;
    keys[*action] = static_cast<int32_t>(code);
    // The console watches for its key itself, so it has to be told of the new one.
    if (action == kActionConsole) OSD_CaptureKey(keys[kActionConsole]);
    return CommandResult::Done;
}

}  // namespace

void reset_keys() {
    // Covers the console key and the actions without a name as well, unlike "setkeys" and
    // "keybutton" respectively.
    for (int action = 0; action < kActionCount; ++action) keys[action] = kActions[action].default_key;
}

std::span<int32_t> mouse_bindings() {
    // The span refers to the global array and does not copy it, so it stays valid for the whole
    // run and writing through it changes the stored option.
    return std::span(moreoptions).subspan(kFirstMouseButton, kMouseButtons);
}

std::span<int32_t> joystick_bindings() {
    return std::span(moreoptions).subspan(kFirstJoystickButton, kJoystickButtons);
}

uint16_t action_bit(int action) {
    // `action` is used as an index without a check, so callers must pass a real action. A binding
    // read from the settings has to be tested first, as actions_of_buttons does.
    return kActions[action].bit;
}

void register_binding_commands() {
    // The handlers are local to this file, so the console can reach them only through these
    // registrations.
    OSD_RegisterFunction("setkeys", "setkeys [modern|default]: set keys to modern (WASD) or default (arrows)",
                         osdcmd_setkeys);
    OSD_RegisterFunction("mouselookmode", "mouselookmode [onf]: set mouse look mode (0 momentary, 1 toggle)",
                         osdcmd_mouselookmode);
    OSD_RegisterFunction("mousespeed", "mousespeed [x] [y]: set mouse sensitivity (range 1 to 16)", osdcmd_mousespeed);
    OSD_RegisterFunction(
        "mousebutton",
        "mousebutton [button] [action]: set mouse button actions (use 'mousebutton list' to show actions)",
        osdcmd_mousebutton);
    OSD_RegisterFunction(
        "joystickbutton",
        "joystickbutton [button] [action]: set joystick button actions (use 'joystickbutton list' to show actions)",
        osdcmd_joystickbutton);
    OSD_RegisterFunction(
        "keybutton",
        "keybutton [scancode] [action]: set an action to a key scancode (use 'keybutton list' to show actions)",
        osdcmd_keybutton);
}
