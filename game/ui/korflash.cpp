// Palette flashes. The software renderers swap in a tinted palette; OpenGL, for which that would mean reloading every
// texture, lays a fade over the frame instead.
#include "game/ui/korflash.h"

#include <algorithm>
#include <array>

#include "engine/art/brightness.h"
#include "engine/frame/video.h"
#include "engine/platform/input.h"
#include "game/app/koroptions.h"

int8_t dofadein = 0;

namespace {

struct Colour {
    int red, green, blue;  // 0..64
};

// Level n, from 1, moves every colour n / `steps` of the way to `colour`.
struct Flash {
    Colour colour;
    int steps;
    int levels;
    int count_per_level;
    int32_t count = 0;                     // what is left of it
    std::array<PaletteBytes, 4> shifts{};  // the tinted palette of each level
};

Flash red_flash = {.colour = {64, 0, 0}, .steps = 8, .levels = 4, .count_per_level = 10};
Flash white_flash = {.colour = {64, 62, 0}, .steps = 20, .levels = 3, .count_per_level = 6};
bool palshifted = false;  // a flash is on the screen

constexpr int kCountPerFrame = 3;
constexpr int kFullFade = 64;

constexpr int kWoundLength = 4;
constexpr int kBurnLength = 8;
constexpr int kCriticalLength = 32;
constexpr int kBonusLength = 8;

bool uses_fade() {
    return getrendermode() >= kRenderOpenGl;
}

void make_shifts(Flash& flash) {
    const int goal[] = {flash.colour.red, flash.colour.green, flash.colour.blue};
    for (int level = 1; level <= flash.levels; ++level) {
        for (size_t i = 0; i < palette.size(); ++i)
            flash.shifts[level - 1][i] = palette[i] + (goal[i % 3] - palette[i]) * level / flash.steps;
    }
}

// This frame's level, or 0 when the flash is not running.
int advance(Flash& flash) {
    if (flash.count == 0) return 0;
    const int level = std::min(flash.count / flash.count_per_level + 1, flash.levels);
    flash.count = std::max(flash.count - kCountPerFrame, 0);
    return level;
}

void show(const Flash& flash, int level) {
    if (uses_fade()) {
        setpalettefade(flash.colour.red, flash.colour.green, flash.colour.blue, level * kFullFade / flash.steps);
    } else {
        setbrightness(brightness, flash.shifts[level - 1], 0);
    }
    palshifted = true;
}

}  // namespace

void startredflash(int length) {
    if (red_flash.count == 0) red_flash.count = std::max(length, 0);
}

void startwhiteflash(int length) {
    white_flash.count = std::max(length, 0);
}

void woundflash() {
    startredflash(kWoundLength);
}

void criticalflash() {
    startredflash(kCriticalLength);
}

void burnflash() {
    startredflash(kBurnLength);
}

void bonusflash() {
    startwhiteflash(kBonusLength);
}

void initpaletteshifts() {
    make_shifts(red_flash);
    make_shifts(white_flash);
}

void updatepaletteshifts() {
    const int white_level = advance(white_flash);
    const int red_level = advance(red_flash);
    if (red_level > 0) {
        show(red_flash, red_level);
    } else if (white_level > 0) {
        show(white_flash, white_level);
    } else {
        finishpaletteshifts();
    }
}

void finishpaletteshifts() {
    if (!palshifted) return;
    palshifted = false;
    if (uses_fade()) {
        setpalettefade(0, 0, 0, 0);
    } else {
        setbrightness(brightness, palette, 0);
    }
}

void fadeout() {
    finishpaletteshifts();
}

void fadein() {
    dofadein = 0;
    clearkeys();
}

void clearkeys() {
    keystatus.fill(0);
}

void korfirstpass() {
    setbrightness(brightness, palette, 0);
}

void fog() {
    std::swap(palookup[0], palookup[kFogPalette]);
}
