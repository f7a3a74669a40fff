// The status bar's frame, its message line and its bottom line.
#include "editor/overhead/status_bar.h"

#include <string>

#include "editor/app/board.h"
#include "editor/app/number_prompt.h"
#include "editor/app/program.h"
#include "editor/overhead/screen.h"
#include "engine/base/text.h"
#include "engine/platform/video.h"
#include "engine/world/map_file.h"
#include "engine/world/records.h"

namespace {

// Rows and columns of the dividing lines.
constexpr int kUpperRule = 24;
// Leaves 24 rows beneath this rule, kStatusBarHeight - 24 to kStatusBarHeight - 1, as many as rows
// 0 to 23 above the upper one.
constexpr int kLowerRule = kStatusBarHeight - 25;
constexpr int kBannerWidth = 192;
constexpr int kCoordinatesWidth = 256;

// A line of text on a brown strip.
struct Field {
    int x, y;
    size_t length;
    int colour;

    void print(std::string_view text) const {
        std::string padded(text);
        // Padding lets the strip cover all of a longer text printed before, and cutting keeps the
        // text inside its field. With a length of 54, a text of 10 characters gets 44 spaces and
        // one of 60 loses its last 6.
        padded.resize(length, ' ');
        const OnStatusBar selected;
        printext16(x, y, colour, kBrown, padded, kFontNormal);
    }
};

// Each x lies 8 pixels right of the frame or dividing line, so it has to move along with
// kBannerWidth or kCoordinatesWidth: 192 + 8 = 200 and 256 + 8 = 264.
constexpr Field kMessage = {200, 8, 54, kBlack};
constexpr Field kCoordinates = {8, 128, 30, kLightCyan};
constexpr Field kCounts = {264, 128, 46, kYellow};

}  // namespace

void draw_status_bar() {
    {
        const OnStatusBar selected;
        const int right = xres - 1, bottom = kStatusBarHeight - 1;
        // Wipes the whole bar, text included, so it must come before the lines and the banner.
        fill_rows(0, kStatusBarHeight, kDarkGrey);
        draw_rectangle({0, 0}, {right, bottom}, kGrey);
        for (const int row : {kUpperRule, kLowerRule}) drawline16(0, row, right, row, kGrey);
        drawline16(kBannerWidth, 0, kBannerWidth, kUpperRule, kGrey);
        drawline16(kCoordinatesWidth, kLowerRule, kCoordinatesWidth, bottom, kGrey);
        printext16(9, 9, kRed, kNoBackground, yomsig, kFontNormal);  // the banner's shadow
        printext16(8, 8, kLightRed, kNoBackground, yomsig, kFontNormal);
    }
    // Stands outside the block, whose selection has ended by now, because Field::print makes its
    // own.
    printmessage16(format_text("Version: %s", wrenk_version));
}

void printmessage16(std::string_view text) {
    kMessage.print(text);
}

void show_message_now(std::string_view text) {
    printmessage16(text);
    showframe();
}

void printcoords16(int32_t x, int32_t y, int angle) {
    const MapCounts limits = saved_limits_of_version(mapversion);
    kCoordinates.print(format_text("x=%d y=%d ang=%d", x, y, angle));
    kCounts.print(format_text("v%d %d/%d sect %d/%d wall %d/%d spri", mapversion, numsectors, limits.sectors, numwalls,
                              limits.walls, numsprites, limits.sprites));
}

void clearmidstatbar16() {
    constexpr int kBandRows = 93;
    const OnStatusBar selected;
    fill_rows(kUpperRule + 1, kBandRows, kDarkGrey);
    // The fill also wipes the frame's left and right edges, so both are drawn again.
    for (const int x : {0, xres - 1}) drawline16(x, 0, x, kStatusBarHeight - 1, kGrey);
}

int16_t getnumber16(std::string_view prompt, int32_t old_value, int32_t limit, bool allow_sign) {
    return ask_for_number({prompt, old_value, limit, allow_sign}, printmessage16);
}
