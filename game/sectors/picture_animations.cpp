// Timed runs through a few consecutive tiles.
#include "game/sectors/picture_animations.h"

#include "game/app/korclock.h"
#include "game/sectors/sector_tools.h"

// Steps sprites through neighbouring tiles by the clock. setanimpic adds a record and kordoanimpic
// advances those that are due; live records fill the first numanimates places without a gap.
std::array<animpicrecord, kMaxPictureAnimations> animpic;
int32_t numanimates = 0;

void clear_picture_animations() {
    animpic.fill({});
    numanimates = 0;
}

void setanimpic(int index, int delay, int frames) {
    if (numanimates >= kMaxPictureAnimations - 1) return;
    // A second run begun midway would count its frames from the wrong tile.
    for (const animpicrecord& running : in_use(animpic, numanimates))
        if (running.sprite == index) return;

    animpic[numanimates++] = {.frames_left = static_cast<int16_t>(frames),
                              .sprite = static_cast<int16_t>(index),
                              .delay = static_cast<int16_t>(delay),
                              .next_step = lockclock + delay};
}

void kordoanimpic() {
    for (int slot = 0; slot < numanimates; ++slot) {
        animpicrecord& animation = animpic[slot];
        if (lockclock < animation.next_step) continue;
        if (animation.frames_left == 0) {
            // The last record fills the gap and gets its turn on the next call.
            animation = animpic[--numanimates];
            animpic[numanimates] = {};
            continue;
        }

        // The sign gives the direction, and the count includes the tile already showing: 4 from
        // tile 100 shows 101, 102 and 103, and -4 from there leads back to 100.
        const int direction = animation.frames_left > 0 ? 1 : -1;
        animation.frames_left -= direction;
        if (animation.frames_left == 0) continue;
        sprite[animation.sprite].picnum += direction;
        animation.next_step = lockclock + animation.delay;
    }
}
