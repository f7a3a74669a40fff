// The console's built-in drawers: shadowed text straight over the frame, and a blinking cursor.
#include "engine/frame/console_drawers.h"

#include <array>

#include "engine/art/palette.h"
#include "engine/console/console.h"
#include "engine/frame/drawing.h"
#include "engine/scene/fonts.h"
#include "engine/scene/view.h"

namespace {

constexpr int kMargin = 4;  // pixels

constexpr uint32_t kBlinkPeriod = 1000;  // milliseconds
constexpr std::string_view kBarGlyph = "\x16";
constexpr std::string_view kBlockGlyph = "\xdb";
constexpr int kBarDrop = 2;  // pixels, to bring it under the text

// Palette indexes by ConsoleColour: the nearest in the 3D view's palette, and fixed ones for the editor's 2D mode.
std::array<int, kConsoleColourCount> palmap256 = {-1, -1, -1, -1};
constexpr std::array<int, kConsoleColourCount> palmap16 = {0, 15, 7, 9};

void findwhite() {
    if (qsetmode != kVideoState3d) return;
    palmap256 = {getclosestcol(0, 0, 0), getclosestcol(63, 63, 63), getclosestcol(42, 42, 42),
                 getclosestcol(21, 21, 63)};
}

int palette_index(int colour) {
    return (qsetmode == kVideoState3d ? palmap256 : palmap16)[colour & (kConsoleColourCount - 1)];
}

int left_of(int column) {
    return kMargin + column * kConsoleCellWidth;
}

int top_of(int row) {
    return kMargin + row * kConsoleCellHeight;
}

void draw_string(int column, int row, std::string_view text, ConsoleInk ink) {
    printext256(left_of(column) + 1, top_of(row) + 1, palette_index(kConsoleBlack), kNoBackground, text, kFontTall);
    printext256(left_of(column), top_of(row), palette_index(ink.palette), kNoBackground, text, kFontTall);
}

void draw_character(int column, int row, char character, ConsoleInk ink) {
    draw_string(column, row, std::string_view(&character, 1), ink);
}

// Each key press restarts the blink, so the cursor is never out of sight while one types.
void draw_cursor(int column, int row, bool overtype, uint32_t last_key_time) {
    if ((console_clock() - last_key_time) % kBlinkPeriod > kBlinkPeriod / 2) return;
    printext256(left_of(column), top_of(row) + (overtype ? 0 : kBarDrop), palette_index(kConsoleGrey), kNoBackground,
                overtype ? kBlockGlyph : kBarGlyph, kFontTall);
}

}  // namespace

void install_console_drawers() {
    set_builtin_console_drawers(
        {.draw_character = draw_character, .draw_string = draw_string, .draw_cursor = draw_cursor}, findwhite);
}
