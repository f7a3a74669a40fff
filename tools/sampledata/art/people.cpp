// Who wears what, and the pictures that the game wants of each person.
#include "game/level/figures.h"
#include "tools/sampledata/art/body.h"
#include "tools/sampledata/art/cast.h"
#include "tools/sampledata/art/creatures.h"
#include "tools/sampledata/art/gallery.h"

namespace sampledata {
namespace {

constexpr int kSquatFrames = 3;
constexpr int kDeathFrames = 6;
constexpr int kWalkSpeed = 4, kAttackSpeed = 4;  // see TileMotion

// The game fixes no numbers for squatting, nor for every person's standing and pain: each has a few tiles from here.
constexpr int kFirstSpareTile = 4100;
// A person's block holds the squat frames, then one tile for standing and one for pain.
// actor_pictures relies on this order.
constexpr int kSpareTiles = kSquatFrames + 2;

constexpr uint32_t kFair = 0xe0ac88, kTan = 0xc08460, kDark = 0x845434, kChrome = 0xb4c4d4;

struct Role {
    const char* name;
    int16_t walk;  // picks the game's figure
    Costume costume;
};

// In the order of Actor. The colours are skin, hair, top, trousers and trim.
// clang-format off
constexpr Role kRoles[] = {
    {"MAN",        Tile::ManWalk,      {Head::Hair,     Dress::Suit,   Arms::None,   kFair,    0x50341c, 0x948870, 0x585044, 0x2c54b8}},
    {"WOMAN",      Tile::WomanWalk,    {Head::LongHair, Dress::Skirt,  Arms::None,   kFair,    0xe0b860, 0xc83c88, 0x40306c, 0xf0c828}},
    {"CLERK",      Tile::ClerkWalk,    {Head::LongHair, Dress::Skirt,  Arms::None,   kDark,    0x201814, 0xd8e0e8, 0x1c7880, 0xc0c0c0}},
    {"WORKER",     2435,               {Head::HardHat,  Dress::Vest,   Arms::None,   kTan,     0xf0c828, 0xe87010, 0x30486c, 0xe0e0e0, 1.1f}},
    {"GUARD",      Tile::GuardWalk,    {Head::Cap,      Dress::Suit,   Arms::Pistol, kTan,     0x203870, 0x2c54b8, 0x1c2c58, 0xf0c828, 1.05f}},
    {"THUG",       Tile::ThugWalk,     {Head::Crest,    Dress::Vest,   Arms::Pistol, kTan,     0xe02828, 0x484850, 0x4c6c30, 0x944834, 1.1f}},
    {"HUNTRESS",   Tile::HuntressWalk, {Head::LongHair, Dress::Vest,   Arms::Rifle,  kFair,    0xb04018, 0x683c98, 0x30303c, 0xc0c0c8, 0.92f}},
    {"MERCENARY",  2065,               {Head::Helmet,   Dress::Armour, Arms::Rifle,  kTan,     0x4c6c30, 0x4c6c30, 0x3c4430, 0x948870, 1, 0xff9020}},
    {"BURNOUT",    2259,               {Head::Bald,     Dress::Vest,   Arms::Pistol, 0xc8b898, 0x000000, 0x7c5430, 0x48586c, 0x302820, 0.88f, 0x40f060}},
    {"HEAVY",      2375,               {Head::Helmet,   Dress::Armour, Arms::Rifle,  kDark,    0x902020, 0xa02424, 0x383038, 0x787880, 1.3f, 0xffd830}},
    {"MECHCOP",    2685,               {Head::Helmet,   Dress::Armour, Arms::Rifle,  kChrome,  0x8ca0b8, 0x60748c, 0x2c3850, 0x3c64d0, 1.25f, 0xff3030}},
    {"ANDROID",    2185,               {Head::Bald,     Dress::Armour, Arms::None,   kChrome,  0x000000, 0xc8d4e0, 0x788ca4, 0x586878, 0.9f, 0xff3030}},
    {"HOLOGRAM",   2565,               {Head::LongHair, Dress::Suit,   Arms::Pistol, 0x98ecec, 0x1c98a4, 0x30b4c0, 0x187880, 0xb8fffc, 0.92f}},
    {"DOLLAR",     2506,               {Head::Hat,      Dress::Suit,   Arms::Pistol, kTan,     0xe8e4d4, 0xe8e4d4, 0xd0c8b0, 0x28b040, 1.25f}},
    {"DIMARCO",    Tile::BruteWalk,    {Head::Bald,     Dress::Suit,   Arms::Rifle,  kTan,     0x000000, 0x802030, 0x282428, 0xf0c828, 1.38f}},
    {"ROSSI",      2815,               {Head::Hat,      Dress::Coat,   Arms::Rifle,  kFair,    0x34343c, 0x44444c, 0x28282c, 0xd02020, 1.05f}},
    {"LOWELL",     Tile::EnforcerWalk, {Head::Hair,     Dress::Coat,   Arms::Pistol, kFair,    0xd0d0d0, 0xa88050, 0x443828, 0x60401c, 1.08f}},
    {"SONNY",      2935,               {Head::Crest,    Dress::Armour, Arms::Rifle,  kDark,    0xf0c828, 0xd86810, 0x383030, 0xf0c828, 1.15f, 0x30e0f0}},
    {"CONNOR",     2125,               {Head::Cap,      Dress::Coat,   Arms::Rifle,  kFair,    0x3c5428, 0x4c6c30, 0x303820, 0xf0c828, 1.12f}},
    {"JANUS",      2625,               {Head::LongHair, Dress::Coat,   Arms::Pistol, 0xe8d8d0, 0xf0f0f8, 0x583c90, 0x201830, 0xc83c88, 1, 0xff60c0}},
    {"FINAL_LORD", 2875,               {Head::Horned,   Dress::Armour, Arms::Rifle,  kDark,    0x34303c, 0x3c3848, 0x24202c, 0xe0b020, 1.4f, 0xff2818}},
};
constexpr Costume kPlayerCostume = {Head::Hair, Dress::Vest, Arms::Pistol, kFair, 0x302014, 0x1c7880, 0x38404c, 0x50341c, 1.05f};
// clang-format on
static_assert(std::size(kRoles) == static_cast<size_t>(Actor::Rat));

// The result is dereferenced at once, so each walk number in kRoles must be the walk tile of one
// of the game's figures.
const Figure& figure_of(const Role& role) {
    return *find_figure(&Figure::walk, role.walk);
}

// Draws one person's pictures.
struct Sitting {
    Gallery& gallery;
    Costume costume;
    bool female;

