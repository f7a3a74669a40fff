// Screen sprites, and the queue of permanent ones.
//
// An 8-bit frame keeps its pixels, so there a permanent sprite is simply drawn once. OpenGL starts every frame afresh,
// so there it is queued, and drawn again by each nextpage until something replaces it.
#include <deque>

#include "engine/art/tiles.h"
#include "engine/classic/classic.h"
#include "engine/frame/drawing.h"
#include "engine/platform/video.h"
#include "engine/polygon/drawing.h"
#include "engine/scene/camera.h"
#include "engine/scene/view.h"
#include "engine/world/records.h"

namespace {

constexpr int32_t kOne = 1 << 16;
constexpr int32_t kSmallestScale = 17;
constexpr size_t kMaxPermanentSprites = 1023;
constexpr int32_t kEndlessPages = 127;  // a mode that keeps no frame at all

struct permfifoentry {
    ScreenSprite picture;
    int32_t pages_left;  // frames that still lack it; 0 marks a dead entry
    bool under_view;     // given before its frame's 3D view

    bool dead() const { return pages_left == 0; }
};

std::deque<permfifoentry> permfifo;  // oldest first

bool replaces_whole_screen(const ScreenSprite& picture) {
    return picture.has(kScreenOpaque) && !picture.has(kScreenTranslucent) && picture.a == 0 && picture.z == kOne &&
           picture.sx == kReferenceWidth / 2 * kOne && picture.sy == kReferenceHeight / 2 * kOne && picture.cx1 <= 0 &&
           picture.cy1 <= 0 && picture.cx2 >= xdim - 1 && picture.cy2 >= ydim - 1;
}

// Whether an opaque sprite surely covers an older one.
bool covers(const ScreenSprite& front, const ScreenSprite& back) {
    if (back.z != front.z || back.a != front.a) return false;
    if (back.cx1 < front.cx1 || back.cy1 < front.cy1 || back.cx2 > front.cx2 || back.cy2 > front.cy2) return false;

    const int extra_width = tilesizx[back.picnum] - tilesizx[front.picnum];
    const int extra_height = tilesizy[back.picnum] - tilesizy[front.picnum];
    if (back.sx == front.sx && back.sy == front.sy) return extra_width <= 0 && extra_height <= 0;
    return front.a == 0 && back.sx >> 16 >= front.sx >> 16 && back.sy >> 16 >= front.sy >> 16 &&
           back.sx + int64_t{extra_width} * front.z <= front.sx &&
           back.sy + int64_t{extra_height} * front.z <= front.sy;
}

void queue(const ScreenSprite& picture) {
    if (permfifo.size() == kMaxPermanentSprites)
        std::erase_if(permfifo, [](const permfifoentry& entry) { return entry.dead(); });
    if (permfifo.size() == kMaxPermanentSprites) permfifo.pop_front();
    if (picture.has(kScreenOpaque)) {
        for (permfifoentry& older : permfifo) {
            if (covers(picture, older.picture)) older.pages_left = 0;
        }
    }
    permfifo.push_back({picture, numpages, beforedrawrooms});
}

}  // namespace

void rotatesprite(int32_t sx, int32_t sy, int32_t z, int angle, int picnum, int shade, int pal, unsigned flags, int cx1,
                  int cy1, int cx2, int cy2) {
    if (z < kSmallestScale || cx1 > cx2 || cy1 > cy2 || !is_valid_tile(picnum)) return;
    if (picanm[picnum].animated()) picnum += animateoffs(picnum);
    if (!is_valid_tile(picnum) || !tile_has_picture(picnum)) return;

    const ScreenSprite picture{.sx = sx,
                               .sy = sy,
                               .z = z,
                               .a = static_cast<int16_t>(angle),
                               .picnum = static_cast<int16_t>(picnum),
                               .dashade = static_cast<int8_t>(shade),
                               .dapalnum = static_cast<uint8_t>(pal),
                               .dastat = static_cast<uint16_t>(flags),
                               .cx1 = cx1,
                               .cy1 = cy1,
                               .cx2 = cx2,
                               .cy2 = cy2,
                               .uniqid = guniqhudid};
    const bool queued = picture.has(kScreenPermanent) && numpages >= 2;
    if (!queued || beforedrawrooms) dorotatesprite(picture);  // else nextpage will, before this frame is shown
    if (replaces_whole_screen(picture)) flushperms();
    if (queued) queue(picture);
}

void dorotatesprite(const ScreenSprite& picture) {
    if (!is_valid_tile(picture.picnum)) return;
    rendmode == kRenderClassic ? classic::draw_screen_sprite(picture) : polyrend_dorotatesprite(picture);
}

void flushperms() {
    permfifo.clear();
}

void draw_permanent_sprites_over_view() {
    for (const permfifoentry& entry : permfifo) {
        if (!entry.under_view && !entry.dead() && entry.pages_left <= numpages) dorotatesprite(entry.picture);
    }
}

void draw_permanent_sprites_for_next_frame() {
    for (permfifoentry& entry : permfifo) {
        if (entry.under_view && entry.pages_left >= 2) dorotatesprite(entry.picture);
        if (!entry.dead() && numpages < kEndlessPages) --entry.pages_left;
    }
    while (!permfifo.empty() && permfifo.front().dead()) permfifo.pop_front();
}
