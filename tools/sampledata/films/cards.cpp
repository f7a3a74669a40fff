/*
 * Paints the scenery, panels, lettering and portraits that films and menus share, and turns a
 * finished canvas into palette indices. Callers start from the night sky, lay panels over it, then
 * text or a portrait over those. Everything stays in full colour until video_picture, which comes
 * last.
 */
#include "tools/sampledata/films/cards.h"

#include "tools/sampledata/art/cast.h"

namespace sampledata {
namespace {

constexpr int kLineHeight = 11;
constexpr float kSkyDither = 0.03f;

// One row of towers, lower and darker the nearer it is.
void draw_towers(Canvas& canvas, int depth, Colour colour) {
    for (int left = -5 * depth, number = 0; left < kCardWidth; ++number) {
        const int width = 14 + static_cast<int>(18 * speckle(number, depth, 1));
        // Each step back adds 20 pixels, so the far rows show above the near ones.
        const int height = 18 + 20 * depth + static_cast<int>(50 * speckle(number, depth, 2));
        const Rect tower{left, kCardHeight - height, width, height};
        canvas.fill(tower, colour);
        for (int y = tower.y + 4; y < kCardHeight; y += 5) {
            for (int x = left + 2; x < left + width - 3; x += 4) {
                if (speckle(x, y, depth) < 0.2f) canvas.fill({x, y, 2, 2}, tone(Ramp::Yellow, 0.6f - 0.15f * depth));
            }
        }
        left += width + 1;
    }
}

void for_each_line(std::string_view text, int top, auto write) {
    // The step runs before the test, so after the last line it adds 1 to npos, which wraps to 0
    // and removes nothing. Empty lines are passed on too, which keeps the gap between paragraphs.
    for (size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1), top += kLineHeight) {
        end = text.find('\n');
        write(text.substr(0, end), top);
    }
}

}  // namespace

Canvas night_city(Ramp sky) {
    Canvas canvas = paint(kCardWidth, kCardHeight, [&](int x, int y) {
        const bool star = y < 110 && speckle(x, y, 3) < 0.003f;
        // Squaring y keeps the upper sky dark: the tone is 0.04 at the top, 0.165 halfway down and
        // nearly 0.54 at the bottom.
        return star ? tone(Ramp::Grey, 0.6f) : tone(sky, 0.04f + 0.5f * y * y / (kCardHeight * kCardHeight));
    });
    // The farthest row goes first, so that nearer towers cover it.
    for (int depth = 2; depth >= 0; --depth) draw_towers(canvas, depth, tone(Ramp::Steel, 0.03f + 0.06f * depth));
    return canvas;
}

void draw_panel(Canvas& canvas, Rect area, Colour frame) {
    canvas.fill(area, frame);
    canvas.fill(area.inset(1), tone(Ramp::Steel, 0.08f));
}

void write_heading(Canvas& canvas, Spot centre, std::string_view text, Colour colour, float size) {
    // A heavier black copy, half a `size` down and right, has to be drawn first to serve as a
    // shadow.
    write_centred(canvas, {centre.x + size / 2, centre.y + size / 2}, text,
                  {.colour = kBlack, .size = size, .weight = 1.5f});
    write_centred(canvas, centre, text, {.colour = colour, .size = size, .weight = 1.2f});
}

void write_lines(Canvas& canvas, int left, int top, std::string_view text, Colour colour) {
    for_each_line(text, top, [&](std::string_view line, int y) { write_text(canvas, {left, y}, line, {colour}); });
}

void write_centred_lines(Canvas& canvas, int centre, int top, std::string_view text, Colour colour) {
    for_each_line(text, top, [&](std::string_view line, int y) {
        write_text(canvas, {centre - std::ssize(line) * kLetterAdvance / 2, y}, line, {colour});
    });
}

void draw_portrait(Canvas& canvas, Rect area, const TileSet& tiles, int lord_number, int zoom) {
    const ActorPictures pictures = actor_pictures(lord(lord_number));
    const ArtTile& tile = tiles.at(pictures.stand != 0 ? pictures.stand : pictures.walk);
    const auto texel = [&](int x, int y) {
        // Tiles are stored column by column. Anything outside the tile counts as clear, so the
        // area may be larger than the picture.
        return x >= 0 && x < tile.width && y >= 0 && y < tile.height ? tile.pixels[x * tile.height + y] : kClearIndex;
    };
    // Finds the first solid texel in the middle column, taken as the top of the head.
    int crown = 0;
    while (crown < tile.height && texel(tile.width / 2, crown) == kClearIndex) ++crown;

    canvas.gradient(area, tone(Ramp::Steel, 0.2f), tone(Ramp::Steel, 0.55f));
    canvas.each(area, [&](int x, int y, Pixel& pixel) {
        // Centres the tile across the area and starts four texels above the crown. For a tile 64
        // wide at zoom 2 in an area 80 wide, the left edge shows texel (128 - 80) / 2 / 2 = 12.
        const int index =
            texel((x - area.x + (tile.width * zoom - area.width) / 2) / zoom, (y - area.y) / zoom + crown - 4);
        if (index == kClearIndex) return;
        // The palette holds three levels of 0 to 63 for each colour.
        const uint8_t* levels = &sample_palette()[3 * index];
        pixel.colour = {levels[0] / 63.0f, levels[1] / 63.0f, levels[2] / 63.0f};
    });
}

Bytes video_picture(const Canvas& canvas) {
    const ArtTile tile = to_tile(canvas, kSkyDither);
    Bytes rows;
    for (int y = 0; y < tile.height; ++y) {
        for (int x = 0; x < tile.width; ++x) rows.push_back(tile.pixels[x * tile.height + y]);
    }
    return rows;
}

}  // namespace sampledata