    Canvas picture(const Pose& pose, int view) const { return view_of(person(costume, female, pose), view); }

    // The views take consecutive tiles from `first`, and only the first of them is named.
    void still(int first, const std::string& name, const Pose& pose, int views = kStoredViews) const {
        for (int view = 0; view < views; ++view) gallery.add(first + view, view ? "" : name, picture(pose, view));
    }

    // All frames of one view come before the next view's, so a frame's tile is first + view *
    // kWalkFrames + frame. Attacks are laid out the same way.
    void walk(int first, const std::string& name) const {
        for (int view = 0; view < kStoredViews; ++view)
            gallery.add_loop(first + view * kWalkFrames, view ? "" : name, kWalkFrames, kWalkSpeed, [&](int frame) {
                // The step's phase stops short of 360 degrees, which would repeat frame 0 and make
                // the loop falter. Four frames, for example, would be at 0, 90, 180 and 270.
                return picture(walking(costume.arms, 360.0f * frame / kWalkFrames), view);
            });
    }

    // The second frame is without the flash, since a guard shows it by itself as a warning.
    void attack(int first, const std::string& name) const {
        for (int view = 0; view < kStoredViews; ++view)
            gallery.add_loop(first + view * kAttackFrames, view ? "" : name, kAttackFrames, kAttackSpeed,
                             [&](int frame) { return picture(aiming(costume.arms, frame == 0), view); });
    }

    // The frames are at a third, two thirds and all of the way down. Standing is left out, since
    // it has a picture of its own. Only the front view is drawn.
    void squat(int first, const std::string& name) const {
        gallery.add_sequence(first, name, kSquatFrames, [&](int frame) {
            return picture(mix(standing(costume.arms), crouching(costume.arms), (frame + 1.0f) / kSquatFrames), 0);
        });
    }

    // Spins and topples backward, to end up lying across the picture.
    Canvas falling(float progress) const {
        // The body is down at a progress of 0.83, and the limbs go on settling until 1.
        const float toppled = saturate(progress * 1.2f);
        // The body tips over about its feet, so these slide 0.85 aside meanwhile to keep the lying
        // figure near the middle of the picture.
        const Stance feet = Stance{{0.85 * toppled, 0.13 * toppled, 0}}.turned(20 + 56 * toppled);
        // The power of 1.5 makes the fall start slowly and speed up. Over six frames the body tips
        // by about 0, 11, 30, 55, 85 and 90 degrees, while the pose goes from flinching to
        // sprawling.
        Sculpture scene = person(costume, female, mix(flinching(), sprawling(), progress))
                              .placed(feet.pitched(-90 * toppled * std::sqrt(toppled)).turned(-8 * toppled));
        // The pool appears in the last frame alone. It is added after the body has been placed, so
        // it stays flat on the floor instead of tipping with it.
        if (progress >= 1) scene.ball({-0.3, 0.02, -0.2}, {0.62, 0.012, 0.45}, {rgb(0x701010), 0.2f});
        return sprite_of(scene, kPropScale, 8 + 10 * toppled);
    }

