// Drawing the parts of a menu.
#include "game/ui/kormenudraw.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/art/tiles.h"
#include "engine/base/text.h"
#include "engine/frame/drawing.h"
#include "engine/scene/view.h"
#include "game/level/tiles.h"
#include "game/ui/kordraw.h"

namespace {

// Turns menu text, sliders and background pictures into sprite calls, in real screen pixels.
// mprintf lays a string out as glyphs, settles where the line starts and draws piece by piece; the
// slot lines, the typing cursor and the slider share its helpers, so they agree on rows and
// doubling. The backgrounds take another path: up to 640 x 400 one 320 x 200 picture is fitted to
// the screen, and above that a page is put together from two tiles. Nothing is kept between calls.
constexpr Point2 kLargestSmallScreen = {2 * kReferenceWidth, 2 * kReferenceHeight};
constexpr unsigned kFitScreen = kScreenScaled | kScreenIgnoreView;

constexpr int kRowHeight = 12;
constexpr int kFixedAdvance = 16;

constexpr int kFirstSlotRow = 3;
constexpr int kSlotIndent = 7;             // letters left of the middle
constexpr Point2 kCursorOffset = {21, 3};  // from the start of a slot's line to the cursor of an empty name

constexpr int kKnobStart = 10, kKnobStep = 7;

int32_t screen_y(int32_t y) {
    return ydim >= 2 * kReferenceHeight ? 2 * y : y;
}

void draw_piece(int32_t x, int32_t y, int tile, MenuStyle style = {}) {
    permanentwritesprite(x, y, tile, style.shade, whole_screen(), style.pal);
}

// The three runs of tiles follow character order, so the offset within a run picks the picture:
// 'C' is two tiles after MenuLetterA. Lower case has no tile, which is why lay_out capitalises
// first.
std::optional<int> tile_of(char character) {
    if (character >= 'A' && character <= 'Z') return Tile::MenuLetterA + (character - 'A');
    if (character >= '0' && character <= '9') return Tile::MenuDigitZero + (character - '0');
    if (character >= '!' && character <= '/') return Tile::MenuExclamation + (character - '!');
    return std::nullopt;
}

struct Glyph {
    int tile;
    int32_t x;
};

// Glyph places count from the line's left edge, so the width can be known before mprintf decides
// where a centred line starts.
struct Line {
    std::vector<Glyph> glyphs;
    int32_t width = 0;
};

// In proportional lettering a gap is as wide as the character before it.
Line lay_out(std::string_view text, bool proportional) {
    Line line;
    // Gives a gap at the very start of a proportional line a width, that of the letter A.
    int last_tile = Tile::MenuLetterA;
    for (const char character : upper_case(text)) {
        if (const std::optional<int> tile = tile_of(character)) {
            line.glyphs.push_back({*tile, line.width});
            last_tile = *tile;
        }
        // In fixed lettering a space moves on by 8 pixels and any other character by 16, whether
        // or not it has a picture.
        const int fixed_advance = character == ' ' ? kFixedAdvance / 2 : kFixedAdvance;
        line.width += proportional ? tilesizx[last_tile] : fixed_advance;
    }
    if (!proportional) line.width = kFixedAdvance * static_cast<int32_t>(text.size());
    return line;
}

int32_t slot_left() {
    return xdim / 2 - kSlotIndent * tilesizx[Tile::MenuLetterA];
}

int slot_row(int slot) {
    return kFirstSlotRow + slot - 1;
}

// Both sides have to fit: 640 x 400 still counts as small, 640 x 480 does not.
bool is_small_screen() {
    return xdim <= kLargestSmallScreen.x && ydim <= kLargestSmallScreen.y;
}

// The place is the picture's middle in 320 x 200 terms, shifted left by 16 because rotatesprite
// takes 16.16 fixed point. A zoom of 1 << 16 is the picture's own size.
void draw_centred(int tile, int32_t y, int32_t zoom, unsigned flags) {
    rotatesprite(kReferenceWidth / 2 << 16, y << 16, zoom, 0, tile, 0, 0, kFitScreen | flags, 0, 0, xdim - 1, ydim - 1);
}

// The lower half is the tile after the upper one.
void draw_large_page(int top_tile) {
    constexpr int32_t kHalfHeight = kReferenceHeight / 2;
    for (int half = 0; half < 2; ++half) {
        const int tile = top_tile + half;
        if (!tile_has_picture(tile)) continue;
        // Each half fills 100 of the 200 lines, with its middle at 50 or 150. A tile 200 high gets
        // a zoom of 32768, which is one half. The check for a picture has to come before this
        // division by the tile's height.
        draw_centred(tile, half * kHalfHeight + kHalfHeight / 2, (kHalfHeight << 16) / tilesizy[tile], kScreenStretch);
    }
}

}  // namespace

void mprintf(int32_t x, int row, MenuStyle style, std::string_view text) {
    const Line line = lay_out(text, style.proportional);
    // A given `x` is a real pixel and is never doubled. The centred row is likewise worked out
    // from `ydim` directly, so it does not pass through screen_y.
    const int32_t left = x == kMenuCentred ? xdim / 2 - line.width / 2 : x;
    const int32_t top = row == kMenuCentred ? ydim / 2 - kRowHeight / 2 : screen_y(row * kRowHeight);
    for (const Glyph& glyph : line.glyphs) draw_piece(left + glyph.x, top, glyph.tile, style);
}

void draw_slot_line(int slot, std::string_view name, int pal) {
    mprintf(slot_left(), slot_row(slot), {.pal = pal, .proportional = false},
            std::to_string(slot) + ' ' + std::string(name));
}

void draw_slot_cursor(int slot, int name_length) {
    draw_piece(slot_left() + kCursorOffset.x + kFixedAdvance * name_length,
               screen_y(slot_row(slot) * kRowHeight + kCursorOffset.y), Tile::TypingCursor);
}

void draw_slider(int32_t y, int value) {
    const int32_t left = xdim / 2 - tilesizx[Tile::SliderBar] / 2;
    draw_piece(left, screen_y(y), Tile::SliderBar);
    // The knob moves 7 pixels a step from 10 pixels inside the bar: value 0 puts it at 10, value
    // 16 at 122.
    draw_piece(left + kKnobStart + kKnobStep * value, screen_y(y), Tile::SliderKnob);
}

void showmenu() {
    if (!is_small_screen()) return draw_large_page(Tile::MenuTop);
    draw_full_screen_picture(Tile::MenuFrame);
    draw_full_screen_picture(Tile::MenuGlass, kScreenTranslucent);
}

void showhelpscreen() {
    if (!is_small_screen()) return draw_large_page(Tile::HelpTop);
    draw_full_screen_picture(Tile::Help);
}

void draw_full_screen_picture(int tile, unsigned flags) {
    draw_centred(tile, kReferenceHeight / 2, 1 << 16, flags);
}
