// Floor and ceiling textures, and water.
#include <algorithm>
#include <cmath>

#include "tools/sampledata/art/gallery.h"
#include "tools/sampledata/art/sculpture.h"
#include "tools/sampledata/art/surfaces.h"
#include "tools/sampledata/kit/palette.h"

namespace sampledata {
namespace {

// Paints the floor and ceiling textures and the two animated liquids. Most painters take a plain
// material, add joints, marks or fittings, and return the canvas; some build on another, as the
// road markings do on asphalt and the ceiling light on the ceiling tiles. Patterns are spaced to
// carry on across the texture's edges where it repeats. draw_floors files the results, and the
// liquids use kWaterFrames both for the length of the loop and for the step between frames.
constexpr int kWaterFrames = 8;

Canvas asphalt() {
    Canvas road = material(0x484848, 0.35f, 0.25f);
    crack(road, {30, 20}, 36);
    return road;
}

Canvas marked_road(std::initializer_list<Rect> marks, uint32_t colour) {
    Canvas road = asphalt();
    for (const Rect mark : marks)
        road.each(mark,
                  [&](int x, int y, Pixel&) { road.plot(x, y, rgb(colour), 0.5f + 0.7f * blotches(x, y, 16, 16, 1)); });
    return road;
}

Canvas slabs(uint32_t colour, float grain, const Bond& bond) {
    Canvas floor = material(colour, grain, 0.18f);
    lay(floor, kWholeTexture, bond);
    return floor;
}

Canvas chequer() {
    Canvas floor = material(0xc0c4c8, 0.04f, 0.14f);
    floor.each(kWholeTexture, [](int x, int y, Pixel& pixel) {
        // Squares whose column and row add up to an odd number are dark: (40, 10) gives 1 + 0.
        // Scaling the dark colour by the old brightness keeps the material's grain visible.
        if ((x / 32 + y / 32) % 2) pixel.colour = rgb(0x485868) * luminance(pixel.colour);
    });
    lay(floor, kWholeTexture, {32, 32, 0, 0x505458, 0.06f, 0.08f});
    return floor;
}

Canvas carpet(uint32_t colour, uint32_t pattern) {
    Canvas floor = material(colour, 0.25f, 0.12f);
    floor.each(kWholeTexture, [&](int x, int y, Pixel&) {
        // Distance from the middle of a 32-pixel cell, counted along the axes. The value 14 draws
        // a diamond outline, as at (16, 2), and values below 3 a spot in its centre.
        const int diamond = std::abs(x % 32 - 16) + std::abs(y % 32 - 16);
        if (diamond == 14 || diamond < 3) floor.plot(x, y, rgb(pattern), 0.5f);
    });
    return floor;
}

Canvas planks() {
    Canvas floor = timber(0x8c643c);
    lay(floor, kWholeTexture, {128, 8, 48, 0x302010, 0.3f, 0.1f});
    return floor;
}

Canvas grass() {
    Canvas floor = material(0x486c2c, 0.3f, 0.45f);
    for (int blade = 0; blade < 1400; ++blade) {
        const auto place = [&](int which) { return static_cast<int>(speckle(blade, which, 3) * kTextureSize); };
        // Strokes alternate between lighter and darker so that the average brightness changes
        // little. The -1 centres the three-pixel stroke on the chosen row.
        floor.light({place(0), place(1) - 1, 1, 3}, blade % 2 ? 1.3f : 0.75f);
    }
    return floor;
}

Canvas sand() {
    Canvas floor = material(0xc8a468, 0.12f, 0.1f);
    floor.each(kWholeTexture, [](int x, int y, Pixel& pixel) {
        // A wave takes 360 / 22.5 = 16 rows, so a whole number of them fits the texture and top
        // meets bottom. The noise shifts the phase, which bends the ripples.
        pixel.colour = pixel.colour * (1 + 0.06f * std::sin(radians(y * 22.5f) + 12 * blotches(x, y, 3, 3, 2)));
    });
    return floor;
}

Canvas rails() {
    Canvas floor = material(0x54504c, 0.25f, 0.4f);
    cobble(floor, 28, 0.5f);
    // Sleepers start at 10, 42, 74 and 106; the next would be 138, which is 10 in the following
    // copy of the texture. The rails are drawn afterwards so that they lie on top.
    for (int x = 10; x < kTextureSize; x += 32) plate(floor, {x, 14, 12, 100}, 0x4c3420);
    for (int y : {31, 92}) pipe(floor, rows(y, 5), 0xa8b0b8);
    return floor;
}

Canvas tread_plate() {
    Canvas floor = material(0x687480, 0.08f, 0.25f);
    for (int stud = 0; stud < 256; ++stud) {
        // Studs fill a 16 by 16 grid, and the slant alternates with column plus row. Stud 17 is
        // column 1, row 1, centred at (12, 12), and leans the same way as stud 0.
        const int x = stud % 16 * 8 + 4, y = stud / 16 * 8 + 4, slant = (stud + stud / 16) % 2 ? 2 : -2;
        // The dark line sits one pixel lower and is drawn first, so it remains as a shadow under
        // the light one.
        floor.line({x - 2, y + 1 - slant}, {x + 2, y + 1 + slant}, 1.2f, rgb(0x384048));
        floor.line({x - 2, y - slant}, {x + 2, y + slant}, 1.2f, rgb(0x909cac));
    }
    lay(floor, kWholeTexture, {128, 128, 0, 0x202428, 0});
    return floor;
}

Canvas conveyor() {
    Canvas floor = material(0x383838, 0.2f, 0.2f);
    lay(floor, kWholeTexture, {8, 128, 0, 0x101010, 0.15f, 0.5f});
    for (int y : {0, 118}) hazard_stripes(floor, rows(y, 10));
    return floor;
}

Canvas warp_pad() {
    Canvas floor = slabs(0x384458, 0.06f, {128, 128, 0, 0x101418, 0});
    rivet_corners(floor, kWholeTexture.inset(3));
    floor.disc({64, 64}, 56, rgb(0x0c1828));
    // The rings have radii 10, 24, 38 and 52, so they stay within the dark disc.
    for (int radius = 10; radius < 56; radius += 14) floor.ring({64, 64}, radius, 3, rgb(0x30b8c8));
    floor.glow({64, 64}, 62, rgb(0x68c8d0));
    return floor;
}

Canvas ceiling_tiles() {
    return slabs(0xb8b8b8, 0.14f, {32, 32, 0, 0x686868, 0.05f, -0.1f});
}

Canvas ceiling_light() {
    Canvas ceiling = ceiling_tiles();
    // The glow comes before the fitting, so it brightens the tiles around it and not the housing
    // or the tubes.
    ceiling.glow({64, 64}, 64, kWhite * 0.25f);
    plate(ceiling, {32, 46, 64, 36}, 0xa0a8b0);
    for (int y : {52, 68}) lamp(ceiling, {36, y, 56, 8}, 0xfffce0);
    return ceiling;
}

Canvas ceiling_girders() {
    Canvas ceiling = material(0x484c50, 0.1f, 0.3f);
    slats(ceiling, kWholeTexture, 8);
    // The pipe is drawn before the girders so that they pass in front of it.
    pipe(ceiling, rows(92, 8), 0x808890);
    for (int x : {24, 88}) {
        plate(ceiling, columns(x, 16), 0x784030);
        for (int y = 0; y < kTextureSize; y += 32) rivet_corners(ceiling, {x, y, 16, 24});
    }
    return ceiling;
}

// Worn yellow paint, where the floor shows through: a frame, and two chevrons with their tips to the top.
Canvas door_mark() {
    constexpr int kBand = 10, kChevronHalfWidth = 40, kTips[] = {22, 58};
    Canvas mark(kTextureSize, kTextureSize);
    mark.each(kWholeTexture, [&](int x, int y, Pixel& pixel) {
        const int edge = std::min({x, y, kTextureSize - 1 - x, kTextureSize - 1 - y});
        // Distance from the line between the two middle columns: 63 and 64 both give 0, and 24
        // gives 39. This makes the chevrons exactly symmetrical, spanning columns 24 to 103.
        const int across = std::abs(2 * x + 1 - kTextureSize) / 2;
        const bool chevron = across < kChevronHalfWidth && std::ranges::any_of(kTips, [&](int tip) {
                                 // The band slopes down by one row per column from its tip. For
                                 // the first chevron it covers rows 22 to 31 in the middle and 61
                                 // to 70 at the ends.
                                 return y - tip - across >= 0 && y - tip - across < kBand;
                             });
        if ((edge < kBand || chevron) && blotches(x, y, 16, 16, 7) > 0.3f)
            pixel = {rgb(0xd8b828) * (0.85f + 0.25f * speckle(x, y, 7)), 1};
    });
    return mark;
}

// Bright ripples wherever two swells, each turning once in the loop, cancel out.
Canvas liquid(Ramp ramp, float level, int frame) {
    // A frame turns the phase by 45 degrees, so a ninth frame would equal the first.
    const float turn = 360.0f * frame / kWaterFrames;
    return paint(kTextureSize, kTextureSize, [&](int x, int y) {
        // The noise periods match the texture size, 128 / 32 = 4 and 128 / 16 = 8, so the edges
        // meet. The swells turn in opposite directions, which makes the ripples shift instead of
        // sliding as a whole.
        const float swell = std::sin(radians(turn + 900 * noise(x / 32.0f, y / 16.0f, {4, 8}, 1))) +
                            std::sin(radians(-turn + 700 * noise(x / 16.0f, y / 32.0f, {8, 4}, 2)));
        // The highlight appears only while the sum is within 0.4 of zero. At level 0.42 a sum of 0
        // gives 0.58, a sum of 2 gives 0.50 and a sum of -2 gives 0.34.
        return tone(ramp, level + 0.04f * swell + 0.16f * saturate(1 - 2.5f * std::abs(swell)));
    });
}

}  // namespace

void draw_floors(Gallery& gallery) {
    using namespace Texture;
    gallery.add(Asphalt, "ASPHALT", asphalt());
    // The stripe stops 24 pixels short of both ends, so repeated tiles show dashes of 80 with gaps
    // of 48.
    gallery.add(RoadLine, "ROAD_LINE", marked_road({{24, 61, 80, 6}}, 0xd8b828));
    gallery.add(Crossing, "CROSSING", marked_road({rows(16, 32), rows(80, 32)}, 0xc8c8c8));
    gallery.add(Pavement, "PAVEMENT", slabs(0x8c8c8c, 0.16f, {64, 32, 32, 0x404040, 0.14f, 0.12f}));
    gallery.add(PlatformTiles, "PLATFORM_TILES", slabs(0x8c8068, 0.12f, {32, 32, 0, 0x403828, 0.18f, 0.12f}));
    gallery.add(Chequer, "CHEQUER", chequer());
    gallery.add(BlueCarpet, "BLUE_CARPET", carpet(0x384c68, 0x7890b0));
    gallery.add(RedCarpet, "RED_CARPET", carpet(0x781818, 0xc89030));
    gallery.add(Planks, "PLANKS", planks());
    gallery.add(Grass, "GRASS", grass());
    gallery.add(Sand, "SAND", sand());
    gallery.add(Rails, "RAILS", rails());
    gallery.add(TreadPlate, "TREAD_PLATE", tread_plate());
    gallery.add(Conveyor, "CONVEYOR", conveyor());
    gallery.add(WarpPad, "WARP_PAD", warp_pad());
    gallery.add(CeilingTiles, "CEILING_TILES", ceiling_tiles());
    gallery.add(CeilingLight, "CEILING_LIGHT", ceiling_light());
    gallery.add(CeilingGirders, "CEILING_GIRDERS", ceiling_girders());
    gallery.add(DoorMark, "DOOR_MARK", door_mark());
    // Speed 4 holds a frame for 16 clock ticks and speed 5 for 32, so the slime moves at half the
    // pace of the water.
    gallery.add_loop(Water, "WATER", kWaterFrames, 4, [](int frame) { return liquid(Ramp::Cyan, 0.42f, frame); });
    gallery.add_loop(Slime, "SLIME", kWaterFrames, 5, [](int frame) { return liquid(Ramp::Moss, 0.48f, frame); });
}

}  // namespace sampledata