    void death(int first, const std::string& name, int frames) const {
        // Progress runs from 0 to exactly 1, which the pool in the last frame depends on. There
        // must be at least two frames, or this divides by zero.
        gallery.add_sequence(first, name, frames, [&](int frame) { return falling(frame / (frames - 1.0f)); });
    }
};

// Takes the tile numbers from actor_pictures, so that the pictures end up where its other callers
// look for them. The actor must come before Actor::Rat, as kRoles ends there.
void draw_role(Gallery& gallery, Actor actor) {
    const Role& role = kRoles[static_cast<int>(actor)];
    const Figure& figure = figure_of(role);
    const ActorPictures tiles = actor_pictures(actor);
    const Sitting sitting{gallery, role.costume, figure.voice == Gender::Female};
    const std::string name = role.name;
    // A figure with a standing tile of its own gets all the views. A spare block has just one tile
    // for it, and more views would overwrite the pain picture and the next person's block. Pain
    // works the same way.
    sitting.still(tiles.stand, name + "_STAND", standing(role.costume.arms), figure.stand ? kStoredViews : 1);
    sitting.still(tiles.pain, name + "_PAIN", flinching(), figure.pain ? kStoredViews : 1);
    sitting.walk(tiles.walk, name);
    // Civilians have 0 here and get no attack pictures.
    if (tiles.attack) sitting.attack(tiles.attack, name + "_ATTACK");
    sitting.squat(tiles.squat, name + "_SQUAT");
    sitting.death(tiles.death, name + "_DEATH", kDeathFrames);
}

// The player has no entry in kRoles and no Actor, so the tiles are named directly here.
void draw_player(Gallery& gallery) {
    constexpr int kFallFrames = 9, kShootingFrames = 3;
    const Sitting sitting{gallery, kPlayerCostume, false};
    sitting.still(Tile::PlayerStand, "PLAYER_STAND", standing(Arms::Pistol));
    sitting.walk(Tile::PlayerWalk, "PLAYER");
    sitting.death(Tile::PlayerDeath, "PLAYER_DEATH", kFallFrames);

    // The game adds a view number to each picture of the fall, so the tiles after it must all be the corpse.
    const Canvas corpse = sitting.falling(1);
    for (int tile = Tile::PlayerDeath + kFallFrames; tile < Tile::PlayerCorpse + kStoredViews; ++tile)
        gallery.add(tile, "", corpse);

    sitting.still(Tile::MirrorImage, "MIRROR_IMAGE", standing(Arms::Pistol));
    sitting.still(Tile::MirrorImageArmed, "MIRROR_IMAGE_ARMED", aiming(Arms::Pistol, false));
    // Each view has kShootingFrames tiles, of which this fills the first, counted from PlayerAim
    // and from PlayerFire: view 2 aims at PlayerAim + 6. The two pictures differ only in the
    // flash.
    for (int view = 0; view < kStoredViews; ++view) {
        gallery.add(Tile::PlayerAim + view * kShootingFrames, "", sitting.picture(aiming(Arms::Pistol, false), view));
        gallery.add(Tile::PlayerFire + view * kShootingFrames, "", sitting.picture(aiming(Arms::Pistol, true), view));
    }
}

}  // namespace

// Tells which tiles hold an actor's pictures. The figure's own numbers come first, and the spare
// block fills in for standing and pain where the figure has 0.
ActorPictures actor_pictures(Actor actor) {
    if (actor >= Actor::Rat) return creature_pictures(actor);
    const Figure& figure = figure_of(kRoles[static_cast<int>(actor)]);
    // Actor 4, the guard, gets 4100 + 4 * 5 = 4120: squatting at 4120 to 4122, standing at 4123
    // and pain at 4124. A role inserted into the table moves the blocks of all those after it.
    const int16_t spare = kFirstSpareTile + static_cast<int>(actor) * kSpareTiles;
    // The actors before Guard count as unarmed: their attack is 0 even if the figure has such a
    // tile.
    const bool civilian = actor < Actor::Guard;
    return {.stand = static_cast<int16_t>(figure.stand ? figure.stand : spare + kSquatFrames),
            .walk = figure.walk,
            .attack = static_cast<int16_t>(civilian ? 0 : figure.attack),
            .pain = static_cast<int16_t>(figure.pain ? figure.pain : spare + kSquatFrames + 1),
            .squat = spare,
            .death = figure.death};
}

void draw_people(Gallery& gallery) {
    // The row number becomes the Actor, so the rows must keep that enum's order. The assertion
    // after the table checks only how many there are.
    for (size_t role = 0; role < std::size(kRoles); ++role) draw_role(gallery, static_cast<Actor>(role));
    draw_player(gallery);
}

}  // namespace sampledata
