// The tools that textures are painted with.
#include "tools/sampledata/art/surfaces.h"

#include <cmath>

namespace sampledata {

// Provides the painting steps that textures are layered from. material and timber make a whole new
// canvas, while the others change one in place, so callers start with a material, then lay, fit
// and finally wear it. plate, pipe and hazard_stripes replace both colour and cover, which lets
// them draw on an empty canvas too; slats, tint, cobble and weather rework the colour that is
// already there. Unevenness comes from speckle for single pixels and from blotches for larger
// areas, whose noise is scaled to a whole number of cells across the texture so that opposite
// edges meet.
float blotches(int x, int y, int across, int down, int seed) {
    return clouds(static_cast<float>(x) * across / kTextureSize, static_cast<float>(y) * down / kTextureSize,
                  {across, down}, seed);
}

Canvas material(uint32_t colour, float grain, float patches) {
    // The seed comes from the colour, so materials of different colours mostly get different
    // patterns, and the same colour gets the same one again.
    const int seed = colour % 1000;
    return paint(kTextureSize, kTextureSize, [&](int x, int y) {
        // Taking 0.5 from the noise centres it, which keeps the average colour: a grain of 0.22
        // varies the brightness from 0.89 to 1.11.
        return rgb(colour) * (1 + grain * (speckle(x, y, seed) - 0.5f) + patches * (blotches(x, y, 8, 8, seed) - 0.5f));
    });
}

Canvas timber(uint32_t colour) {
    return paint(kTextureSize, kTextureSize, [&](int x, int y) {
        // 1.57 is a quarter turn, so a ring repeats every four rows; the blotches shift it along
        // the board and make it wander like real grain.
        const float rings = std::sin(y * 1.57f + 14 * blotches(x, y, 2, 8, 3));
        return rgb(colour) * (0.8f + 0.08f * rings + 0.3f * blotches(x, y, 4, 64, 4) + 0.1f * speckle(x, y, 5));
    });
}

void lay(Canvas& canvas, Rect area, const Bond& bond) {
    // The work is done on a copy of the area, so blocks that stick out past its sides are cut off
    // there and don't mark the canvas around it.
    Canvas courses = canvas.cut(area);
    for (int course = 0; course * bond.height < area.height; ++course) {
        // Starts one block to the left so that a shifted course has no gap at its beginning: with
        // a width of 16 and a stagger of 8, course 1 starts at -8 and course 2 at -16.
        for (int x = course * bond.stagger % bond.width - bond.width; x < area.width; x += bond.width) {
            const Rect block{x, course * bond.height, bond.width - 1, bond.height - 1};
            // The position is wrapped, so the two halves of a block that is cut by the area's
            // sides get the same brightness. In a width of 128, the block at -8 and the one at 120
            // both count as 120.
            courses.light(block, 1 + bond.variety * (speckle((x + area.width) % area.width, course, 8) - 0.5f));
            courses.bevel(block, bond.relief);
            // This joint includes the corner and the next one leaves it out, so the corner isn't
            // covered twice.
            courses.fill({block.x + block.width, block.y, 1, bond.height}, rgb(bond.mortar), 0.85f);
            courses.fill({block.x, block.y + block.height, block.width, 1}, rgb(bond.mortar), 0.85f);
        }
    }
    canvas.paste(courses, area.x, area.y);
}

// Each cell of a `count` by `count` grid holds one stone at a random spot. A pixel belongs to the
// nearest stone among its own cell and the eight around it, and it darkens where two stones are
// almost equally near.
void cobble(Canvas& canvas, int count, float depth) {
    canvas.each(kWholeTexture, [&](int x, int y, Pixel& pixel) {
        const float across = static_cast<float>(x) * count / kTextureSize,
                    down = static_cast<float>(y) * count / kTextureSize;
        float nearest = 9, second = 9, light = 1;
        for (int cell = 0; cell < 9; ++cell) {
            const int column = static_cast<int>(across) + cell % 3 - 1, row = static_cast<int>(down) + cell / 3 - 1;
            const auto chance = [&](int which) {
                // Wrapping the cell numbers makes stones at one edge continue at the opposite one;
                // adding `count` first keeps the cell at -1 from giving a negative remainder.
                return speckle((column + count) % count, (row + count) % count, which);
            };
            const float right = across - column - chance(1), below = down - row - chance(2);
            const float distance = std::hypot(right, below);
            // Must come before `nearest` changes, as a closer stone turns the old nearest into the
            // second. With 0.5 and 0.8 so far, a distance of 0.3 leaves 0.3 and 0.5, while one of
            // 0.6 leaves 0.5 and 0.6.
            second = std::min(second, std::max(distance, nearest));
            if (distance >= nearest) continue;
            nearest = distance;
            // Brightness falls toward the right and the bottom of a stone, as if lit from the
            // upper left.
            light = 0.85f + 0.35f * chance(3) - depth * (0.3f * right + 0.55f * below);
        }
        // The joint is darkest where both distances are equal and fades out once they differ by a
        // seventh of a cell.
        pixel.colour = pixel.colour * (light * (1 - depth * saturate(1 - (second - nearest) * 7)));
    });
}

// Takes two passes, as the average brightness must be known before any pixel changes. A pixel of
// average brightness becomes exactly `colour`, and darker and lighter ones keep their ratio to it.
// The floor of 0.01 avoids a division by zero on black.
void tint(Canvas& canvas, Rect area, uint32_t colour) {
    float total = 0;
    canvas.each(area, [&](int, int, Pixel& pixel) { total += luminance(pixel.colour); });
    const float average = std::max(total / (area.width * area.height), 0.01f);
    canvas.each(area,
                [&](int, int, Pixel& pixel) { pixel.colour = rgb(colour) * (luminance(pixel.colour) / average); });
}

void plate(Canvas& canvas, Rect area, uint32_t colour) {
    // The shadow is laid first and the plate covers most of it, which leaves one column on the
    // right and two rows below.
    canvas.light({area.x + 1, area.y + 1, area.width, area.height + 1}, 0.6f);
    canvas.each(area, [&](int x, int y, Pixel& pixel) {
        const float sheen = 1.02f - 0.18f * (y - area.y) / area.height;
        // Dividing x by 3 stretches the noise into short level strokes, like brushed metal.
        pixel = {rgb(colour) * (sheen + 0.1f * speckle(x / 3, y, 2)), 1};
    });
    canvas.bevel(area, 0.35f);
}

void rivet_corners(Canvas& canvas, Rect area) {
    for (int x : {area.x + 3, area.x + area.width - 6}) {
        for (int y : {area.y + 3, area.y + area.height - 6}) {
            // The shade is one pixel down and to the right, and the bright head then covers a part
            // of it. Head and shade together stay 3 pixels away from each edge.
            canvas.light({x + 1, y + 1, 2, 2}, 0.5f);
            canvas.light({x, y, 2, 2}, 1.55f);
        }
    }
}

void slats(Canvas& canvas, Rect area, int pitch) {
    canvas.each(area, [&](int, int y, Pixel& pixel) {
        const int row = (y - area.y) % pitch;
        // The last row of each pitch is the dark gap. With a pitch of 4 the factors are 1.22,
        // 1.115, 1.01 and 0.35.
        pixel.colour = pixel.colour * (row == pitch - 1 ? 0.35f : 1.22f - 0.42f * row / pitch);
    });
}

void hazard_stripes(Canvas& canvas, Rect area) {
    canvas.each(area, [](int x, int y, Pixel& pixel) {
        pixel = {rgb((x + y) / 8 % 2 ? 0xd8b424 : 0x242424) * (0.88f + 0.2f * speckle(x, y, 1)), 1};
    });
    canvas.bevel(area, 0.25f);
}

void pipe(Canvas& canvas, Rect area, uint32_t colour) {
    const bool level = area.width > area.height;
    // The shadow falls 3 pixels below a level pipe or to the right of an upright one. A square
    // area counts as upright.
    canvas.light({area.x + (level ? 0 : 3), area.y + (level ? 3 : 0), area.width, area.height}, 0.5f);
    canvas.each(area, [&](int x, int y, Pixel& pixel) {
        const float round = level ? (y - area.y + 0.5f) / area.height : (x - area.x + 0.5f) / area.width;
        // Light peaks a third of the way across and fades to both sides. The ninth power below
        // narrows it to a thin white shine.
        const float lit = saturate(1 - std::abs(round - 0.33f) * 1.55f);
        pixel = {rgb(colour) * (0.3f + 0.85f * lit + 0.08f * speckle(x, y, 3)) + kWhite * (0.25f * std::pow(lit, 9.0f)),
                 1};
    });
}

void window(Canvas& canvas, Rect area, uint32_t top, uint32_t bottom) {
    canvas.bevel(area.inset(-1), -0.45f);
    canvas.gradient(area, rgb(top), rgb(bottom));
    canvas.each(area, [&](int x, int y, Pixel& pixel) {
        // Two slanted reflections, one 7 pixels wide and one a single pixel, that repeat every 44
        // pixels.
        const int diagonal = (x - area.x + (y - area.y) / 2) % 44;
        if ((diagonal > 12 && diagonal < 20) || diagonal == 23) pixel.colour = mix(pixel.colour, kWhite, 0.1f);
    });
    // Shades the top two rows, as if the frame above cast a shadow on the pane.
    canvas.light({area.x, area.y, area.width, 2}, 0.65f);
}

void lamp(Canvas& canvas, Rect area, uint32_t colour) {
    // The fills lie within each other, so the halo builds up toward the lamp: one layer 5 pixels
    // out, four layers 2 pixels out.
    for (int reach = 5; reach > 1; --reach) canvas.fill(area.inset(-reach), rgb(colour), 0.07f);
    canvas.fill(area.inset(-1), rgb(0x202428));
    canvas.fill(area, rgb(colour));
    canvas.fill(area.inset(1), kWhite, 0.55f);
}

void weather(Canvas& canvas, float amount, uint32_t grime) {
    // The seed depends on the amount, so two textures with the same amount get their grime in the
    // same places.
    const int seed = static_cast<int>(amount * 100);
    canvas.each(kWholeTexture, [&](int x, int y, Pixel& pixel) {
        const float patches = saturate(blotches(x, y, 4, 4, seed) * 3 - 1.4f);
        const float streaks = saturate(blotches(x, y, 16, 2, seed + 1) * 3.5f - 1.7f);
        pixel.colour = mix(pixel.colour, rgb(grime), amount * (0.6f * patches + 0.5f * streaks));
    });
}

void crack(Canvas& canvas, Spot start, int length) {
    int x = static_cast<int>(start.x);
    for (int y = static_cast<int>(start.y); length > 0; ++y, --length) {
        // Moves from -1 to 2 columns a row, so the crack drifts to the right as it runs down.
        x += static_cast<int>(speckle(x, y, 7) * 3.4f) - 1;
        canvas.light({x, y, 1, 1}, 0.55f);
        canvas.light({x + 1, y, 1, 1}, 1.12f);
    }
}

}  // namespace sampledata
