// Keyboard, mouse and game-controller input.
//
// `handleevents` is the only source of input: it brings everything declared here up to date, once per pass of a
// program's loop. While the console is shown it takes all keys and characters. Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "engine/platform/scancodes.h"

// Takes all pending window and input events, then samples the timer.
// -1 when the window was asked to close or the focus changed, else 0.
int handleevents();

// Names the keys and opens the first game controller. Always 0.
int initinput();
// Releases the mouse and closes the controller.
void uninitinput();

extern bool quitevent;  // the window was asked to close; the program clears it
extern bool appactive;  // the window has the input focus

inline constexpr int kDeviceKeyboard = 1;
inline constexpr int kDeviceMouse = 2;
inline constexpr int kDeviceController = 4;
extern int32_t inputdevices;  // the kDevice bits of what `initinput` found

// ---- Keyboard ----

// By scancode: 1 while the key is held. A program clears an entry to consume a press. A key that was pressed and
// released within one pump stays 1 until the next pump, so that a short tap is not lost.
extern std::array<uint8_t, kScancodeCount> keystatus;

// The key-event queue: a ring of (scancode, 1 pressed or 0 released) pairs, auto-repeats included. It is empty when
// the positions are equal, so it holds 31 events; further ones are dropped. `bgetkey` is the easy way to read it.
inline constexpr int kKeyFifoSize = 64;
extern std::array<int32_t, kKeyFifoSize> keyfifo;
extern int32_t keyfifoplc;  // read position, always even
extern int32_t keyfifoend;  // write position, always even

int bgetkey();      // takes the oldest key event: its scancode, negated for a release; 0 when there is none
bool bkeyhit();     // a key event is waiting
void bflushkeys();  // empties the key-event queue

inline constexpr int kDeleteCharacter = 127;

// Typed characters: ASCII text, Backspace, Tab, Enter, Escape and the Control characters. 63 can wait.
int bgetchar();      // takes the oldest character; 0 when there is none
bool bkbhit();       // a character is waiting
void bflushchars();  // empties the character queue

// The key's name, empty for a code that no key has; null outside 0..255.
const char* getkeyname(int scancode);

// Called when the console opens. Held keys deliberately stay down, so there is nothing to do.
void releaseallbuttons();

// ---- Mouse ----

inline constexpr int kMouseLeft = 1;
inline constexpr int kMouseRight = 2;
inline constexpr int kMouseMiddle = 4;
inline constexpr int kMouseWheelDown = 16;  // a step towards the user; the wheel bits stay set until they are read
inline constexpr int kMouseWheelUp = 32;

extern int32_t mousex, mousey;  // motion in pixels since it was last read
extern int32_t mouseb;          // the kMouse bits
extern bool moustat;            // the mouse is enabled
extern bool mouseacquired;      // the program wants it grabbed: pointer hidden, motion unbounded

int initmouse();     // enables and grabs the mouse; always 0
void uninitmouse();  // releases and disables it
void grabmouse(bool grab);

// These give zeros unless the mouse is enabled and grabbed and the window has the focus.
void readmousexy(int32_t* x, int32_t* y);                       // takes the motion
void readmousebstatus(int32_t* buttons);                        // the kMouse bits; clears the wheel's
void getmousevalues(int32_t* x, int32_t* y, int32_t* buttons);  // both

// ---- Game controller ----

inline constexpr int kMaxControllerAxes = 8;
extern std::array<int32_t, kMaxControllerAxes> joyaxis;  // -32768..32767
extern int32_t joyb;                                     // a bit for each held button
extern uint8_t joynumaxes, joynumbuttons;                // 0 without a controller

inline constexpr int kControllerAxisName = 0;
inline constexpr int kControllerButtonName = 1;
// The name of an axis or a button; null when there is no such thing.
const char* getjoyname(int kind, int index);
