// Wall textures, solid and see-through.
#include <cmath>

#include "tools/sampledata/art/gallery.h"
#include "tools/sampledata/art/surfaces.h"
#include "tools/sampledata/kit/lettering.h"

namespace sampledata {
namespace {

// Masonry.

Canvas masonry(uint32_t colour, const Bond& bond, float dirt, uint32_t grime = 0x181410) {
    Canvas wall = material(colour, 0.22f, 0.3f);
    lay(wall, kWholeTexture, bond);
    // Dirt goes on last, so that it settles on bricks and mortar alike.
    weather(wall, dirt, grime);
    return wall;
}

Canvas red_brick() {
    return masonry(0x944834, {16, 8, 8, 0x585044, 0.4f}, 0.45f);
}

Canvas graffiti_brick() {
    // The tag is written on a canvas of its own, so that it can be bent and thinned before it
    // reaches the bricks.
    Canvas wall = red_brick(), tag(kTextureSize, kTextureSize);
    // The wide dark word, one pixel down and to the right, forms an outline and shadow for the
    // thinner coloured one written over it.
    write_centred(tag, {64, 74}, "KOR", {rgb(0x181820), 5, 1.1f, 2.2f});
    write_centred(tag, {63, 73}, "KOR", {rgb(0x40c0c8), 5, 1.1f, 1.3f});
    write_centred(tag, {70, 105}, "is watching", {rgb(0xe8d050), 1.4f, 1, 1.1f});
    tag.each(kWholeTexture, [&](int x, int y, Pixel& pixel) {
        // Shifts each column by up to 4 rows along a sine wave; the clamp keeps the result on the
        // texture.
        const int wavy = std::clamp(y + static_cast<int>(4 * std::sin(x / 11.0f)), 0, kTextureSize - 1);
        // Row 7 of every 8 is a mortar joint in red_brick, where the paint covers about half as
        // much. The 8 must match the height of those bricks.
        wall.plot(x, wavy, pixel.colour, pixel.cover * (wavy % 8 == 7 ? 0.45f : 0.85f));
    });
    return wall;
}

Canvas concrete() {
    Canvas wall = material(0x8c8c8c, 0.13f, 0.22f);
    crack(wall, {24, 14}, 40);
    crack(wall, {88, 70}, 30);
    // Follows the cracks, so that the grime runs over them too.
    weather(wall, 0.25f);
    return wall;
}

Canvas concrete_panels() {
    Canvas wall = material(0x948c78, 0.13f, 0.2f);
    lay(wall, kWholeTexture, {64, 64, 0, 0x383428, 0.12f});
    for (int hole = 0; hole < 16; ++hole) {
        // Pits are 32 pixels apart, so each panel of 64 has two by two of them. Hole 5 is at {46,
        // 46}.
        const Rect pit{hole % 4 * 32 + 14, hole / 4 * 32 + 14, 4, 4};
        wall.light(pit, 0.7f);
        wall.bevel(pit, -0.45f);
    }
    weather(wall, 0.35f);
    return wall;
}

Canvas subway_tiles(uint32_t band) {
    Canvas wall = material(0xd0c8b0, 0.03f, 0.08f);
    // Bands are tinted before the tiles are laid, which leaves the mortar in its own colour. Their
    // edges fall on courses of 8 rows: rows 24 to 39 are two courses, and rows 96 to 119 are
    // three.
    tint(wall, rows(24, 16), band);
    tint(wall, rows(96, 24), band);
    // Must follow the tint, which levels the average brightness and would undo the darkening.
    wall.light(rows(96, 24), 0.75f);
    lay(wall, kWholeTexture, {16, 8, 8, 0x706858, 0.09f, 0.12f});
    plate(wall, rows(120, 8), 0x383838);
    weather(wall, 0.2f, 0x403420);
    return wall;
}

Canvas tunnel_wall() {
    Canvas wall = masonry(0x585858, {64, 32, 0, 0x181818, 0.15f}, 0.6f);
    pipe(wall, rows(52, 5), 0x303030);
    pipe(wall, rows(60, 4), 0x944834);
    pipe(wall, rows(67, 7), 0x60748c);
    // The brackets reach from row 49 to 77 and are drawn after the pipes, which end at row 73, so
    // they hold all three.
    for (int x : {28, 92}) plate(wall, {x, 49, 5, 29}, 0x707070);
    // The dirt is already on from masonry, so the lamp stays bright.
    lamp(wall, {56, 20, 14, 6}, 0xffc860);
    return wall;
}

Canvas stones(uint32_t colour, int count, float depth) {
    // `count` decides what this becomes: 5 to a row gives large rocks, while 24 and 28 give leaves
    // and gravel.
    Canvas wall = material(colour, 0.25f, 0.6f);
    cobble(wall, count, depth);
    return wall;
}

// Interiors.

Canvas office_wall() {
    Canvas wall = material(0xc8c0a8, 0.05f, 0.05f);
    tint(wall, rows(88, 40), 0x587088);
    // A block as high as the area, 40 rows, makes a single course of upright panels.
    lay(wall, rows(88, 40), {32, 40, 0, 0x303c48, 0.04f, 0.15f});
    plate(wall, rows(0, 5), 0xe0d8c0);
    // Covers rows 85 to 88 and so hides the seam where the tinted part begins at row 88.
    plate(wall, rows(85, 4), 0x8c6038);
    plate(wall, rows(121, 7), 0x543820);
    return wall;
}

Canvas office_window() {
    Canvas wall = office_wall();
    plate(wall, {12, 18, 104, 63}, 0xa0a8b0);
    for (int x : {16, 66}) {
        window(wall, {x, 22, 46, 55}, 0x101c48, 0x684080);
        for (int tower = 0; tower < 5; ++tower) {
            // Towers stand on row 77, the pane's lower edge, and are 10 to 29 pixels high. Using x
            // in the noise gives the two panes different skylines.
            const int height = 10 + static_cast<int>(20 * speckle(tower, x, 1));
            wall.each({x + 1 + tower * 9, 77 - height, 8, height}, [](int px, int py, Pixel& pixel) {
                // Lit windows can appear on odd columns and every third row, and about half of
                // those places are dark.
                pixel.colour = rgb(px % 2 && py % 3 == 0 && speckle(px, py, 2) > 0.5f ? 0xf0d870 : 0x101420);
            });
        }
        // The blind hangs over the upper 18 rows of the finished pane, so it must be drawn after
        // the window's reflections.
        wall.fill({x, 22, 46, 18}, rgb(0xc0c0b8));
        slats(wall, {x, 22, 46, 18}, 3);
    }
    return wall;
}

Canvas wood_panels() {
    const Canvas boards = timber(0x744c2c);
    // Reads the timber with x and y swapped, which turns its level grain upright. This works
    // because the texture is square.
    Canvas wall = paint(kTextureSize, kTextureSize, [&](int x, int y) { return boards.at(y, x).colour; });
    for (int x = 0; x < kTextureSize; x += 64) {
        for (const Rect panel : {Rect{x + 7, 10, 50, 68}, Rect{x + 7, 94, 50, 22}}) {
            // A sunken outer edge and a raised inner one make the middle of the panel stand out
            // from a groove.
            wall.bevel(panel, -0.4f, 2);
            wall.bevel(panel.inset(6), 0.25f);
        }
    }
    plate(wall, rows(84, 4), 0x9c7040);
    plate(wall, rows(122, 6), 0x402c18);
    return wall;
}

Canvas marble() {
    Canvas wall = paint(kTextureSize, kTextureSize, [](int x, int y) {
        // Veins are where the sine crosses zero; the blotches bend them. Over 128 pixels x * 0.049
        // comes to 6.27, almost a full turn, so the pattern meets itself at the edges.
        const float vein = std::abs(std::sin((x + y) * 0.049f + 9 * blotches(x, y, 4, 4, 6)));
        // The root rises steeply from 0, which keeps the dark veins thin: a value of 0.04 is
        // already mixed at 0.22.
        return mix(rgb(0x808080), rgb(0xd0d0d0), std::sqrt(vein) * 1.1f);
    });
    lay(wall, kWholeTexture, {64, 64, 0, 0x485058, 0.06f, 0.14f});
    return wall;
}

Canvas computer_bank() {
    // The lights below choose from this table with a factor of 5.9, so that even a noise value of
    // 1 gives index 5, the last entry. A new entry needs a larger factor. Green is listed twice
    // and so comes up more often.
    constexpr uint32_t kLights[] = {0x40e050, 0xf03020, 0xf0c828, 0x183018, 0x40e050, 0x301010};
    Canvas wall = material(0x20242c, 0.1f, 0);
    for (int unit = 0; unit < 10; ++unit) {
        // Two racks to a row, five rows: unit 5 is the right one of the third row, at {67, 52}.
        const Rect rack{3 + unit % 2 * 64, 4 + unit / 2 * 24, 58, 22};
        plate(wall, rack, 0x506074);
        // Units 0, 3, 6 and 9 are screens with a bar chart; the rest have slats and a field of
        // five by three lights.
        if (unit % 3 == 0) {
            window(wall, rack.inset(3), 0x082810, 0x0c3818);
            for (int x = rack.x + 5; x < rack.x + 52; x += 3)
                wall.line({x + 0.5f, rack.y + 17}, {x + 0.5f, rack.y + 16 - 10 * speckle(x, unit, 1)}, 1,
                          rgb(0x50e060));
            continue;
        }
        slats(wall, {rack.x + 4, rack.y + 4, 22, 15}, 3);
        for (int light = 0; light < 15; ++light)
            wall.fill({rack.x + 30 + light % 5 * 5, rack.y + 5 + light / 5 * 5, 3, 2},
                      rgb(kLights[static_cast<int>(speckle(light, unit, 2) * 5.9f)]));
    }
    return wall;
}

Canvas lift_wall() {
    Canvas wall = paint(kTextureSize, kTextureSize, [](int x, int y) {
        // Many cells across and just two down stretch the noise into fine upright lines, like
        // brushed steel, and the sine adds two broad sheens.
        return rgb(0x90a0b4) * (0.8f + 0.3f * blotches(x, y, 64, 2, 1) + 0.1f * std::sin(x * 0.098f));
    });
    // No variety, so both halves have the same brightness and just the seam between them shows.
    lay(wall, kWholeTexture, {64, 128, 0, 0x283038, 0});
    pipe(wall, rows(80, 5), 0xd0a840);
    lamp(wall, {12, 8, 104, 4}, 0xfff0c0);
    plate(wall, rows(118, 10), 0x303840);
    return wall;
}

// Industry.

Canvas metal_panels(uint32_t colour, float wear, uint32_t grime) {
    Canvas wall = material(colour, 0.07f, 0.18f);
    lay(wall, kWholeTexture, {64, 64, 0, 0x14181c, 0.15f, 0.35f});
    for (int panel = 0; panel < 4; ++panel) {
        const Rect area{panel % 2 * 64, panel / 2 * 64, 64, 64};
        rivet_corners(wall, area);
        // An inner edge 10 pixels in, slightly sunk, gives each panel a recessed field.
        wall.bevel(area.inset(10), -0.18f);
    }
    // The slats sit in the middle of the lower right panel alone, 16 pixels from its sides and 20
    // from its top and bottom.
    slats(wall, {80, 84, 32, 24}, 4);
    weather(wall, wear, grime);
    return wall;
}

Canvas corrugated(uint32_t colour, int pitch) {
    Canvas wall = material(colour, 0.08f, 0.15f);
    // One sine turn to a pitch makes a ridge and a groove, with factors from 0.68 to 1.16. The
    // pitch must divide the texture's width, as 8 and 16 do, or the ridges break at the edge.
    for (int x = 0; x < kTextureSize; ++x) wall.light(columns(x, 1), 0.92f + 0.24f * std::sin(x * 6.2832f / pitch));
    weather(wall, 0.5f, 0x583018);
    // The rails come after the rust and so stay free of it.
    for (int y : {0, 123}) plate(wall, rows(y, 5), colour);
    return wall;
}

Canvas container() {
    Canvas wall = corrugated(0x2c54a0, 16);
    // Lettering is added to the finished wall, so the rust doesn't cover it.
    write_centred(wall, {64, 36}, "VIVOVA", {rgb(0xd8d8d0), 2.6f, 1, 1.2f});
    write_centred(wall, {64, 56}, "FREIGHT 0417", {rgb(0xc0c0b8)});
    return wall;
}

Canvas pipes() {
    Canvas wall = masonry(0x484848, {32, 16, 16, 0x202020}, 0.4f);
    constexpr struct {
        int left, width;
        uint32_t colour;
    } kPipes[] = {{6, 26, 0x687c94}, {38, 10, 0xb06830}, {52, 10, 0xb06830}, {70, 18, 0x5c8040}, {96, 24, 0x909090}};
    for (const auto& [left, width, colour] : kPipes) {
        pipe(wall, columns(left, width), colour);
        // The first collar's height depends on the pipe's left side, so neighbours aren't level:
        // the pipe at 6 has collars at 14 and 78, the one at 38 at 46 and 110. Collars stick out 2
        // pixels on either side.
        for (int y = left % 40 + 8; y < kTextureSize - 8; y += 64) plate(wall, {left - 2, y, width + 4, 5}, colour);
    }
    // The valve's wheel is centred on the last pipe, whose middle is 96 + 12 = 108, and its two
    // spokes span the ring's radius of 9.
    wall.ring({108, 62}, 9, 3, rgb(0xc02020));
    wall.line({99, 62}, {117, 62}, 2, rgb(0x901818));
    wall.line({108, 53}, {108, 71}, 2, rgb(0x901818));
    weather(wall, 0.3f, 0x402410);
    return wall;
}

Canvas vent() {
    Canvas wall = material(0x707c88, 0.08f, 0.15f);
    wall.bevel(kWholeTexture, 0.35f, 2);
    rivet_corners(wall, kWholeTexture.inset(1));
    slats(wall, kWholeTexture.inset(12), 8);
    // This frame, two pixels wide, fills the space between the raised surface and the slats, which
    // start 12 pixels in, and makes the opening look deep.
    wall.bevel(kWholeTexture.inset(10), -0.5f, 2);
    weather(wall, 0.4f);
    return wall;
}

Canvas shelves() {
    Canvas wall = material(0x1c1c20, 0.2f, 0.3f);
    for (int shelf = 0; shelf < 3; ++shelf) {
        // Boards are at rows 38, 80 and 122, which leaves room above each for the tallest box of
        // about 33 rows.
        const int board = 38 + shelf * 42;
        for (int x = 7; x < 110; x += 29) {
            const int height = 16 + static_cast<int>(17 * speckle(x, shelf, 1));
            plate(wall, {x, board - height, 26, height}, speckle(x, shelf, 2) > 0.3f ? 0xa07848 : 0x60748c);
            wall.light({x + 11, board - height, 4, height / 2}, 1.25f);
            wall.fill({x + 3, board - 8, 8, 5}, rgb(0xd8d8d0));
        }
        // The board follows its boxes, so it covers the shadows that plate casts below them.
        plate(wall, rows(board, 5), 0xd06810);
    }
    for (int x : {0, 124}) plate(wall, columns(x, 4), 0x2c54a0);
    return wall;
}

Canvas crates() {
    Canvas wall = timber(0x9c7444);
    // Blocks as wide as the texture and 8 rows high turn the timber into level boards.
    lay(wall, kWholeTexture, {128, 8, 0, 0x382410, 0.2f, 0.1f});
    for (int crate = 0; crate < 4; ++crate) {
        const Rect side{crate % 2 * 64, crate / 2 * 64, 64, 64}, inner = side.inset(7);
        // The boards inside the frame are darkened before the brace is drawn, so the brace and the
        // frame appear to lie in front.
        wall.light(inner, 0.72f);
        wall.line({inner.x + 2, inner.y + 49}, {inner.x + 49, inner.y + 2}, 9, rgb(0x382410));
        wall.line({inner.x + 1, inner.y + 48}, {inner.x + 48, inner.y + 1}, 7, rgb(0x986c40));
        wall.bevel(inner, -0.45f);
        wall.bevel(side, 0.45f);
        rivet_corners(wall, side);
    }
    weather(wall, 0.2f);
    return wall;
}

Canvas hazard_wall() {
    // An empty canvas will do, as hazard_stripes sets the cover of every pixel itself. Its stripes
    // repeat every 16 pixels, which fits the texture's 128.
    Canvas wall(kTextureSize, kTextureSize);
    hazard_stripes(wall, kWholeTexture);
    weather(wall, 0.45f);
    return wall;
}

// Streets and trains.

Canvas tenement() {
    Canvas wall = masonry(0x845038, {16, 8, 8, 0x484034, 0.3f}, 0.4f);
    for (int x : {14, 78}) {
        // Just the right-hand window is lit.
        const bool lit = x > 64;
        plate(wall, {x - 4, 22, 44, 8}, 0x9c9480);
        plate(wall, {x - 1, 30, 38, 60}, 0xb8b4a8);
        // The two sashes are 26 rows high and start 28 rows apart, so two rows of the pale frame
        // show between them as a rail.
        for (int y : {33, 61}) window(wall, {x + 2, y, 32, 26}, lit ? 0xf0d070 : 0x384c68, lit ? 0xd89838 : 0x141c2c);
        plate(wall, {x - 5, 90, 46, 5}, 0x9c9480);
    }
    plate(wall, rows(119, 7), 0x847c68);
    return wall;
}

Canvas glass_tower() {
    Canvas wall = material(0x485460, 0.06f, 0.1f);
    for (int pane = 0; pane < 8; ++pane) {
        // Two of the eight panes are lit: the second in the upper row and the last in the lower
        // one.
        const bool lit = pane == 1 || pane == 7;
        window(wall, {2 + pane % 4 * 32, 4 + pane / 4 * 64, 28, 44}, lit ? 0xd0e8d8 : 0x3068a8,
               lit ? 0x58a0a0 : 0x142850);
    }
    for (int y : {51, 115}) plate(wall, rows(y, 12), 0x687c94);
    return wall;
}

Canvas shop_front() {
    Canvas wall = masonry(0x8c8470, {32, 16, 16, 0x484034}, 0.3f);
    plate(wall, {6, 6, 116, 22}, 0x281c30);
    // Glows on the dark board before the lettering goes on, so the letters keep their full colour.
    wall.glow({64, 17}, 44, rgb(0x501830));
    write_centred(wall, {64, 17}, "NOODLES", {rgb(0xff90c0), 2, 1.2f});
    window(wall, {9, 44, 110, 60}, 0x886838, 0x302418);
    for (int jar = 0; jar < 18; ++jar) {
        constexpr uint32_t kJars[] = {0xc03020, 0xe0b830, 0x50a040, 0xd8d0c0, 0x3868c0};
        // The squares modulo 7 run 0, 1, 4, 2, 2, 4, 1 and then repeat, which mixes the colours
        // without a visible order.
        pipe(wall, {14 + jar % 9 * 12, 64 + jar / 9 * 22, 7, 12}, kJars[jar * jar % 7 % 5]);
    }
    // Shelves lie right under the jars, which start at rows 64 and 86 and are 12 high; moving
    // either needs the same move of the other.
    for (int y : {76, 98}) plate(wall, {9, y, 110, 3}, 0x604020);
    for (int x = 4; x < 124; x += 10)
        wall.gradient({x, 31, 10, 16}, rgb(x / 10 % 2 ? 0x707070 : 0x701414), rgb(x / 10 % 2 ? 0xe8e8e0 : 0xd02020));
    // The awning ends at row 47, and this is its shadow on the window below.
    wall.light({4, 47, 120, 5}, 0.55f);
    return wall;
}

Canvas train_side() {
    Canvas wall = material(0xa0acbc, 0.04f, 0.1f);
    slats(wall, rows(92, 24), 4);
    plate(wall, rows(0, 10), 0x687888);
    plate(wall, rows(78, 9), 0xc82020);
    plate(wall, rows(118, 10), 0x282828);
    for (int x : {9, 73}) {
        // A dark frame, two pixels larger than the window on each side, that the pane is then set
        // into.
        wall.fill({x - 2, 28, 50, 42}, rgb(0x202020));
        window(wall, {x, 30, 46, 38}, 0xe8dca0, 0x908050);
    }
    weather(wall, 0.15f);
    return wall;
}

Canvas train_inside() {
    Canvas wall = material(0xc0bca8, 0.04f, 0.06f);
    lamp(wall, {4, 5, 120, 4}, 0xfff8d0);
    pipe(wall, rows(19, 3), 0xc0c8d0);
    for (int x : {9, 73}) window(wall, {x, 30, 46, 38}, 0x0c1018, 0x243040);
    for (int x = 1; x < kTextureSize; x += 32) {
        plate(wall, {x, 78, 29, 26}, 0xd06818);
        // The cushion starts two rows above the end of the backrest and is drawn as a pipe to make
        // it look round.
        pipe(wall, {x, 102, 29, 9}, 0xe87818);
    }
    plate(wall, rows(113, 15), 0x383c40);
    slats(wall, rows(116, 9), 3);
    return wall;
}

// The virtual arena.

Canvas virtual_grid() {
    return paint(kTextureSize, kTextureSize, [](int x, int y) {
        // The distance to the nearest main line, which lie 64 pixels apart: x = 60 gives 28 - 32,
        // so 4, and x = 3 gives 3. The line at 0 thus glows on both sides of the texture's edge.
        const int gap = std::min(std::abs((x + 32) % 64 - 32), std::abs((y + 32) % 64 - 32));
        const float fine = x % 16 == 0 || y % 16 == 0 ? 0.14f : 0;
        // The glow is full on a line and drops to about 0.38 two pixels away. Fine lines every 16
        // pixels add a faint 0.14.
        return mix(rgb(0x081028), rgb(0x60e8f0), fine + 1 / (1 + gap * gap * 0.4f));
    });
}

Canvas virtual_circuit() {
    Canvas wall = material(0x201438, 0.05f, 0.4f);
    for (int trace = 0; trace < 12; ++trace) {
        const Colour colour = rgb(trace % 3 ? 0x9068d8 : 0xe858a8);
        // Multiplying by 37 and taking the remainder of 70 scatters the bends between rows 20 and
        // 89. Trace 3 bends at 61 and resumes at 85.
        const int x = 6 + trace * 10, bend = 20 + trace * 37 % 70, end = bend + 24;
        // Starts above the texture, and the lower part ends below it, so that no line end shows at
        // the edges and the traces join when the texture repeats.
        wall.line({x, -2}, {x, bend}, 1.5f, colour);
        wall.line({x, bend}, {x + 5, bend + 5}, 1.5f, colour);
        wall.ring({x + 5, bend + 8}, 2.5f, 1.5f, colour);
        wall.line({x, end}, {x, 130}, 1.5f, colour);
        wall.disc({x, end}, 2.5f, rgb(0x80f0f0));
        wall.glow({x, end}, 9, rgb(0x205860));
    }
    return wall;
}

// See-through.

Canvas fence() {
    // The canvas starts empty and just the wires, the rail and the post set a cover, so the view
    // shows through the meshes. Where wires cross, the second test wins.
    Canvas wall(kTextureSize, kTextureSize);
    wall.each(rows(8, 120), [](int x, int y, Pixel& pixel) {
        if ((x + y) % 8 == 0) pixel = {rgb(0xa0a8b0), 1};
        if ((x - y) % 8 == 0) pixel = {rgb(0x687078), 1};
    });
    pipe(wall, rows(6, 4), 0x98a0a8);
    pipe(wall, columns(0, 5), 0x98a0a8);
    return wall;
}

Canvas bars(int top, int pitch, uint32_t colour) {
    Canvas wall(kTextureSize, kTextureSize);
    // The first bar is centred in its pitch, so the spacing carries on across the edge: a pitch of
    // 32 puts bars at 14, 46, 78 and 110.
    for (int x = pitch / 2 - 2; x < kTextureSize; x += pitch) pipe(wall, {x, top, 4, kTextureSize - top}, colour);
    for (int y : {top, (top + 123) / 2, 123}) pipe(wall, rows(y, 5), colour);
    // Rust changes the colour but not the cover, so the openings stay open.
    weather(wall, 0.4f, 0x583018);
    return wall;
}

Canvas glass() {
    Canvas wall = material(0x506070, 0.05f, 0);
    // Leaves three pixels of the material around the pane as its frame.
    window(wall, kWholeTexture.inset(3), 0xb8cce0, 0x7088a0);
    return wall;
}

}  // namespace

// Files each wall under its Texture number. Several walls share one painter with other arguments:
// masonry makes the sewer and the stone blocks, metal_panels the steel and the rust, and bars both
// the grate, which fills the texture, and the railing, which starts at row 80.
void draw_walls(Gallery& gallery) {
    using namespace Texture;
    gallery.add(0, "PLAIN", concrete_panels());  // what the editor gives to everything new
    gallery.add(RedBrick, "RED_BRICK", red_brick());
    gallery.add(GraffitiBrick, "GRAFFITI_BRICK", graffiti_brick());
    gallery.add(SewerBrick, "SEWER_BRICK", masonry(0x686050, {32, 16, 16, 0x202418, 0.35f, 0.3f}, 0.85f, 0x283c14));
    gallery.add(StoneBlocks, "STONE_BLOCKS", masonry(0xa49880, {64, 32, 32, 0x484034, 0.2f, 0.3f}, 0.3f));
    gallery.add(Concrete, "CONCRETE", concrete());
    gallery.add(ConcretePanels, "CONCRETE_PANELS", concrete_panels());
    gallery.add(SubwayTilesGreen, "SUBWAY_TILES_GREEN", subway_tiles(0x1c8890));
    gallery.add(SubwayTilesBlue, "SUBWAY_TILES_BLUE", subway_tiles(0x2c54b8));
    gallery.add(SubwayTilesRed, "SUBWAY_TILES_RED", subway_tiles(0xb82020));
    gallery.add(TunnelWall, "TUNNEL_WALL", tunnel_wall());
    gallery.add(OfficeWall, "OFFICE_WALL", office_wall());
    gallery.add(OfficeWindow, "OFFICE_WINDOW", office_window());
    gallery.add(WoodPanels, "WOOD_PANELS", wood_panels());
    gallery.add(Marble, "MARBLE", marble());
    gallery.add(SteelPanels, "STEEL_PANELS", metal_panels(0x60748c, 0.25f, 0x101418));
    gallery.add(RustPanels, "RUST_PANELS", metal_panels(0x78705c, 1.0f, 0x683418));
    gallery.add(Corrugated, "CORRUGATED", corrugated(0x8c9094, 8));
    gallery.add(Container, "CONTAINER", container());
    gallery.add(Pipes, "PIPES", pipes());
    gallery.add(Vent, "VENT", vent());
    gallery.add(ComputerBank, "COMPUTER_BANK", computer_bank());
    gallery.add(Shelves, "SHELVES", shelves());
    gallery.add(Crate, "CRATE", crates());
    gallery.add(HazardStripes, "HAZARD_STRIPES", hazard_wall());
    gallery.add(Rock, "ROCK", stones(0x807860, 5, 0.6f));
    gallery.add(Hedge, "HEDGE", stones(0x44682c, 24, 0.7f));
    gallery.add(Gravel, "GRAVEL", stones(0x68645c, 28, 0.5f));
    gallery.add(Tenement, "TENEMENT", tenement());
    gallery.add(GlassTower, "GLASS_TOWER", glass_tower());
    gallery.add(ShopFront, "SHOP_FRONT", shop_front());
    gallery.add(TrainSide, "TRAIN_SIDE", train_side());
    gallery.add(TrainInside, "TRAIN_INSIDE", train_inside());
    gallery.add(LiftWall, "LIFT_WALL", lift_wall());
    gallery.add(VirtualGrid, "VIRTUAL_GRID", virtual_grid());
    gallery.add(VirtualCircuit, "VIRTUAL_CIRCUIT", virtual_circuit());
    gallery.add(Fence, "FENCE", fence());
    gallery.add(Grate, "GRATE", bars(0, 16, 0x687078));
    gallery.add(Railing, "RAILING", bars(80, 32, 0xd0b028));
    gallery.add(Glass, "GLASS", glass());
}

}  // namespace sampledata
