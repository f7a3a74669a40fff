// The rat, the droids and the things that live in the virtual arena.
#include "tools/sampledata/art/creatures.h"

#include "game/level/figures.h"
#include "tools/sampledata/art/effects.h"
#include "tools/sampledata/art/gallery.h"
#include "tools/sampledata/art/guns.h"

namespace sampledata {
namespace {

constexpr int kMotionFrames = 4, kDeathFrames = 6;
constexpr float kHover = 0.45f;  // height of a machine's middle above the bottom of its picture
constexpr Paint kHull = metal(0x788ca4), kJoint = metal(0x30343c), kEye = glowing(0xff2818);

// Each takes the angle that its cycle of movement has reached.

Sculpture rat(float cycle) {
    const Paint fur = matte(0x70604c, 0.35f), bare = matte(0xd09080);
    // The four frames are 90 apart, so the 45 yields 0.71, 0.71, -0.71 and -0.71, and no frame
    // catches the legs at rest in the middle.
    const float step = std::sin(radians(cycle + 45));
    Sculpture body;
    body.ball({0, 0.15, -0.04}, {0.11, 0.11, 0.2}, fur);
    body.limb({0, 0.16, 0.14}, {0, 0.12, 0.3}, 0.075f, 0.025f, fur);
    body.ball({0, 0.12, 0.325}, 0.018f, bare);
    body.limb({0, 0.12, -0.22}, {0.07 * step, 0.05, -0.4}, 0.022f, 0.016f, bare);
    body.limb({0.07 * step, 0.05, -0.4}, {-0.05 * step, 0.08, -0.58}, 0.016f, 0.01f, bare);
    for (float side : {-1, 1}) {
        body.ball({side * 0.06, 0.24, 0.13}, {0.035, 0.04, 0.015}, bare);
        body.ball({side * 0.04, 0.18, 0.22}, 0.016f, kEye);
        // The shift of a foot is end * side * step * 0.07, so legs at opposite corners move
        // together, as in a trot.
        for (float end : {-1, 1})
            body.limb({side * 0.07, 0.1, end * 0.11 - 0.02}, {side * 0.09, 0.02, end * (0.11 + side * step * 0.07)},
                      0.035f, 0.02f, fur);
    }
    return body;
}

Sculpture spider(float cycle) {
    Sculpture body;
    body.ball({0, kHover, 0}, {0.26, 0.17, 0.3}, metal(0xc8a020));
    body.ball({0, kHover - 0.03, 0.25}, 0.13f, kJoint);
    body.tube({0, kHover + 0.2, -0.1}, {0, kHover + 0.2, 0.3}, 0.05f, kHull);
    for (float side : {-1, 1}) {
        body.ball({side * 0.06, kHover, 0.36}, 0.035f, kEye);
        for (int leg = 0; leg < 3; ++leg) {
            const float angle = side * (40 + 45 * leg);
            // `side` flips the sign, so of two facing legs one is lifted while the other stands:
            // at cycle 0 the first pair has lifts of about 0.1 and 0. The 150 keeps the pairs out
            // of step with one another.
            const float lift = 0.14f * saturate(side * std::sin(radians(cycle + 45 + 150 * leg)));
            const Vec knee = around(angle, 0.5f, 0.68f + lift);
            body.limb(around(angle, 0.2f, kHover), knee, 0.04f, 0.048f, kJoint);
            body.tube(knee, around(angle, 0.7f, lift), 0.045f, 0.014f, kHull);
        }
    }
    return body;
}

// The angle goes unused but is needed to fit Creature::build. The attack pictures thus differ in
// their muzzle flash alone.
Sculpture turret(float /*cycle*/) {
    Sculpture body;
    body.ball({0, kHover, 0}, 0.26f, kHull);
    body.tube({0, kHover - 0.03, 0}, {0, kHover + 0.03, 0}, 0.29f, metal(0xc8a020));
    body.tube({0, kHover - 0.2, 0}, {0, 0.12, 0}, 0.14f, 0.09f, kJoint);
    body.tube({0, 0.12, 0}, {}, 0.07f, 0.01f, glowing(0x40a0ff));
    body.ball({0, kHover + 0.09, 0.2}, 0.08f, kEye);
    for (float side : {-1, 1}) {
        body.box({side * 0.3, kHover, 0}, {0.13, 0.18, 0.3}, kJoint);
        body.tube({side * 0.3, kHover, 0}, {side * 0.3, kHover, 0.45}, 0.035f, kHull);
    }
    return body;
}

Sculpture drone(float cycle) {
    Sculpture body;
    body.ball({0, kHover, 0}, {0.24, 0.15, 0.3}, metal(0xd8dce0));
    body.ball({0, kHover, 0.22}, {0.14, 0.06, 0.1}, kEye);
    body.tube({0, kHover - 0.18, -0.05}, {0, kHover - 0.18, 0.35}, 0.05f, kJoint);
    for (float side : {-1, 1}) {
        const Vec hub{side * 0.45, kHover + 0.17, 0};
        body.limb({0, kHover, 0}, hub - Vec{0, 0.1, 0}, 0.05f, 0.04f, kJoint);
        body.tube(hub - Vec{0, 0.17, 0}, hub, 0.06f, 0.08f, metal(0x2c54b8));
        // Half the angle is enough: a bar turned by 180 looks as it did at the start, so the loop
        // closes without a jump.
        body.box(Stance{hub + Vec{0, 0.03, 0}}.turned(cycle / 2), {0.5, 0.025, 0.07}, kHull);
    }
    return body;
}

Sculpture swarm(float cycle) {
    Sculpture body;
    for (int wasp = 0; wasp < 7; ++wasp) {
        // Steps of 140 degrees scatter the wasps around the middle while they climb from 0.12 to
        // 0.66. Each also flies a small circle of its own, a quarter turn ahead of the one before.
        const Vec place = around(wasp * 140.0f, 0.3f, 0.12f + 0.09f * wasp) + around(cycle + wasp * 90, 0.05f, 0);
        body.ball(place, 0.06f, metal(0xc8a020));
        body.ball(place + Vec{0, 0, 0.05}, 0.028f, kEye);
        // Wings beat twice in a cycle, so with four frames they swap between two tilts.
        body.box(Stance{place + Vec{0, 0.04, 0}}.rolled(25 * std::cos(radians(cycle * 2 + wasp * 70))),
                 {0.26, 0.022, 0.06}, kHull);
    }
    return body;
}

// Two cones, points outward, with a glowing band between their bases; an end radius of 0 makes the
// point.
Sculpture sentinel(float /*cycle*/) {
    const Paint shell = metal(0x7048b8);
    Sculpture body;
    body.tube({0, 0.6, 0}, {0, 0, 0}, 0.3f, 0, shell);
    body.tube({0, 0.68, 0}, {0, 1.1, 0}, 0.3f, 0, shell);
    body.tube({0, 0.6, 0}, {0, 0.68, 0}, 0.27f, glowing(0xff50b0));
    body.ball({0, 0.64, 0.25}, 0.12f, glowing(0x30e0f0));
    for (float side : {-1, 1}) body.tube({side * 0.45, 0.8, -0.1}, {side * 0.55, 0.3, 0.3}, 0.09f, 0, shell);
    return body;
}

Sculpture warden(float /*cycle*/) {
    const Paint shell = metal(0x208838), light = glowing(0xffd830);
    Sculpture body;
    body.box({0, 0.7, 0}, {0.55, 0.5, 0.5}, shell);
    body.box({0, 0.32, 0.05}, {0.42, 0.14, 0.45}, shell);
    body.box({0, 0.42, 0}, {0.36, 0.1, 0.4}, glowing(0xff2818));
    for (float side : {-1, 1}) {
        body.box(Stance{{side * 0.13, 0.74, 0.25}}.rolled(side * 20), {0.17, 0.07, 0.04}, light);
        body.tube({side * 0.22, 0.9, 0}, {side * 0.42, 1.25, 0}, 0.08f, 0, kHull);
        body.box(Stance{{side * 0.52, 0.2, 0.15}}.rolled(45), {0.22, 0.22, 0.22}, shell);
    }
    return body;
}

// Loop is a single view in motion, FiveViews a still picture for each stored view, and FiveLoops
// has the full set of frames for each view.
enum class Motion { Loop, FiveViews, FiveLoops };

struct Creature {
    const char* name;
    Sculpture (*build)(float cycle);
    Motion motion;
    // First tiles of each run. How many tiles follow depends on `motion` for `walk`, and on the
    // drawing functions for the other two.
    int16_t walk, attack, death;
};

// In the order of Actor.
constexpr Creature kCreatures[] = {
    {"RAT", rat, Motion::FiveLoops, Tile::Rat, Tile::RatBite, 283},
    {"SPIDER", spider, Motion::Loop, 780, 785, Tile::SpiderDeath},
    {"TURRET", turret, Motion::FiveViews, Tile::Turret, 567, Tile::TurretDeath},
    {"DRONE", drone, Motion::Loop, 600, 605, Tile::DroneDeath},
    {"SWARM", swarm, Motion::Loop, Tile::Swarm, 307, kDroidDeaths[0]},
    {"SENTINEL", sentinel, Motion::FiveViews, 3800, 3805, Tile::MatrixCreatureDeath},
    {"WARDEN", warden, Motion::FiveViews, 3810, 3818, kDroidDeaths[2]},
};

// The game allows a step of (tile height + `yrepeat` - 64) * 256, so a low walker needs empty rows above it.
Canvas tall_enough(const Canvas& picture) {
    constexpr int kLeastHeight = 64;
    const int height = std::max(picture.height(), kLeastHeight);
    // A negative top adds the rows above and leaves the feet on the bottom edge: a picture 40 high
    // is cut from row -24.
    return picture.cut({0, picture.height() - height, picture.width(), height});
}

void draw_motion(Gallery& gallery, const Creature& creature) {
    constexpr int kSpeed = 3;
    const int views = creature.motion == Motion::Loop ? 1 : kStoredViews;
    const int frames = creature.motion == Motion::FiveViews ? 1 : kMotionFrames;
    // The frames of a view stay together, so view 2 of the rat starts at walk + 2 * 4. Just the
    // first view takes the creature's name, because names in the list must be unique.
    for (int view = 0; view < views; ++view)
        gallery.add_loop(creature.walk + view * frames, view ? "" : creature.name, frames, kSpeed, [&](int frame) {
            // Dividing by the number of frames stops the last one at 270; a picture at 360 would
            // repeat the first.
            return tall_enough(view_of(creature.build(360.0f * frame / frames), view));
        });
}

void draw_rat_fates(Gallery& gallery, const Creature& creature) {
    gallery.add(creature.attack, "RAT_BITE", tall_enough(sprite_of(rat(0).placed(Stance{{0, 0.12, 0}}.pitched(-40)))));
    gallery.add_sequence(creature.death, "RAT_DEATH", kDeathFrames, [](int frame) {
        // Here the division is by one less, so that the last picture reaches the full 180 and the
        // rat ends on its back. Moving it down by 0.13 after the turns makes it roll about its
        // middle instead of its feet.
        const Stance roll = Stance{{0, 0.13, 0}}.turned(-80).rolled(180.0f * frame / (kDeathFrames - 1));
        return sprite_of(rat(0).placed(roll.moved({0, -0.13, 0})));
    });
    gallery.add_loop(Tile::RatTossed, "RAT_TOSSED", kMotionFrames, 3, [](int frame) {
        // Each frame adds a quarter turn, so the fourth leads back into the first.
        return sprite_of(rat(90.0f * frame).placed(Stance{{0, 0.2, 0}}.rolled(90.0f * frame).turned(-70)));
    });
}

void draw_machine_fates(Gallery& gallery, const Creature& creature) {
    const std::string name = creature.name;
    gallery.add_loop(creature.attack, name + "_ATTACK", kAttackFrames, 3, [&](int frame) {
        Sculpture body = creature.build(90.0f * frame);
        body.add(muzzle_flash(frame ? 0.12f : 0.2f, 0xffa020, frame), Stance{{0, kHover, 0.5}});
        return tall_enough(sprite_of(body));
    });
    gallery.add_sequence(creature.death, name + "_DEATH", kDeathFrames, [&](int frame) {
        // Runs from 1/6 to 1, so even the first picture shows the machine coming apart.
        const float progress = (frame + 1.0f) / kDeathFrames;
        const Canvas wreck = sprite_of(creature.build(0).shattered({0, kHover, 0}, progress));
        // The last picture is what stays on the floor, so it has no fire.
        if (frame == kDeathFrames - 1) return wreck;
        // The fire swells and shrinks: about 50, 64, 70, 64 and 50 over the five frames that have
        // it.
        const Canvas fire = fireball(static_cast<int>(30 + 40 * std::sin(radians(progress * 180))), frame);
        Canvas both(std::max(wreck.width(), fire.width()), std::max(wreck.height(), fire.height()));
        // Fire is pasted second, over the wreck. Both are centred and share the bottom edge, so
        // the canvas must be as large as the larger of them each way.
        for (const Canvas* part : {&wreck, &fire})
            both.paste(*part, (both.width() - part->width()) / 2, both.height() - part->height());
        return both;
    });
}

}  // namespace

ActorPictures creature_pictures(Actor actor) {
    // Takes Rat and the actors after it; an earlier one would give a negative index. The table
    // must keep the order of Actor.
    const Creature& creature = kCreatures[static_cast<int>(actor) - static_cast<int>(Actor::Rat)];
    // Pain and squat are left at 0, which means that the creature has none.
    return {.stand = creature.walk, .walk = creature.walk, .attack = creature.attack, .death = creature.death};
}

void draw_creatures(Gallery& gallery) {
    // The rat is told apart by its walk tile; it alone has a bite and a tossed picture in place of
    // gunfire and an explosion.
    for (const Creature& creature : kCreatures) {
        draw_motion(gallery, creature);
        (creature.walk == Tile::Rat ? draw_rat_fates : draw_machine_fates)(gallery, creature);
    }
}

}  // namespace sampledata
