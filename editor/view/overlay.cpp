/*
 * Draws the 3D view and writes text, lines and the pointer over it in the palette's two extreme
 * colours. Both colours start at 0, so find_palette_extremes has to run before they are of use.
 * One notice is kept at a time: a new one replaces it and restarts its clock, and draw_notice
 * shows it until it expires.
 */
#include "editor/view/overlay.h"

#include <string>

#include "editor/app/camera.h"
#include "editor/app/number_prompt.h"
#include "editor/extensions/hooks.h"
#include "engine/art/palette.h"
#include "engine/base/log.h"
#include "engine/frame/drawing.h"
#include "engine/platform/timer.h"
#include "engine/scene/outline.h"
#include "engine/scene/pick.h"
#include "engine/scene/view.h"

int32_t whitecol = 0, blackcol = 0;

namespace {

constexpr size_t kMessageColumns = 38;
constexpr uint32_t kNoticeMilliseconds = 4000;

std::string notice;
uint32_t notice_time = 0;

void draw_prompt_over_view(std::string_view line) {
    draw_3d_view();
    printmessage256(line);
}

}  // namespace

void find_palette_extremes() {
    const auto lightness = [](int colour) {
        return palette[3 * colour] + palette[3 * colour + 1] + palette[3 * colour + 2];
    };
    whitecol = blackcol = 0;
    for (int colour = 1; colour < kPaletteColours; ++colour) {
        if (lightness(colour) > lightness(whitecol)) whitecol = colour;
        if (lightness(colour) < lightness(blackcol)) blackcol = colour;
    }
}

void draw_3d_view() {
    // drawrooms gathers the visible sprites, the hook may alter them, and drawmasks then draws
    // them with the masked walls, so this order must stay.
    drawrooms(posx, posy, posz, ang, horiz, cursectnum);
    ExtAnalyzeSprites();
    drawmasks();
}

void draw_white_line(Point2 from, Point2 to) {
    drawline256(from.x << kSubpixelBits, from.y << kSubpixelBits, to.x << kSubpixelBits, to.y << kSubpixelBits,
                static_cast<uint8_t>(whitecol));
}

void printmessage256(std::string_view text) {
    std::string line(text);
    // Blanks cover the rest of the line, and longer text is cut.
    line.resize(kMessageColumns, ' ');
    printext256(0, 0, whitecol, blackcol, line, kFontNormal);
}

void post_notice(std::string_view text) {
    // The text is stored first because the log call needs the terminated string in notice, which a
    // string_view does not promise.
    show_notice(text);
    wrenkprintf("%s\n", notice.c_str());
}

void show_notice(std::string_view text) {
    notice = text;
    notice_time = getticks();
}

void draw_notice() {
    if (getticks() - notice_time > kNoticeMilliseconds) notice.clear();
    if (!notice.empty()) printmessage256(notice);
}

void showmouse() {
    constexpr int kArmLength = 5;
    constexpr Point2 kArms[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const Point2 centre{searchx, searchy};
    // Each arm runs from 1 to 5 pixels out, which leaves the pixel pointed at uncovered.
    for (const Point2 arm : kArms)
        draw_white_line(centre + arm, centre + Point2{arm.x * kArmLength, arm.y * kArmLength});
}

int16_t getnumber256(std::string_view prompt, int32_t old_value, int32_t limit, bool allow_sign) {
    const int16_t value = ask_for_number({prompt, old_value, limit, allow_sign}, draw_prompt_over_view);
    lockclock = totalclock;  // the time spent typing must not count as one long frame
    return value;
}
