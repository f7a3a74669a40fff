// Shots, fire, smoke, blood and water.
#include "tools/sampledata/art/effects.h"

#include "game/level/tiles.h"
#include "tools/sampledata/art/gallery.h"
#include "tools/sampledata/art/sculpture.h"
#include "tools/sampledata/kit/palette.h"

namespace sampledata {
namespace {

// Paints shots, explosions, smoke, blood and gore as small sprites. Round, ragged shapes come from
// blot, which turns a noisy disc into densities and lets the caller choose the colours; flying
// drops are streaks on a ballistic path, and gore is modelled in three dimensions and turned. The
// frame number either seeds the noise or stands for time. draw_effects files clock-driven pictures
// as loops and those with a beginning and an end as sequences. The fireball is shared with the
// guns.
constexpr int kFlickerSpeed = 3;

// A disc whose edge is eaten away by noise. colour_of(density) gets 0 at the edge and about 1 in the middle.
template <class ColourOf>
Canvas blot(int width, int height, float raggedness, int seed, ColourOf colour_of) {
    Canvas canvas(width, height);
    canvas.each(canvas.bounds(), [&](int x, int y, Pixel& pixel) {
        // Half a pixel is added to measure from pixel centres, which keeps the disc symmetrical.
        const float across = (x + 0.5f) / width, down = (y + 0.5f) / height;
        // This is 1 at the centre, 0 on the rim and negative in the corners. A canvas that is not
        // square gets an ellipse.
        const float inward = 1 - 2 * std::hypot(across - 0.5f, down - 0.5f);
        // Noise of 0.68 leaves the disc as it is; less eats into it. With raggedness 0.6 and noise
        // 0.5 the density drops by 0.108, so the edge retreats to where inward is 0.108.
        const float density = inward + raggedness * (clouds(across * 6, down * 6, {6, 6}, seed) - 0.68f);
        // The second test keeps strong noise from painting outside the rim, where the density can
        // still be positive. Other pixels are left untouched.
        if (density > 0 && inward > 0) pixel = {colour_of(density), 1};
    });
    return canvas;
}

// Neighbouring bands share their end colour, so there is no step at 0.22 or 0.45. Heat 0.33 is
// about halfway from orange to yellow, and white is reached at 0.85.
Colour fire_colour(float heat) {
    if (heat < 0.22f) return mix(rgb(0x481008), rgb(0xe87010), heat / 0.22f);
    return heat < 0.45f ? mix(rgb(0xe87010), rgb(0xf8dc50), (heat - 0.22f) / 0.23f)
                        : mix(rgb(0xf8dc50), kWhite, (heat - 0.45f) / 0.4f);
}

Canvas plasma(int size, Ramp ramp, int variation) {
    return blot(size, size, 0.6f, variation, [&](float density) { return tone(ramp, 0.5f + density); });
}

Canvas flames(int frame) {
    Canvas canvas(56, 88);
    canvas.each(canvas.bounds(), [&](int x, int y, Pixel& pixel) {
        const float across = (x - 27.5f) / 28, rise = 1 - y / 88.0f;
        // Adding the frame moves the noise up by one cell, or 22 pixels. The noise repeats after 6
        // cells vertically and the loop has 6 frames, so the last frame leads back into the first.
        const float licks = clouds(x / 9.0f, y / 22.0f + frame, {8, 6}, 9) - 0.55f;
        // Heat fades towards the sides and the top, and the last term trims the lowest eighth or
        // so. With neutral noise, the middle of the tile has 0.62 - 0.3 = 0.32, while the top has
        // 0.02 and stays empty.
        const float heat = 0.62f - 0.75f * across * across - 0.6f * rise + 1.1f * licks - 3 * saturate(0.12f - rise);
        if (heat > 0.06f) pixel = {fire_colour(heat), 1};
    });
    return canvas;
}

// The game sets a puff's foot well below the point that was hit, so the smoke sits in the middle of a taller tile.
Canvas puff(int frame) {
    Canvas canvas(24, 46);
    // Rows 11 to 35 of 46 put the smoke's centre on the tile's centre, row 23.
    canvas.paste(blot(24, 24, 1.1f, frame, [](float density) { return kWhite * (0.5f + density * 0.6f); }), 0, 11);
    for (int spark = 0; spark < 4; ++spark)
        canvas.disc({2 + 20 * speckle(spark, frame, 1), 13 + 20 * speckle(spark, frame, 2)}, 0.9f, rgb(0xffd880));
    return canvas;
}

// Drops thrown up from the bottom middle; `time` runs from 0 to 1.
Canvas spray(int size, Ramp ramp, float brightness, float time) {
    Canvas canvas(size, size);
    for (int drop = 0; drop < 40; ++drop) {
        // The random values depend on the drop and not on the time, so the same 40 drops fly on
        // from frame to frame.
        const float sideways = speckle(drop, 0, 4) - 0.5f, upward = 1 + 1.7f * speckle(drop, 1, 4);
        const auto place = [&](float when) {
            // A drop with upward speed 2 climbs half the tile's size by time 0.5 and is back at
            // its starting height at time 1.
            return Spot{size * (0.5f + sideways * when * 0.9f), size * (0.95f - upward * when + 2 * when * when)};
        };
        // The streak joins the drop's place now to its place a fifth of the elapsed time earlier,
        // so it points along the path. It also thins as time passes.
        canvas.line(place(time * 0.8f), place(time), size * 0.05f * (1.4f - time),
                    tone(ramp, brightness + 0.25f * speckle(drop, 2, 4)));
    }
    return canvas;
}

Canvas wall_blood(int stage) {
    const auto blood = [](float density) { return tone(Ramp::Red, 0.36f - density * 0.2f); };
    Canvas canvas(48, 72);
    for (int run = 0; run < 6; ++run) {
        const int x = 13 + run * 4 + run % 2;
        // The random factor ignores the stage, so a run keeps its own rate and only lengthens. At
        // stage 5 the lowest possible end is 28 + 42 = 70, just inside the 72 rows.
        canvas.line({x, 24}, {x, 28 + (stage + 1) * 7 * speckle(run, 0, 6)}, 1.8f, blood(0.3f));
    }
    // The splash has a fixed seed, so it is the same at each stage, and it is pasted last to cover
    // the tops of the runs.
    canvas.paste(blot(48, 48, 1.8f, 2, blood), 0, 0);
    return canvas;
}

Canvas gore(float length, float girth, int frame) {
    Sculpture piece;
    piece.limb({-length, 0, 0}, {length, 0, 0}, girth, girth * 0.7f, {rgb(0x902018), 0.4f, 0.4f});
    piece.ball({-length, girth * 0.3, girth * 0.4}, girth * 0.75f, matte(0xb06850, 0.4f));
    piece.tube({}, {length + girth * 1.3, 0, 0}, girth * 0.25f, matte(0xe0d8c0));
    // Four steps of 90 degrees make a full turn, so the loop closes. The extra 20 degrees keep the
    // piece from lying square to the picture.
    return sprite_of(piece.placed(Stance{{0, length + girth, 0}}.rolled(90.0f * frame + 20)));
}

void draw_shots(Gallery& gallery) {
    constexpr struct {
        int16_t tile;
        const char* name;
        int frames, size;
        Ramp ramp;
    } kShots[] = {
        {Tile::EnemyPulse, "ENEMY_PULSE", 2, 24, Ramp::Pink},  {Tile::ShrikeShot, "SHRIKE_SHOT", 4, 24, Ramp::Orange},
        {Tile::BazookaShot, "BAZOOKA_SHOT", 3, 40, Ramp::Red}, {Tile::OrlowShot, "ORLOW_SHOT", 1, 28, Ramp::Green},
        {Tile::ForceBall, "FORCE_BALL", 4, 40, Ramp::Blue},    {Tile::GloveShot, "GLOVE_SHOT", 4, 32, Ramp::Cyan},
    };
    // A shot takes as many consecutive tile numbers as it has frames, and the frame number is the
    // noise seed.
    for (const auto& shot : kShots)
        gallery.add_loop(shot.tile, shot.name, shot.frames, kFlickerSpeed,
                         [&](int frame) { return plasma(shot.size, shot.ramp, frame); });
}

// An explosion's loop runs by the clock and not from its start, so every frame is a whole fireball.
void draw_explosions(Gallery& gallery) {
    constexpr struct {
        int16_t tile;
        const char* name;
        int size;
    } kExplosions[] = {
        {Tile::AndroidExplosion, "ANDROID_EXPLOSION", 88},
        {Tile::BombExplosion, "BOMB_EXPLOSION", 64},
        {Tile::SmallExplosion, "SMALL_EXPLOSION", 48},
        {Tile::LargeExplosion, "LARGE_EXPLOSION", 72},
    };
    // Adding the tile number to the seed gives the four explosions different shapes, as their
    // number ranges do not overlap.
    for (const auto& explosion : kExplosions)
        gallery.add_loop(explosion.tile, explosion.name, 4, kFlickerSpeed,
                         [&](int frame) { return fireball(explosion.size, explosion.tile + frame); });
    gallery.add(Tile::BlastMark, "BLAST_MARK",
                blot(64, 64, 1.2f, 3, [](float density) { return kWhite * (0.16f - density * 0.3f); }));
}

}  // namespace

Canvas fireball(int size, int variation) {
    // The density is used directly as heat, so the fire runs from dark red at the rim to pale in
    // the middle.
    return blot(size, size, 0.95f, variation, fire_colour);
}

void draw_effects(Gallery& gallery) {
    draw_shots(gallery);
    draw_explosions(gallery);
    gallery.add_loop(Tile::Flames, "FLAMES", 6, kFlickerSpeed, flames);
    gallery.add_loop(Tile::BulletPuff, "BULLET_PUFF", 4, kFlickerSpeed, puff);
    // The six frames run from time 0.2 to 0.95. Time 0 is left out because the drops would all
    // still be at one point.
    gallery.add_sequence(Tile::Splash, "SPLASH", 6,
                         [](int frame) { return spray(24, Ramp::Blue, 0.75f, 0.2f + frame * 0.15f); });
    gallery.add_sequence(Tile::BloodSpurt, "BLOOD_SPURT", 4,
                         [](int frame) { return spray(48, Ramp::Red, 0.3f, 0.3f + frame * 0.2f); });
    gallery.add_sequence(Tile::WallBlood, "WALL_BLOOD", 6, wall_blood);
    gallery.add_loop(Tile::GoreLimb, "GORE_LIMB", 4, kFlickerSpeed,
                     [](int frame) { return gore(0.16f, 0.06f, frame); });
    gallery.add_loop(Tile::GoreHead, "GORE_HEAD", 4, kFlickerSpeed, [](int frame) { return gore(0.02f, 0.1f, frame); });
    gallery.add_loop(Tile::GoreTorso, "GORE_TORSO", 4, kFlickerSpeed,
                     [](int frame) { return gore(0.09f, 0.14f, frame); });
    gallery.add(Tile::GoreChunk, "GORE_CHUNK",
                blot(16, 16, 1, 1, [](float density) { return tone(Ramp::Red, 0.25f + density * 0.4f); }));
}

}  // namespace sampledata
