// The eight guns: as the player holds them, and as they lie about to be picked up.
#include "tools/sampledata/art/guns.h"

#include "game/level/tiles.h"
#include "tools/sampledata/art/effects.h"
#include "tools/sampledata/art/gallery.h"

namespace sampledata {
namespace {

// Models the guns from simple solids and photographs them into first-person frames and pick-up
// sprites. A model has its origin at the grip and fires along positive z, with y up, and comes
// with its muzzle point and flash colour. The kGuns table ties a model to its tile numbers;
// draw_guns walks the table, drawing the held frames and, where there is an item tile, the dropped
// gun. The glove's steering gestures follow at the end. Some models and the muzzle flash are open
// to other pictures.
constexpr Paint kSteel = metal(0x8894a4), kGunmetal = metal(0x444c58), kRubber = matte(0x282828),
                kBore = matte(0x080808);
constexpr Paint kSkin = matte(0xd0946c, 0.03f), kGlove{rgb(0x4c3c30), 0.2f}, kSleeve = matte(0x1c6870);

// A tube along the line of fire.
void barrel(Sculpture& gun, Vec back, float length, float radius, Paint paint) {
    gun.tube(back, back + Vec{0, 0, length}, radius, paint);
}

void rings(Sculpture& gun, Vec first, int count, float spacing, float radius, Paint paint) {
    // A ring fills 0.4 of the spacing, so what lies beneath shows in the remaining 0.6.
    for (int ring = 0; ring < count; ++ring)
        barrel(gun, first + Vec{0, 0, ring * spacing}, spacing * 0.4f, radius, paint);
}

// A row of ribs across the top of a gun, or of slots through its sides.
void ribs(Sculpture& gun, Vec first, int count, Vec size, Paint paint) {
    // The step is 2.2 times a rib's depth, which leaves gaps a little wider than the ribs.
    for (int rib = 0; rib < count; ++rib) gun.box(first + Vec{0, 0, rib * size.z * 2.2}, size, paint);
}

// The back of a gun, which is what the player sees most of: a dark cap with a row of lights.
void breech(Sculpture& gun, Vec centre, float width, uint32_t light) {
    gun.box(centre, {width, width * 0.9, 0.03}, kGunmetal);
    // The cap's rear face is 0.015 behind its centre. The dark panel and the lights are set back
    // slightly further in turn, so both stand proud of the surface below and stay visible.
    gun.box(centre + Vec{0, 0.004, -0.015}, {width * 0.72, width * 0.36, 0.003}, kBore);
    for (float across : {-0.22f, 0.0f, 0.22f})
        gun.box(centre + Vec{width * across, 0.004, -0.017}, {width * 0.13, width * 0.22, 0.002}, glowing(light));
}

// The gun models that are held by a handle start from this one, so the hand from gun_hand fits
// them without adjustment.
Sculpture grip() {
    Sculpture gun;
    gun.box(Stance{{0, -0.005, 0}}.pitched(14), {0.032, 0.12, 0.05}, kRubber);
    gun.box({0, 0.012, 0.05}, {0.012, 0.008, 0.06}, kGunmetal);
    gun.box({0, 0.03, 0.078}, {0.012, 0.04, 0.008}, kGunmetal);
    return gun;
}

GunModel force_gun() {
    Sculpture gun = grip();
    gun.ball({0, 0.075, 0.04}, {0.036, 0.038, 0.095}, metal(0x98a8bc));
    rings(gun, {0, 0.075, 0.01}, 2, 0.04f, 0.039f, kGunmetal);
    breech(gun, {0, 0.072, -0.04}, 0.046f, 0x30c8f0);
    gun.box({0, 0.112, 0.03}, {0.014, 0.012, 0.07}, glowing(0x30c8f0));
    barrel(gun, {0, 0.075, 0.1}, 0.12f, 0.014f, kGunmetal);
    rings(gun, {0, 0.075, 0.135}, 3, 0.026f, 0.032f, metal(0x2c64d0));
    // The side factor mirrors the prong across the gun's middle plane.
    for (float side : {-1, 1})
        gun.limb({side * 0.036, 0.075, 0.06}, {side * 0.052, 0.085, 0.25}, 0.012f, 0.006f, kSteel);
    gun.ball({0, 0.075, 0.235}, 0.02f, glowing(0x30c8f0));
    return {gun, {0, 0.075, 0.27}, 0x30c8f0};
}

GunModel orlow() {
    Sculpture gun = grip();
    gun.box({0, 0.075, 0.08}, {0.06, 0.075, 0.3}, metal(0xa0a8b0));
    // The ribs are 0.063 wide against a body of 0.06, so their dark ends stick out by 0.0015 on
    // both sides and look like slots.
    ribs(gun, {0, 0.062, -0.03}, 6, {0.063, 0.026, 0.008}, kBore);
    breech(gun, {0, 0.075, -0.07}, 0.068f, 0x40e050);
    gun.box({0, 0.09, 0.1}, {0.064, 0.012, 0.2}, glowing(0x40e050));
    barrel(gun, {0, 0.135, 0.02}, 0.15f, 0.019f, kGunmetal);
    // Starts 0.003 behind the sight tube and is thinner than it, so it shows from the back as a
    // lit lens.
    barrel(gun, {0, 0.135, 0.017}, 0.01f, 0.013f, glowing(0x209030));
    // The glowing core is half as thick as the rings that follow, and its light shows between
    // them.
    barrel(gun, {0, 0.08, 0.2}, 0.33f, 0.016f, glowing(0x28b040));
    rings(gun, {0, 0.08, 0.25}, 5, 0.05f, 0.033f, kGunmetal);
    return {gun, {0, 0.08, 0.55}, 0x40e050};
}

GunModel emp_gun() {
    Sculpture gun = grip();
    gun.box({0, 0.075, 0.05}, {0.07, 0.065, 0.18}, metal(0xc8a020));
    ribs(gun, {0, 0.075, 0.01}, 4, {0.073, 0.04, 0.012}, kRubber);
    breech(gun, {0, 0.072, -0.045}, 0.062f, 0xa070ff);
    gun.box({0, 0.109, 0.02}, {0.044, 0.006, 0.07}, glowing(0x9060f0));
    rings(gun, {0, 0.075, 0.14}, 4, 0.018f, 0.036f, metal(0xb06030));
    for (float side : {-1, 1}) {
        gun.limb({side * 0.02, 0.075, 0.14}, {side * 0.055, 0.09, 0.25}, 0.011f, 0.011f, kGunmetal);
        // The second limb starts where the first ends, so the prong bends outwards and then back
        // in towards its glowing tip.
        gun.limb({side * 0.055, 0.09, 0.25}, {side * 0.025, 0.09, 0.35}, 0.01f, 0.006f, kSteel);
        gun.ball({side * 0.025, 0.09, 0.35}, 0.012f, glowing(0x9060f0));
    }
    return {gun, {0, 0.09, 0.36}, 0x9060f0};
}

GunModel flamer() {
    Sculpture gun = grip();
    barrel(gun, {0, 0.075, -0.04}, 0.45f, 0.024f, kGunmetal);
    breech(gun, {0, 0.075, -0.04}, 0.052f, 0xff7010);
    rings(gun, {0, 0.075, 0.2}, 6, 0.03f, 0.034f, kSteel);
    gun.tube({0, 0.075, 0.4}, {0, 0.075, 0.48}, 0.026f, 0.046f, metal(0xb06030));
    gun.limb({0.05, 0.045, 0.04}, {0.05, 0.045, 0.19}, 0.04f, 0.04f, metal(0xc02020));
    // The band is 0.002 wider in radius than the tank; at the same radius the two surfaces would
    // coincide.
    barrel(gun, {0.05, 0.045, 0.1}, 0.025f, 0.042f, matte(0xf0c828));
    gun.tube({0, 0.115, 0.06}, {0, 0.12, 0.075}, 0.02f, matte(0xe0e0d8));
    // The needle lies 0.002 nearer to the player than the dial's face, so the dial does not hide
    // it.
    gun.box(Stance{{0.004, 0.121, 0.058}}.rolled(-35), {0.004, 0.02, 0.003}, matte(0xc02020));
    gun.ball({0, 0.13, 0.48}, {0.008, 0.016, 0.008}, glowing(0x4080ff));
    return {gun, {0, 0.075, 0.5}, 0xff7010};
}

GunModel bazooka() {
    Sculpture gun = grip();
    breech(gun, {0, 0.095, -0.1}, 0.07f, 0xff3020);
    barrel(gun, {0, 0.095, -0.1}, 0.6f, 0.052f, {rgb(0x547434), 0.3f});
    rings(gun, {0, 0.095, -0.04}, 3, 0.16f, 0.057f, kGunmetal);
    barrel(gun, {0, 0.095, 0.39}, 0.025f, 0.054f, matte(0xf0c828));
    gun.tube({0, 0.095, 0.46}, {0, 0.095, 0.55}, 0.054f, 0.072f, kGunmetal);
    gun.box({0.065, 0.14, 0.15}, {0.05, 0.045, 0.08}, kGunmetal);
    // The sight's rear face is at z = 0.11, and this lit screen reaches from 0.107 to 0.111, so it
    // shows on the player's side.
    gun.box({0.065, 0.14, 0.109}, {0.034, 0.028, 0.004}, glowing(0xd02020));
    return {gun, {0, 0.095, 0.58}, 0xffa020};
}

// Worn on the hand, so it comes with its own fingers.
GunModel glove() {
    const Paint plate = metal(0x6848a8), light = glowing(0x30e0f0);
    Sculpture hand;
    hand.tube({0, 0, -0.24}, {0, 0.03, -0.02}, 0.056f, 0.04f, plate);
    hand.tube({0, 0.026, -0.05}, {0, 0.028, -0.035}, 0.046f, light);
    hand.ball({0, 0.045, 0.04}, {0.054, 0.03, 0.07}, plate);
    hand.ball({0, 0.07, 0.035}, {0.022, 0.01, 0.026}, light);
    for (int finger = 0; finger < 4; ++finger) {
        // The fingers sit at -0.0375, -0.0125, 0.0125 and 0.0375, evenly about the middle of the
        // hand.
        const float x = (finger - 1.5f) * 0.025f;
        // The factors 1.35 and 1.6 spread the fingers towards the tips. The outer ones are
        // shorter, ending at z = 0.181 against 0.194.
        const Vec knuckle{x * 1.35, 0.085, 0.14}, tip{x * 1.6, 0.1, 0.2 - std::abs(x) * 0.5};
        hand.limb({x, 0.055, 0.09}, knuckle, 0.014f, 0.012f, kSteel);
        hand.limb(knuckle, tip, 0.012f, 0.01f, plate);
        hand.ball(tip, 0.011f, light);
    }
    hand.limb({0.04, 0.035, 0.02}, {0.095, 0.05, 0.1}, 0.018f, 0.012f, kSteel);
    return {hand, {0, 0.11, 0.26}, 0x30e0f0};
}

// The player's right hand closed around a grip, and the forearm.
Sculpture gun_hand() {
    // Shaped around the same origin as grip(), which is why draw_held adds it with no offset.
    Sculpture hand;
    hand.ball({-0.012, -0.005, -0.022}, {0.036, 0.052, 0.042}, kGlove);
    for (int finger = 0; finger < 3; ++finger)
        hand.limb({-0.02, 0.002 - finger * 0.022, 0.03}, {0.02, -0.002 - finger * 0.022, 0.026}, 0.012f, 0.012f, kSkin);
    hand.limb({0.008, 0.02, -0.04}, {0.026, 0.03, -0.005}, 0.018f, 0.014f, kGlove);
    hand.limb({0.026, 0.03, -0.005}, {0.025, 0.03, 0.035}, 0.013f, 0.011f, kSkin);
    hand.limb({-0.014, -0.02, -0.05}, {-0.04, -0.06, -0.14}, 0.03f, 0.038f, kSkin);
    hand.tube({-0.035, -0.052, -0.12}, {-0.07, -0.11, -0.24}, 0.046f, 0.055f, kSleeve);
    return hand;
}

// One row per gun. The tiles from raise up to ready bring it into view, ready holds it still, and
// those after ready up to last are the firing frames; draw_held fills the whole range, so it must
// be free of other tiles.
struct Gun {
    const char* name;
    GunModel (*model)();
    int16_t raise, ready, last;
    int16_t item;  // 0: never lies about
    // In the model's own units; add_blaze turns it into pixels by the muzzle's distance.
    float flash_size;
    bool streams = false;  // the flash lasts through all the firing frames
};

constexpr Gun kGuns[] = {
    {"FORCE_GUN", force_gun, Tile::ForceGunRaise, Tile::ForceGunReady, Tile::ForceGunLast, 0, 0.09f},
    {"PISTOL", pistol, Tile::PistolRaise, Tile::PistolReady, Tile::PistolLast, Tile::PistolItem, 0.09f},
    {"SHRIKE", shrike, Tile::ShrikeRaise, Tile::ShrikeReady, Tile::ShrikeLast, Tile::ShrikeItem, 0.14f},
    {"ORLOW", orlow, Tile::OrlowRaise, Tile::OrlowReady, Tile::OrlowLast, Tile::OrlowItem, 0.14f},
    {"EMP_GUN", emp_gun, Tile::EmpGunRaise, Tile::EmpGunReady, Tile::EmpGunLast, Tile::EmpGunItem, 0.1f, true},
    {"FLAMER", flamer, Tile::FlamerRaise, Tile::FlamerReady, Tile::FlamerLast, Tile::FlamerItem, 0.2f, true},
    {"BAZOOKA", bazooka, Tile::BazookaRaise, Tile::BazookaReady, Tile::BazookaLast, Tile::BazookaItem, 0.22f},
    {"GLOVE", glove, Tile::GloveRaise, Tile::GloveReady, Tile::GloveLast, 0, 0.09f},
};

Stance ready_stance() {
    // Models fire along positive z but the camera looks along negative z, so the gun needs a half
    // turn. The other 8 degrees angle it across the view.
    return Stance{{0.13, -0.185, -0.48}}.turned(188).pitched(-4);
}

// The game pins these tiles to the middle of a 320 by 200 screen.
constexpr Camera kEye{320, 200, {160, 100}, 270, true, 1 / kTallPixel};

void add_first_person(Gallery& gallery, int tile, const std::string& name, const Canvas& screen) {
    const Rect used = screen.solid_bounds();
    gallery.add(
        tile, name, screen.cut(used),
        {.x_offset = kEye.width / 2 - used.x - used.width / 2, .y_offset = kEye.height / 2 - used.y - used.height / 2});
}

// Fire keeps its own colours; any other discharge takes the gun's.
void add_blaze(Canvas& screen, Vec muzzle, float size, uint32_t colour, int variation) {
    // The size shrinks with distance, and the muzzle must be in front of the eye, with negative z.
    // A flash of 0.09 at a distance of 0.7 gives 0.09 * 2.1 * 270 / 0.7, or 72 pixels.
    Canvas blaze = fireball(static_cast<int>(size * 2.1f * kEye.scale / -muzzle.z), variation);
    // A colour counts as fire when red is at least as strong as green and blue. 0xffa020 passes,
    // while 0x9060f0 does not because its blue is stronger.
    if (const Colour hue = rgb(colour); hue.red < hue.green || hue.red < hue.blue) {
        blaze.each(blaze.bounds(), [&](int, int, Pixel& pixel) {
            const float heat = luminance(pixel.colour);
            // Only the colour changes, so the ragged outline stays. The share of white is zero at
            // brightness 0.6 and full at 1, which leaves a white-hot core.
            pixel.colour = mix(hue * (0.4f + heat), kWhite, heat * 2.5f - 1.5f);
        });
    }
    const Spot centre = kEye.project(muzzle);
    screen.paste(blaze, static_cast<int>(centre.x) - blaze.width() / 2,
                 static_cast<int>(centre.y) - blaze.height() / 2);
}

void draw_held(Gallery& gallery, const Gun& gun) {
    const GunModel model = gun.model();
    for (int tile = gun.raise; tile <= gun.last; ++tile) {
        // With raise at 100 and ready at 104, the four raising frames are lowered by 0.8, 0.6, 0.4
        // and 0.2, and ready by 0. The added 1 keeps the first frame from being wasted on a fully
        // lowered gun.
        const float lowered = saturate((gun.ready - tile) / (gun.ready - gun.raise + 1.0f));
        // The recoil fades as 1, 1/2, 1/3 over the firing frames, and starts from 0.3 for guns
        // that stream. The test also avoids dividing by zero on the ready tile.
        const float kick = tile > gun.ready ? (gun.streams ? 0.3f : 1) / (tile - gun.ready) : 0;
        Sculpture held = model.body;
        // The hand is added to a copy so that the model stays bare for the next frame. The glove
        // is skipped because its model is already a hand.
        if (gun.raise != Tile::GloveRaise) held.add(gun_hand(), {});

        const Stance stance = ready_stance().moved({0, -0.1 * lowered, -0.03 * kick}).pitched(12 * lowered - 4 * kick);
        Canvas screen(kEye.width, kEye.height);
        // A single shot flashes on the first firing frame only. The tile number is the seed, so a
        // streaming flash changes from frame to frame.
        if (tile == gun.ready + 1 || (tile > gun.ready && gun.streams))
            add_blaze(screen, stance.point(model.muzzle), gun.flash_size, model.flash, tile);
        // Pasted after the blaze so that the gun covers the near part of the fire.
        screen.paste(photograph(held.placed(stance), kEye), 0, 0);
        add_first_person(gallery, tile, tile == gun.ready ? gun.name : "", screen);
    }
}

// In the virtual arena the gloved hand steers.
void draw_gestures(Gallery& gallery) {
    constexpr struct {
        int16_t tile;
        float turn, pitch, roll;
    } kGestures[] = {
        {Tile::GloveTurnLeft, 18, 0, 0},    {Tile::GloveTurnRight, -28, 0, 0}, {Tile::GloveStrafeLeft, 0, 0, -40},
        {Tile::GloveStrafeRight, 0, 0, 40}, {Tile::GloveRise, 0, -18, 0},      {Tile::GloveRiseFast, 0, -32, 0},
        {Tile::GloveSink, 0, 8, 0},         {Tile::GloveSinkFast, 0, 14, 0},
    };
    // The angles are added to the ready stance, so a gesture starts from the same position as the
    // glove at rest.
    for (const auto& [tile, turn, pitch, roll] : kGestures)
        add_first_person(
            gallery, tile, "",
            photograph(glove().body.placed(ready_stance().turned(turn).pitched(pitch).rolled(roll)), kEye));
}

void draw_dropped(Gallery& gallery, const Gun& gun) {
    constexpr float kScale = 135;
    const GunModel model = gun.model();
    // Nearly side on, 10 degrees short of a right angle. As the origin is at the grip, the gun is
    // shifted back by 0.4 of its muzzle distance to bring its length nearer the middle: 0.088 for
    // the pistol.
    const Stance side_on = Stance{{0, 0.1, 0}}.turned(-80).pitched(-8).moved({0, 0, -model.muzzle.z * 0.4});
    gallery.add(gun.item, std::string(gun.name) + "_ITEM", sprite_of(model.body.placed(side_on), kScale));
}

}  // namespace

GunModel pistol() {
    Sculpture gun = grip();
    gun.box({0, 0.05, 0.07}, {0.034, 0.022, 0.2}, kGunmetal);
    gun.box({0, 0.078, 0.075}, {0.038, 0.036, 0.23}, kSteel);
    ribs(gun, {0, 0.076, -0.025}, 4, {0.04, 0.026, 0.005}, kGunmetal);
    barrel(gun, {0, 0.078, 0.18}, 0.03f, 0.011f, kBore);
    gun.box({0, 0.066, -0.044}, {0.01, 0.026, 0.014}, kGunmetal);
    gun.box({0, 0.101, 0.175}, {0.006, 0.012, 0.014}, glowing(0xff4020));
    // The rear sights leave a gap of 0.011 between them, wide enough for the front sight of 0.006
    // to show through.
    for (float side : {-1, 1}) gun.box({side * 0.01, 0.1, -0.028}, {0.009, 0.011, 0.012}, kRubber);
    return {gun, {0, 0.078, 0.22}, 0xffa020};
}

GunModel shrike() {
    Sculpture gun = grip();
    gun.box({0, 0.075, 0.07}, {0.058, 0.072, 0.3}, kGunmetal);
    breech(gun, {0, 0.072, -0.085}, 0.062f, 0xff8020);
    gun.box({0, 0.085, 0.06}, {0.062, 0.014, 0.16}, metal(0xc03020));
    gun.box(Stance{{0, -0.01, 0.14}}.pitched(-10), {0.036, 0.13, 0.06}, kSteel);
    ribs(gun, {0, 0.115, -0.02}, 7, {0.028, 0.012, 0.016}, kSteel);
    // The barrels lie 0.018 to either side with a radius of 0.017, so they almost touch. The
    // muzzle point is set midway, so the pair shares one flash.
    for (float side : {-1, 1}) barrel(gun, {side * 0.018, 0.085, 0.2}, 0.27f, 0.017f, kSteel);
    gun.box({0, 0.085, 0.4}, {0.078, 0.046, 0.03}, kGunmetal);
    gun.box({0, 0.118, 0.4}, {0.006, 0.024, 0.012}, glowing(0xff4020));
    return {gun, {0, 0.085, 0.49}, 0xffa020};
}

Sculpture muzzle_flash(float size, uint32_t colour, int variation) {
    constexpr int kTongues = 9;
    const Paint core{mix(rgb(colour), rgb(0xffffc0), 0.6f), 0, 0, true};
    const Vec centre{0, 0, size * 0.4};
    Sculpture flash;
    flash.ball(centre, {size * 0.45, size * 0.45, size * 0.7}, core);
    flash.tube(centre, {0, 0, size * 2.2}, size * 0.4f, 0, glowing(colour));
    for (int tongue = 0; tongue < kTongues; ++tongue) {
        // Tongues vary from 0.7 to 1.3 times the size, which keeps the star from looking regular.
        const float length = size * (0.7f + 0.6f * speckle(tongue, variation, 3));
        // The tongues are 40 degrees apart, and the variation turns the whole star by 17 degrees a
        // step, so successive flashes do not line up.
        const Vec tip = Stance{}.rolled(360.0f * tongue / kTongues + 17 * variation).point({length, 0, size * 0.7});
        flash.tube(centre, tip, size * 0.3f, 0, glowing(colour));
    }
    return flash;
}

void draw_guns(Gallery& gallery) {
    for (const Gun& gun : kGuns) {
        draw_held(gallery, gun);
        // An item number of 0 means that the gun has no pick-up picture, as for the force gun and
        // the glove.
        if (gun.item) draw_dropped(gallery, gun);
    }
    draw_gestures(gallery);
}

}  // namespace sampledata
