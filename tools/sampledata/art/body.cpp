// Poses, and the body and clothes that are hung on them.
#include "tools/sampledata/art/body.h"

#include "tools/sampledata/art/guns.h"

namespace sampledata {
namespace {

constexpr float kSides[] = {-1, 1};  // x of the person's right and left
// Two bones set the reach: 0.836 for a leg and 0.58 for an arm. Poses should keep feet and hands
// within that distance of hips and shoulders.
constexpr float kLegBone = 0.418f, kArmBone = 0.29f;
constexpr float kShoulderHeight = 0.5f, kHeadHeight = 0.715f;  // above the hips
constexpr Paint kLeather{rgb(0x24201e), 0.3f};

// The knee or elbow between two bones of one length, bent toward `bend`.
Vec joint_between(Vec root, Vec end, float bone, Vec bend) {
    const Vec span = end - root;
    // Only the part of `bend` at right angles to the line between the ends counts, so `bend` must
    // not run along that line, and the two ends must differ.
    const Vec outward = (bend - span.unit() * bend.dot(span.unit())).unit();
    // Half the span and the offset are the short sides of a right triangle with the bone as its
    // longest. For a standing leg the span is about 0.831, which pushes the knee out by about
    // 0.045. If the ends are too far apart, the max keeps the root at 0: the joint lies midway and
    // the limb is drawn stretched.
    return root + span * 0.5f + outward * std::sqrt(std::max(bone * bone - span.dot(span) / 4, 0.0f));
}

void add_headgear(Sculpture& head, const Costume& costume) {
    const Paint soft = matte(costume.hair, 0.25f), hard = metal(costume.hair);
    // Hair goes under every covering too, so a cap or hat shows some at its edge. Head::Hair needs
    // nothing more and ends in the default case.
    if (costume.head != Head::Bald && costume.head != Head::Crest)
        head.ball({0, 0.032, -0.022}, {0.104, 0.108, 0.108}, soft);
    switch (costume.head) {
        case Head::LongHair: head.ball({0, -0.06, -0.055}, {0.125, 0.19, 0.095}, soft); break;
        case Head::Crest: head.ball({0, 0.09, -0.02}, {0.026, 0.115, 0.125}, soft); break;
        case Head::Cap:
            head.tube({0, 0.06, 0}, {0, 0.135, 0.01}, 0.1f, 0.125f, soft);
            head.ball({0, 0.06, 0.09}, {0.09, 0.014, 0.08}, kLeather);
            head.ball({0, 0.1, 0.112}, 0.02f, metal(costume.trim));
            break;
        case Head::Hat:
            head.ball({0, 0.07, 0}, {0.19, 0.02, 0.2}, soft);
            head.tube({0, 0.07, 0}, {0, 0.18, 0}, 0.108f, 0.09f, soft);
            head.tube({0, 0.08, 0}, {0, 0.11, 0}, 0.11f, matte(costume.trim));
            break;
        case Head::HardHat:
            head.ball({0, 0.075, 0}, {0.115, 0.08, 0.125}, hard);
            head.ball({0, 0.055, 0.02}, {0.13, 0.015, 0.15}, hard);
            break;
        case Head::Horned:
            for (float side : kSides)
                head.tube({side * 0.09, 0.06, 0}, {side * 0.2, 0.25, 0}, 0.04f, 0.008f, metal(costume.trim));
            // The horns are additions to a helmet, so the helmet itself comes from the next case.
            [[fallthrough]];
        case Head::Helmet:
            head.ball({0, 0.025, -0.01}, {0.122, 0.13, 0.126}, hard);
            head.box({0, -0.07, 0.06}, {0.12, 0.08, 0.11}, metal(0x30343c));
            break;
        default: break;
    }
}

// The origin is the middle of the skull. The neck reaches down to -0.19, which after person() has
// lifted the head by 0.715 is 0.525 above the hips, close to the shoulders.
Sculpture head_of(const Costume& costume) {
    const Paint skin = matte(costume.skin, 0.03f);
    Sculpture head;
    head.tube({0, -0.19, -0.01}, {0, -0.05, 0}, 0.05f, skin);
    head.ball({}, {0.092, 0.12, 0.102}, skin);
    head.ball({0, -0.055, 0.025}, {0.07, 0.07, 0.072}, skin);
    head.ball({0, -0.015, 0.102}, {0.016, 0.028, 0.02}, skin);
    head.box({0, -0.066, 0.092}, {0.05, 0.012, 0.012}, matte(0x602820));
    for (float side : kSides) {
        head.ball({side * 0.093, -0.005, 0}, {0.014, 0.028, 0.02}, skin);
        head.ball({side * 0.04, 0.018, 0.087}, {0.02, 0.013, 0.012}, matte(0x141010));
    }
    // A visor of 0 means none, so pure black cannot be had as its colour.
    if (costume.visor) head.ball({0, 0.018, 0.055}, {0.1, 0.026, 0.078}, glowing(costume.visor));
    add_headgear(head, costume);
    return head;
}

// From the hips up, without head and arms.
Sculpture trunk_of(const Costume& costume, bool female) {
    const float wide = costume.bulk * (female ? 0.86f : 1), deep = 0.125f * wide;
    const Paint top = matte(costume.top), trim = metal(costume.trim);
    Sculpture trunk;
    // The hips take `bulk` and not `wide` for their width, so a woman's waist and chest narrow to
    // 0.86 while her hips stay as broad as a man's.
    trunk.ball({0, 0, 0}, {0.175 * costume.bulk, 0.13, deep}, matte(costume.trousers));
    trunk.ball({0, 0.19, 0}, {(female ? 0.145 : 0.165) * wide, 0.2, deep * 0.95}, top);
    trunk.ball({0, 0.37, 0}, {0.2 * wide, 0.19, deep * 1.08}, top);
    trunk.limb({-0.16 * wide, 0.49, -0.01}, {0.16 * wide, 0.49, -0.01}, 0.07f, 0.07f, top);
    if (female) trunk.limb({-0.06, 0.37, 0.07}, {0.06, 0.37, 0.07}, 0.07f, 0.07f, top);
    trunk.ball({0, 0.07, 0}, {0.18 * wide, 0.04, deep * 1.1}, kLeather);
    trunk.box({0, 0.07, deep * 1.05}, {0.06, 0.045, 0.02}, trim);
    switch (costume.dress) {
        case Dress::Vest:
            // A depth of 2.2 is slightly more than the chest's 2 * 1.08 = 2.16, so the slanting
            // strap shows in front and behind.
            trunk.box(Stance{{0, 0.33, 0}}.rolled(-32), {0.055, 0.46, deep * 2.2}, matte(costume.trim));
            break;
        case Dress::Coat:
            trunk.tube({0, 0.08, -0.02}, {0, -0.52, -0.07}, 0.165f * wide, 0.25f * wide, top);
            trunk.tube({0, 0.52, -0.045}, {0, 0.64, -0.075}, 0.09f, 0.125f, matte(costume.trim));
            // A coat is worn over a suit: the shirt front and tie of the next case fill its
            // opening.
            [[fallthrough]];
        case Dress::Suit:
            trunk.ball({0, 0.44, deep * 0.6}, {0.062, 0.135, deep * 0.55}, matte(0xe8e8e0, 0));
            trunk.ball({0, 0.39, deep * 1.1}, {0.02, 0.13, 0.016}, matte(costume.trim));
            break;
        case Dress::Skirt: trunk.tube({0, 0.07, 0}, {0, -0.33, 0}, 0.145f, 0.19f, matte(costume.trousers)); break;
        case Dress::Armour:
            trunk.box({0, 0.38, 0.02}, {0.3 * wide, 0.22, deep * 2.1}, metal(costume.top));
            trunk.box({0, 0.2, 0.02}, {0.22 * wide, 0.1, deep * 1.9}, metal(costume.trousers));
            trunk.box({0, 0.36, -deep - 0.03}, {0.24, 0.28, 0.1}, metal(costume.trousers));
            trunk.box({0.07, 0.42, deep * 1.05 + 0.02}, {0.06, 0.05, 0.02}, glowing(costume.trim));
            for (float side : kSides) trunk.ball({side * 0.225 * wide, 0.515, 0}, {0.1, 0.075, 0.1}, trim);
            break;
    }
    return trunk;
}

void add_leg(Sculpture& body, const Costume& costume, Vec hip, Vec ankle) {
    // The knee bends forward, and slightly outward on its own side through hip.x.
    const Vec knee = joint_between(hip, ankle, kLegBone, {hip.x, 0.1, 1});
    const bool bare = costume.dress == Dress::Skirt;
    const Paint cloth = matte(bare ? costume.skin : costume.trousers);
    const float girth = costume.bulk * (bare ? 0.8f : 1);
    body.limb(hip, knee, 0.092f * girth, 0.068f * girth, cloth);
    // The skirt on the trunk does not follow the legs, so each thigh carries cloth of the same
    // colour for four fifths of its length.
    if (bare) body.tube(hip, mix(hip, knee, 0.8f), 0.09f, 0.11f, matte(costume.trousers));
    body.limb(knee, ankle, 0.066f * girth, 0.05f * girth, cloth);
    // The feet of a pose are really the ankles. At the usual height of 0.08 the sole comes to 0.08
    // - 0.035 - 0.05 = -0.005, about floor level.
    body.ball(ankle + Vec{0, -0.035, 0.05}, {0.056 * girth, 0.05, 0.125}, kLeather);
    if (costume.dress == Dress::Armour) body.ball(knee + Vec{0, 0, 0.035}, 0.066f * girth, metal(costume.top));
    if (costume.dress == Dress::Armour || costume.dress == Dress::Vest)
        body.tube(ankle, mix(ankle, knee, 0.5f), 0.058f * girth, 0.068f * girth, kLeather);
}

void add_arm(Sculpture& body, const Costume& costume, Vec shoulder, Vec hand) {
    // The elbow is pushed down, back and away from the body; shoulder.x carries the sign of the
    // side.
    const Vec elbow = joint_between(shoulder, hand, kArmBone, {shoulder.x * 2.5, -0.6, -0.7});
    const Paint sleeve = matte(costume.top), skin = matte(costume.skin, 0.03f);
    const bool bare = costume.dress == Dress::Vest || costume.dress == Dress::Skirt;
    const float girth = costume.bulk * (costume.dress == Dress::Skirt ? 0.8f : 1);
    body.limb(shoulder, elbow, 0.064f * girth, 0.052f * girth, sleeve);
    // Vest and Skirt have short sleeves: the upper arm keeps the cloth and just the forearm is
    // skin.
    body.limb(elbow, mix(elbow, hand, 0.8f), 0.05f * girth, 0.04f * girth, bare ? skin : sleeve);
    body.ball(hand, 0.046f, costume.dress == Dress::Armour ? kLeather : skin);
}

void add_gun(Sculpture& body, Arms arms, const Pose& pose) {
    const GunModel gun = arms == Arms::Pistol ? pistol() : shrike();
    // A rifle that is lowered also swings across the body: standing, with a dip of 24, turns it by
    // 48. Aimed level, with a dip of 0, it points straight ahead.
    const float across_chest = arms == Arms::Rifle ? pose.gun_dip * 2 : 0;
    // The gun hangs on the right hand alone; the left is merely posed near it, so a change to the
    // dip or to hands[0] may need hands[1] moved as well.
    const Stance grip = Stance{pose.hands[0]}.turned(across_chest).pitched(pose.gun_dip);
    body.add(gun.body, grip);
    // The muzzle is given in the gun's own space, so the flash follows each turn of the grip.
    if (pose.firing) body.add(muzzle_flash(0.16f, gun.flash, 0), grip.moved(gun.muzzle));
}

}  // namespace

Pose standing(Arms arms) {
    // In the order of Pose: hips, lean, feet, hands and gun dip.
    Pose pose{
        {0, 0.93, 0}, 0, {{-0.13, 0.08, 0.02}, {0.13, 0.08, -0.02}}, {{-0.28, 0.88, 0.06}, {0.28, 0.88, 0.06}}, 65};
    if (arms == Arms::Rifle) {
        pose.hands[0] = {-0.14, 1.12, 0.2};
        pose.hands[1] = {0.08, 1.06, 0.33};
        pose.gun_dip = 24;
    }
    return pose;
}

// The angle is in degrees, and 360 make two steps. At 0 the left foot is 0.32 ahead and the right
// as far behind with its heel raised; at 90 the right foot passes under the body, 0.2 up; at 180
// it is in front.
Pose walking(Arms arms, float stride_angle) {
    Pose pose = standing(arms);
    const float stride = std::cos(radians(stride_angle)), passing = -std::sin(radians(stride_angle));
    pose.lean = 5;
    // With the hips at standing height, a foot 0.32 ahead would be 0.89 away from its hip, beyond
    // the leg's 0.836. Lowering them by 0.055 brings that to about 0.84.
    pose.hips.y -= 0.055f * std::abs(stride);
    for (int limb : {0, 1}) {
        const float side = kSides[limb], lift = 0.2f * saturate(side * passing) + 0.09f * saturate(-side * stride);
        pose.feet[limb] = {side * 0.1, 0.08 + lift, side * stride * 0.32};
        // A free hand swings against the foot of its side and rises as it comes forward. Hands on
        // a rifle sway together, or they would leave the gun.
        const Vec swing = arms == Arms::Rifle ? Vec{stride * 0.025, 0, 0.03}
                                              : Vec{0, 0.12 * saturate(-side * stride), -side * stride * 0.24};
        pose.hands[limb] = pose.hands[limb] + swing;
    }
    return pose;
}

Pose aiming(Arms arms, bool firing) {
    // Firing straightens the lean from 6 to 0 and, with the negative dip below, tips the muzzle up
    // by 4, as a kick would.
    Pose pose{{0, 0.89, 0}, firing ? 0.0f : 6.0f, {{-0.19, 0.08, -0.17}, {0.17, 0.08, 0.2}}, {}};
    pose.hands[0] = arms == Arms::Rifle ? Vec{-0.1, 1.27, 0.25} : Vec{-0.05, 1.36, 0.52};
    pose.hands[1] = arms == Arms::Rifle ? Vec{-0.07, 1.27, 0.48} : Vec{0.02, 1.33, 0.5};
    pose.gun_dip = firing ? -4 : 0;
    pose.firing = firing;
    return pose;
}

Pose crouching(Arms arms) {
    Pose pose{
        {0, 0.36, -0.15}, 28, {{-0.2, 0.08, 0}, {0.2, 0.08, 0.05}}, {{-0.15, 0.62, 0.35}, {0.08, 0.58, 0.42}}, 20};
    // Leaning by 28, the head is at about 0.36 + 0.715 * cos 28 = 0.99, so hands at 1.08 cover its
    // upper half.
    if (arms == Arms::None)
        for (int limb : {0, 1}) pose.hands[limb] = {kSides[limb] * 0.1, 1.08, 0.25};  // shielding the head
    return pose;
}

Pose flinching() {
    return {
        {0.03, 0.88, 0}, -17, {{-0.18, 0.08, -0.15}, {0.16, 0.14, 0.2}}, {{-0.48, 1.25, 0.1}, {0.05, 1.25, 0.1}}, -35};
}

// Arms and legs are spread sideways, close to one plane, while the body itself is still upright.
Pose sprawling() {
    return {{0, 0.92, 0}, 0, {{-0.2, 0.08, 0}, {0.16, 0.15, 0}}, {{-0.34, 0.95, -0.02}, {0.4, 1.7, -0.02}}, 90};
}

// `firing` is not carried over, so a blended pose has no muzzle flash even between two that do.
Pose mix(const Pose& from, const Pose& to, float amount) {
    Pose pose{mix(from.hips, to.hips, amount), std::lerp(from.lean, to.lean, amount), {}, {}};
    pose.gun_dip = std::lerp(from.gun_dip, to.gun_dip, amount);
    for (int limb : {0, 1}) {
        pose.feet[limb] = mix(from.feet[limb], to.feet[limb], amount);
        pose.hands[limb] = mix(from.hands[limb], to.hands[limb], amount);
    }
    return pose;
}

Sculpture person(const Costume& costume, bool female, const Pose& pose) {
    const Stance trunk = Stance{pose.hips}.pitched(pose.lean);
    const float shoulder = 0.215f * costume.bulk * (female ? 0.86f : 1);
    Sculpture body = trunk_of(costume, female).placed(trunk);
    // Tilting the head back by 6 cancels the lean of someone taking aim and leaves the eyes level.
    body.add(head_of(costume), trunk.moved({0, kHeadHeight, 0.015}).pitched(-6));
    for (int limb : {0, 1}) {
        // Legs start from the hips themselves and ignore the lean, but shoulders go through the
        // trunk's stance and move with it. Hands and feet stay where the pose puts them above the
        // floor, so a new lean changes how far the arms must reach.
        add_leg(body, costume, pose.hips + Vec{kSides[limb] * 0.09 * costume.bulk, -0.02, 0}, pose.feet[limb]);
        add_arm(body, costume, trunk.point({kSides[limb] * shoulder, kShoulderHeight - 0.02, 0}), pose.hands[limb]);
    }
    if (costume.arms != Arms::None) add_gun(body, costume.arms, pose);
    return body;
}

}  // namespace sampledata
