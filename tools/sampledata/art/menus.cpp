// The menus' font and backgrounds, and the help page.
#include <span>

#include "game/level/tiles.h"
#include "tools/sampledata/art/gallery.h"
#include "tools/sampledata/art/skies.h"
#include "tools/sampledata/kit/lettering.h"

namespace sampledata {
namespace {

// Above 640 by 400 a page is two tiles, scaled to the screen's height. It fills a wide screen; text keeps to the part
// that a 4:3 screen shows.
constexpr int kLargeWidth = 856, kLargeHeight = 480, kLargeTextWidth = 620;
constexpr int kSmallWidth = 320, kSmallHeight = 200;

// Silver, so that each menu palette can repaint it. Rows of text are 12 pixels apart on a small screen.
Canvas menu_letter(char character) {
    // The letter starts a little in from the corner, which leaves the outline some room at the
    // left.
    Canvas letter(14, 12);
    write_text(letter, {1.5f, 0.4f}, std::string(1, character), {kWhite, 1.5f, 1.45f, 1.4f});
    // Shades from 1.02 in the top row to about 0.71 in the bottom one, and darkens thinly covered
    // edge pixels: half cover leaves 0.675 of the row's brightness. This must come before the
    // outline, whose black it would repaint.
    letter.each(letter.bounds(), [](int, int y, Pixel& pixel) {
        pixel.colour = kWhite * ((1.02f - 0.028f * y) * (0.35f + 0.65f * pixel.cover));
    });
    letter.outline(kBlack);
    return letter;
}

// The tiles of a run follow the character codes, so 'C' lands two after MenuLetterA. Only the
// first of a run carries the name.
void draw_menu_font(Gallery& gallery) {
    constexpr struct {
        int16_t tile;
        char first, last;
        const char* name;
    } kRuns[] = {{Tile::MenuLetterA, 'A', 'Z', "MENU_LETTERS"},
                 {Tile::MenuDigitZero, '0', '9', "MENU_DIGITS"},
                 {Tile::MenuExclamation, '!', '/', "MENU_PUNCTUATION"}};
    for (const auto& [tile, first, last, name] : kRuns)
        for (char character = first; character <= last; ++character)
            gallery.add(tile + character - first, character == first ? name : "", menu_letter(character));
}

// The letters get a canvas of their own, so that the colouring and the outline touch nothing else
// on the page.
void add_title(Canvas& page, Spot centre, float size) {
    Canvas title(page.width(), page.height());
    write_centred(title, centre, "KORVAX", {kWhite, size, 1.25f, 1.25f});
    title.each(title.bounds(), [&](int, int y, Pixel& pixel) {
        // Runs from -1 at the top of the letters through 0 at their middle to 1 at the bottom. At
        // size 10 and a centre of 400 those are rows 365, 400 and 435. The colour jumps at the
        // middle, from blue-green to pink, like a horizon.
        const float down = (y - centre.y) / (3.5f * size);
        pixel.colour = down < 0 ? mix(kWhite, rgb(0x40b0c0), down + 1) : mix(rgb(0xc83c88), rgb(0xffd880), down);
    });
    title.outline(kBlack);
    // The shadow, half a `size` to the right and down, goes on the page before the title, which
    // then covers most of it.
    write_centred(page, {centre.x + size / 2, centre.y + size / 2}, "KORVAX", {kBlack, size, 1.25f, 1.5f});
    page.paste(title, 0, 0);
}

// Dark above, where the text goes.
Canvas night_city(int width, int height) {
    Canvas page(width, height, rgb(0x080c1c));
    // The two gradients meet at four fifths of the height in the same colour, so no edge shows. On
    // a page of 480 rows the sky is plain down to 192, and the second gradient begins at 384.
    page.gradient({0, height * 2 / 5, width, height * 2 / 5}, rgb(0x080c1c), rgb(0x583c90));
    page.gradient({0, height * 4 / 5, width, height}, rgb(0x583c90), rgb(0xff6090));
    add_stars(page, page.bounds());
    // The skyline comes after the stars to hide those behind the buildings.
    add_skyline(page, height, height * 2 / 5, rgb(0x30284c));
    return page;
}

Canvas large_background() {
    Canvas page = night_city(kLargeWidth, kLargeHeight);
    add_title(page, {kLargeWidth / 2, 400}, 10);
    return page;
}

// The game draws this and then the glass, translucent, over the view; the text stands in the upper half.
Canvas small_frame() {
    // The canvas starts out empty, and what the skyline and title leave open is where small_glass
    // puts its glass.
    Canvas page(kSmallWidth, kSmallHeight);
    add_skyline(page, kSmallHeight, 70, rgb(0x483c78));
    add_title(page, {kSmallWidth / 2, 170}, 4.5f);
    return page;
}

Canvas small_glass() {
    const Canvas frame = small_frame();
    Canvas glass(kSmallWidth, kSmallHeight, rgb(0x04040c));
    // The glass covers exactly the pixels where the frame isn't solid, so the two never overlap
    // and leave no hole. It is made from the frame itself and follows any change to it.
    glass.each(glass.bounds(), [&](int x, int y, Pixel& pixel) { pixel.cover = !frame.at(x, y).solid(); });
    return glass;
}

struct Binding {
    const char *keys, *action;
};

constexpr Binding kPlayKeys[] = {
    {"Arrows", "Walk, turn"}, {", .", "Side-step"},    {"Alt", "Strafe"},
    {"Shift", "Run"},         {"X", "Jump"},           {"C", "Crouch"},
    {"Space", "Use"},         {"Ctrl", "Fire"},        {"1-8", "Choose gun"},
    {"/", "Hide gun"},        {"Enter", "Throw item"}, {"Caps", "Mouse look"},
    {"Home", "Centre view"},  {"Mouse", "Fire, use"},  {"Tab", "Map"},
    {"- =", "View size"},
};
constexpr Binding kScreenKeys[] = {
    {"R", "Rear view"},   {"E", "Time, score"},  {"H", "Health meter"}, {"I", "Inventory"},
    {"G", "Cross-hair"},  {"Esc", "Menu"},       {"F1", "Help"},        {"F2", "Save"},
    {"F3", "Load"},       {"F4", "Abort"},       {"F6", "Mouse speed"}, {"F8", "Volume"},
    {"F9", "Brightness"}, {"F12", "Screenshot"}, {"Alt Q", "Give up"},  {"NumLk", "Console"},
};

// Lays out both sizes of the page from its height. The rows are 10 pixels high on a page of 200
// and 24 on one of 480, while `size` scales the lettering and the key caps.
Canvas help_page(int width, int height, int table_width, float size) {
    Canvas page = night_city(width, height);
    const int row_height = height / 20, key_width = static_cast<int>(41 * size);

    write_centred(page, {width / 2, row_height * 1.2f}, "CONTROLS", {rgb(0xf8dc50), size * 1.5f, 1.3f, 1.2f});
    int left = (width - table_width) / 2;
    for (const std::span<const Binding> bindings : {std::span(kPlayKeys), std::span(kScreenKeys)}) {
        int top = row_height * 5 / 2;
        // Sixteen bindings are as many as fit. On the small page the card then ends at row 187,
        // just where the footer begins; on the large one it ends at 446 and the footer begins at
        // 449.
        const Rect card{left, top - 3, table_width * 31 / 64, row_height * static_cast<int>(bindings.size()) + 5};
        page.fill(card, rgb(0x141c28));
        page.bevel(card, 0.9f);
        for (const auto& [keys, action] : bindings) {
            const Rect cap{left + 5, top, key_width, row_height - static_cast<int>(size * 1.5f)};
            const float middle = cap.y + cap.height / 2.0f;
            page.fill(cap, rgb(0x384860));
            page.bevel(cap, 0.35f);
            write_centred(page, {cap.x + cap.width / 2, middle}, keys, {rgb(0xffe890), size});
            // write_text takes the top of the letters and write_centred their middle, hence the
            // step up by half a letter's height, 3.5 times the size.
            write_text(page, {cap.x + cap.width + 7 * size, middle - 3.5f * size}, action, {rgb(0xd4e4f4), size});
            top += row_height;
        }
        // Mirrors the card for the second table. On the small page the first is at 10 and 145
        // wide, so the second goes to 320 - 10 - 145 = 165 and leaves 10 at the right.
        left = width - left - card.width;
    }
    // Blanks out the city behind the note, so that it can be read.
    page.fill({0, height - row_height * 13 / 10, width, height}, rgb(0x080c1c));
    write_centred(page, {width / 2, height - row_height * 0.7f}, "These are the default keys. Esc returns.",
                  {kWhite, size});
    return page;
}

// The page must be kLargeWidth by kLargeHeight, since the cuts are fixed. The halves take
// neighbouring tiles, and their suffixes keep the large help page's names apart from the small
// one's.
void add_large_page(Gallery& gallery, int top_tile, const std::string& name, const Canvas& page) {
    constexpr int kHalf = kLargeHeight / 2;
    gallery.add(top_tile, name + "_TOP", to_tile(page.cut({0, 0, kLargeWidth, kHalf}), kSmoothDither));
    gallery.add(top_tile + 1, name + "_BOTTOM", to_tile(page.cut({0, kHalf, kLargeWidth, kHalf}), kSmoothDither));
}

}  // namespace

void draw_menus(Gallery& gallery) {
    draw_menu_font(gallery);
    gallery.add(Tile::MenuFrame, "MENU_FRAME", small_frame());
    gallery.add(Tile::MenuGlass, "MENU_GLASS", small_glass());
    add_large_page(gallery, Tile::MenuTop, "MENU", large_background());
    gallery.add(Tile::Help, "HELP", help_page(kSmallWidth, kSmallHeight, kSmallWidth - 20, 1));
    add_large_page(gallery, Tile::HelpTop, "HELP", help_page(kLargeWidth, kLargeHeight, kLargeTextWidth, 2));
}

}  // namespace sampledata
