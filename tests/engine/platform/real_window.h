// A real window on a private X server, for the tests that look at what it shows.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "engine/console/commands.h"
#include "engine/console/console.h"
#include "engine/platform/input.h"
#include "engine/platform/program.h"
#include "engine/platform/system.h"
#include "engine/platform/video.h"
#include "tests/support/captured_log.h"
#include "tests/support/environment.h"
#include "tests/support/virtual_display.h"

// Neighbours differ both ways, so that a shift by a pixel or a flip shows.
inline uint8_t pattern_at(int x, int y) {
    return static_cast<uint8_t>(x + 3 * y);
}

inline void draw_pattern() {
    for (int index = 0; index < 256; ++index)
        curpalettefaded[index] = {uint8_t(index), uint8_t(255 - index), uint8_t(index * 7)};
    setpalette();
    for (int y = 0; y < yres; ++y)
        for (int x = 0; x < xres; ++x) frameplace[ylookup[y] + x] = pattern_at(x, y);
}

inline palentry pixel_at(const Bytes& picture, int index) {
    return {picture.at(index * 3), picture.at(index * 3 + 1), picture.at(index * 3 + 2)};
}

class RealWindow : public testing::Test {
protected:
    void start(std::initializer_list<const char*> variables = {}) {
        for (const char* name : variables) environment.set(name, "1");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        baselayer_init();
        initsystem();
        initinput();
        initmouse();
    }

    // The console and the refresh limit are a program's for its whole run: the next test finds them as they were.
    void TearDown() override {
        OSD_ShowDisplay(kConsoleHide);
        OSD_CaptureKey(console_key);
        setmaxrefreshfreq(refresh_limit);
        uninitsystem();
        SDL_Quit();
    }

    // Pumps events and shows the frame until the condition holds.
    static bool run_until(const std::function<bool()>& condition) {
        return eventually([&] {
            handleevents();
            OSD_DispatchQueued();
            showframe();
            return condition();
        });
    }

    // The window is centred.
    Bytes picture() const {
        return display.capture((VirtualDisplay::kWidth - xres) / 2, (VirtualDisplay::kHeight - yres) / 2, xres, yres);
    }

    bool shows_the_pattern_exactly() const {
        const Bytes seen = picture();
        for (int y = 0; y < yres; ++y)
            for (int x = 0; x < xres; ++x)
                if (pixel_at(seen, y * xres + x) != curpalettefaded[pattern_at(x, y)]) return false;
        return true;
    }

    Environment environment;
    const int console_key = OSD_CaptureKey(-1);
    const int refresh_limit = getmaxrefreshfreq();
    CapturedLog log;
    VirtualDisplay display;
};
