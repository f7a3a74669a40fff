// Things that stand about in levels.
#include "game/level/tiles.h"
#include "tools/sampledata/art/gallery.h"
#include "tools/sampledata/art/scenery.h"
#include "tools/sampledata/art/sculpture.h"

namespace sampledata {
namespace {

// Shared by many props, so a change of one of these shows in all that use it.
constexpr Paint kIron = metal(0x384048), kChrome = metal(0x98a4b0), kWood = matte(0x8c6034),
                kBark = matte(0x584028, 0.4f);
constexpr Paint kLampLight = glowing(0xffe8a0), kScreen = glowing(0x188890);

// An upright tube on the middle line.
void column(Sculpture& prop, float bottom, float top, float radius, float top_radius, Paint paint) {
    // The tube divides by its first radius, so `radius` must not be 0; `top_radius` may be, for a
    // point.
    prop.tube({0, bottom, 0}, {0, top, 0}, radius, top_radius, paint);
}

// Scatters balls through an ellipsoid around `centre`, `width` being its radius across and
// `height` its radius upward. The balls stick out beyond it by up to their own radius.
void foliage(Sculpture& prop, Vec centre, float width, float height, int clumps) {
    for (int clump = 0; clump < clumps; ++clump) {
        // A height on the unit ball and the radius of the ball's level circle there: a level of
        // 0.6 gives 0.8. The square root needs speckle to stay within 0 and 1.
        const float level = 2 * speckle(clump, 0, 1) - 1, out = std::sqrt(1 - level * level);
        // Higher clumps come out lighter: the share of the light green runs from 0.1 at the bottom
        // to 1 at the top.
        const Paint leaves{mix(rgb(0x385c24), rgb(0x789c44), 0.4f + 0.3f * level + 0.3f * speckle(clump, 1, 1)), 0,
                           0.45f};
        // Steps of 137.5 degrees, the golden angle, keep clumps from lining up: 0, 137.5, 275,
        // then 52.5. The factor from 0.6 to 1 moves some of them inward, which fills the crown.
        prop.ball(centre + around(clump * 137.5f, width * out * (0.6f + 0.4f * speckle(clump, 2, 1)), level * height),
                  width * (0.1f + 0.12f * speckle(clump, 3, 1)), leaves);
    }
}

// Each frond is a row of hanging, pointed leaflets along an unseen curved spine, and fronds are
// spread around the crown by the same golden angle as clumps of foliage.
void fronds(Sculpture& prop, Vec crown, float length, int count) {
    constexpr int kLeaflets = 14;
    for (int frond = 0; frond < count; ++frond) {
        // Decides how a frond bends. At 0.4 it peaks early and its tip ends 0.6 lengths below the
        // crown; at 1.5 the tip ends half a length above it.
        const float rise = 0.4f + 1.1f * speckle(frond, 0, 2);
        for (int leaflet = 1; leaflet <= kLeaflets; ++leaflet) {
            const float along = static_cast<float>(leaflet) / kLeaflets;
            const Vec spine = crown + around(frond * 137.5f, length * along, length * along * (rise - along));
            // Leaflets point outward and down, and droop less toward the tip: by about 0.25
            // lengths next to the crown and 0.044 at the end.
            prop.tube(spine, spine + around(frond * 137.5f, 0.12f * length, -0.22f * length * (1.2f - along)),
                      0.05f * length, 0, matte(frond % 2 ? 0x5c8c34 : 0x40702c, 0.25f));
        }
    }
}

Sculpture tree() {
    Sculpture prop;
    column(prop, 0, 0.35f, 0.26f, 0.16f, kBark);
    // Starts inside the flared foot, so that no gap shows at the joint.
    column(prop, 0.3f, 2.4f, 0.165f, 0.11f, kBark);
    // The branches leave the trunk at 1.35 and 1.65 m and end inside the foliage, which hides
    // their flat ends.
    for (float side : {-1, 1}) prop.tube({0, 1.5 + side * 0.15, 0}, {side * 0.7, 2.5, 0}, 0.09f, 0.05f, kBark);
    foliage(prop, {0, 3, 0}, 1.25f, 0.95f, 260);
    return prop;
}

Sculpture palm() {
    Sculpture prop;
    // The middle line of the trunk: it bows out by 0.3 m at half height and is back near the
    // middle at ring 16, 3.52 m up.
    const auto trunk = [](int ring) { return Vec{0.3 * std::sin(ring * 0.2), ring * 0.22, 0}; };
    // A ring is wider at its top than the next one at its bottom, 0.125 against 0.098 for the
    // first two, which leaves the ridges of a palm's bark.
    for (int ring = 0; ring < 16; ++ring)
        prop.tube(trunk(ring), trunk(ring + 1), 0.1f - ring * 0.002f, 0.125f - ring * 0.002f, matte(0x8c6c44, 0.3f));
    fronds(prop, trunk(16), 1.3f, 16);
    return prop;
}

Sculpture bush() {
    Sculpture prop;
    // The lowest clumps have their centres near 0.07 m, about their own radius, so the bush sits
    // on the floor without a trunk.
    foliage(prop, {0, 0.45, 0}, 0.65f, 0.38f, 160);
    return prop;
}

Sculpture potted_plant() {
    Sculpture prop;
    column(prop, 0, 0.4f, 0.15f, 0.22f, matte(0xa85838));
    // The rim is wider than the pot at that height, 0.24 against about 0.21, and so stands out.
    column(prop, 0.36f, 0.43f, 0.24f, 0.24f, matte(0xa85838));
    column(prop, 0.4f, 1, 0.03f, 0.02f, kBark);
    fronds(prop, {0, 1, 0}, 0.5f, 12);
    return prop;
}

// The foot and shaft that street lamp, traffic light and telephone share. `height` must be above
// 0.6: at 0.6 the shaft would have no length, and so no direction.
Sculpture post(float height) {
    Sculpture prop;
    column(prop, 0, 0.6f, 0.12f, 0.08f, kIron);
    column(prop, 0.6f, height, 0.05f, 0.04f, kIron);
    return prop;
}

Sculpture street_lamp() {
    Sculpture prop = post(3.4f);
    prop.limb({-0.45, 3.4, 0}, {0.45, 3.4, 0}, 0.035f, 0.035f, kIron);
    for (float x : {-0.45f, 0.45f}) {
        // An open-looking shade, narrow at the top. The bulb is centred below its lower edge, so
        // most of it shows.
        prop.tube({x, 3.25, 0}, {x, 3.42, 0}, 0.2f, 0.05f, kIron);
        prop.ball({x, 3.19, 0}, 0.14f, kLampLight);
    }
    return prop;
}

Sculpture ceiling_lamp() {
    Sculpture prop;
    column(prop, 0.3f, 0.7f, 0.015f, 0.015f, kIron);
    column(prop, 0.12f, 0.32f, 0.3f, 0.06f, metal(0x286848));
    prop.ball({0, 0.09, 0}, {0.17, 0.12, 0.17}, kLampLight);
    return prop;
}

Sculpture traffic_light() {
    Sculpture prop = post(2.2f);
    prop.box({0, 2.5, 0}, {0.3, 0.8, 0.22}, metal(0xb89820));
    // The lenses are balls sunk into the housing, whose front is at z = 0.11; they bulge 0.085
    // beyond it. Only the red one glows.
    prop.ball({0, 2.74, 0.1}, 0.095f, glowing(0xff2818));
    prop.ball({0, 2.5, 0.1}, 0.095f, metal(0x403010));
    prop.ball({0, 2.26, 0.1}, 0.095f, metal(0x103818));
    return prop;
}

Sculpture hydrant() {
    const Paint red = metal(0xc02020);
    Sculpture prop;
    // The round top ends at 0.715, so the nut that starts at 0.7 grows out of it.
    prop.limb({0, 0.12, 0}, {0, 0.6, 0}, 0.115f, 0.115f, red);
    for (float height : {0.0f, 0.55f}) column(prop, height, height + 0.05f, 0.16f, 0.16f, red);
    column(prop, 0.7f, 0.76f, 0.03f, 0.03f, kChrome);
    // One tube through the whole body makes the outlets on both sides.
    prop.tube({-0.2, 0.42, 0}, {0.2, 0.42, 0}, 0.055f, kChrome);
    prop.tube({0, 0.38, 0}, {0, 0.38, 0.16}, 0.065f, kChrome);
    return prop;
}

// The body of both the bin and the barrels.
Sculpture drum(float radius, float height, uint32_t colour) {
    Sculpture prop;
    column(prop, 0, height, radius, radius, {rgb(colour), 0.35f, 0.2f});
    // The hoops stand 0.018 proud of the wall. The last one ends slightly above the drum, for a
    // height of 0.85 at 0.8595, and so forms its rim.
    for (float level : {0.0f, 0.3f, 0.67f, 0.97f})
        column(prop, height * level, height * level + 0.035f, radius + 0.018f, radius + 0.018f, metal(colour));
    return prop;
}

Sculpture bin() {
    Sculpture prop = drum(0.26f, 0.8f, 0x687478);
    // A flattened ball as a lid: its lower half is inside the drum, and its radius just covers the
    // top hoop.
    prop.ball({0, 0.82, 0}, {0.28, 0.1, 0.28}, kChrome);
    prop.box({0, 0.93, 0}, {0.14, 0.03, 0.03}, kIron);
    return prop;
}

Sculpture barrel(float radius, float height, uint32_t colour) {
    Sculpture prop = drum(radius, height, colour);
    // The middle of the drum's front, where the plate touches the curved wall. Rolled by 45
    // degrees, the square plate stands on a corner.
    const Vec label{0, height * 0.5, radius};
    prop.box(Stance{label}.rolled(45), {0.21, 0.21, 0.02}, matte(0xf0d838, 0));
    // Centred 0.03 in front of the plate's middle, so the plate doesn't cover it; the end radius
    // of 0 makes it a spike that points up.
    prop.tube(label + Vec{0, -0.06, 0.03}, label + Vec{0.01, 0.1, 0.03}, 0.055f, 0, matte(0x181818));
    return prop;
}

Sculpture traffic_cone() {
    Sculpture prop;
    prop.box({0, 0.02, 0}, {0.4, 0.04, 0.4}, matte(0x282828));
    column(prop, 0.03f, 0.7f, 0.16f, 0.025f, matte(0xf07010));
    // The band follows the cone's slope about 0.005 outside it: at a height of 0.34 the cone's
    // radius is 0.0975 and the band's 0.102. Change one and the other must follow, or the cone
    // swallows the band.
    column(prop, 0.34f, 0.48f, 0.102f, 0.074f, matte(0xf0f0f0));
    return prop;
}

Sculpture bench() {
    Sculpture prop;
    for (int slat = 0; slat < 3; ++slat) {
        // Slats 0.12 deep at steps of 0.14 leave gaps of 0.02. The back's slats, 0.11 high at the
        // same step, leave 0.03.
        prop.box({0, 0.44, slat * 0.14 - 0.1}, {1.6, 0.05, 0.12}, kWood);
        prop.box({0, 0.58 + slat * 0.14, -0.2}, {1.6, 0.11, 0.04}, kWood);
    }
    for (float x : {-0.68f, 0.68f}) {
        // The rear posts run from the floor to 0.9 and carry the back as well; the front ones end
        // under the seat.
        prop.box({x, 0.45, -0.24}, {0.06, 0.9, 0.05}, kIron);
        prop.box({x, 0.21, 0.2}, {0.06, 0.42, 0.05}, kIron);
    }
    return prop;
}

Sculpture parasol() {
    Sculpture prop;
    column(prop, 0, 2.45f, 0.025f, 0.025f, kChrome);
    // Each band starts with the radius and height at which the one below ends, 0.83 at 2.02 for
    // the first two, so the four form one cone. The last narrows to 0.02 at 2.38, and the pole
    // sticks out above it.
    for (int band = 0; band < 4; ++band)
        column(prop, 1.9f + band * 0.12f, 2.02f + band * 0.12f, 1.1f - band * 0.27f, 0.83f - band * 0.27f,
               matte(band % 2 ? 0xf0f0e8 : 0xd82828, 0.03f));
    return prop;
}

Sculpture desk() {
    Sculpture prop;
    prop.box({0, 0.74, 0}, {1.4, 0.05, 0.6}, kWood);
    prop.box({-0.64, 0.36, 0}, {0.05, 0.72, 0.55}, kIron);
    for (int drawer = 0; drawer < 3; ++drawer) {
        // Drawers 0.22 high at steps of 0.235 leave dark seams of 0.015 between them.
        prop.box({0.45, 0.13 + drawer * 0.235, 0}, {0.42, 0.22, 0.55}, metal(0x687888));
        prop.box({0.45, 0.17 + drawer * 0.235, 0.28}, {0.14, 0.025, 0.03}, kChrome);
    }
    prop.box({-0.15, 0.8, -0.1}, {0.1, 0.12, 0.1}, kIron);
    prop.box({-0.15, 1.03, -0.05}, {0.56, 0.38, 0.06}, kIron);
    // The screen's front is at z = -0.01 and the casing's at -0.02. Without that step the casing
    // would hide it.
    prop.box({-0.15, 1.03, -0.015}, {0.48, 0.3, 0.01}, kScreen);
    prop.tube({0.4, 0.76, 0.1}, {0.4, 0.88, 0.1}, 0.045f, matte(0xe8e8e0));
    // Turned last, so that the parts above can be placed square to the axes; the front then points
    // a little to the viewer's left.
    return prop.placed(Stance{}.turned(-14));
}

Sculpture chair() {
    Sculpture prop;
    for (int foot = 0; foot < 5; ++foot)
        prop.limb({0, 0.1, 0}, around(foot * 72.0f, 0.28f, 0.03f), 0.025f, 0.03f, kIron);
    column(prop, 0.1f, 0.45f, 0.03f, 0.03f, kChrome);
    prop.box({0, 0.48, 0}, {0.46, 0.09, 0.44}, matte(0x2c4c98));
    prop.box({0, 0.6, -0.24}, {0.06, 0.3, 0.03}, kIron);
    prop.ball({0, 0.85, -0.21}, {0.23, 0.25, 0.06}, matte(0x2c4c98));
    return prop.placed(Stance{}.turned(25));
}

Sculpture terminal() {
    Sculpture prop;
    prop.box({0, 0.04, 0}, {0.55, 0.08, 0.4}, kIron);
    prop.box({0, 0.55, 0}, {0.3, 1, 0.22}, metal(0x687c94));
    // The tilt turns the keyboard around its own centre, and its upper face leans toward the
    // viewer.
    prop.box(Stance{{0, 1, 0.18}}.pitched(25), {0.55, 0.05, 0.25}, kIron);
    prop.box({0, 1.32, 0}, {0.62, 0.5, 0.2}, metal(0x687c94));
    prop.box({0, 1.33, 0.1}, {0.5, 0.38, 0.01}, matte(0x082810));
    for (int line = 0; line < 5; ++line) {
        // Half the length in the x below cancels the box's centring, so all lines start at -0.21.
        // The longest, 0.42, ends at 0.21, still on the screen.
        const float length = 0.15f + 0.27f * speckle(line, 0, 3);
        prop.box({length / 2 - 0.21, 1.46 - line * 0.065, 0.11}, {length, 0.025, 0.01}, glowing(0x10a020));
    }
    return prop;
}

Sculpture vending_machine() {
    constexpr uint32_t kCans[] = {0xd02020, 0xf0c828, 0x28b040, 0x2c54b8, 0xe87010};
    Sculpture prop;
    prop.box({0, 0.92, 0}, {0.95, 1.84, 0.5}, metal(0xa82020));
    prop.box({-0.1, 1.12, 0.25}, {0.62, 1.15, 0.01}, glowing(0x285868));
    for (int can = 0; can < 16; ++can) {
        // Four columns and four rows; `can / 4` is a whole-number division and gives the row. Can
        // 6 is in column 2 of row 1, at x = -0.025 and y = 0.88.
        const Vec foot{can % 4 * 0.15 - 0.325, 0.6 + can / 4 * 0.28, 0.27};
        // Stepping by two through five colours gives neighbours in a row or a column different
        // ones: the first row takes 0, 2, 4, 1, the second starts with 3.
        prop.tube(foot, foot + Vec{0, 0.18, 0}, 0.048f, metal(kCans[can * 2 % 5]));
    }
    prop.box({0.34, 1.2, 0.26}, {0.14, 0.5, 0.02}, kChrome);
    prop.box({-0.1, 0.28, 0.26}, {0.6, 0.2, 0.02}, matte(0x141414));
    return prop.placed(Stance{}.turned(-10));
}

Sculpture boxes() {
    Sculpture prop;
    for (const Vec centre : {Vec{-0.3, 0.25, 0}, Vec{0.32, 0.25, 0.05}, Vec{-0.05, 0.75, 0}}) {
        // The turn comes from the position, so the three boxes stand askew by about -33, 10 and
        // -15 degrees. The third rests on the other two, whose tops are at 0.5.
        const Stance box = Stance{centre}.turned(centre.x * 70 - 12);
        prop.box(box, {0.55, 0.5, 0.5}, matte(0xa8804c));
        // `moved` works along the turned box's axes, which keeps tape and label on their faces.
        // The tape stands out by 0.01 on top and 0.005 at front and back.
        prop.box(box.moved({0, 0.16, 0}), {0.08, 0.2, 0.51}, matte(0xd8b878));
        prop.box(box.moved({-0.13, -0.12, 0.25}), {0.16, 0.1, 0.01}, matte(0xe8e8e0));
    }
    return prop;
}

Sculpture virtual_pylon() {
    Sculpture prop;
    column(prop, 0, 0.3f, 0.4f, 0.2f, metal(0x583c90));
    column(prop, 0.3f, 2.2f, 0.07f, 0.02f, glowing(0x20b0c0));
    // Four discs around the glowing shaft, narrowing upward from 0.3 to 0.15.
    for (int ring = 0; ring < 4; ++ring)
        column(prop, 0.6f + ring * 0.4f, 0.67f + ring * 0.4f, 0.3f - ring * 0.05f, 0.3f - ring * 0.05f,
               metal(0x7858b8));
    prop.ball({0, 2.35, 0}, 0.15f, glowing(0xe84898));
    return prop;
}

Sculpture telephone() {
    Sculpture prop = post(1.1f);
    prop.box({0, 1.4, 0}, {0.5, 0.75, 0.15}, metal(0x2c54b8));
    // Phone parts are stacked toward the viewer, each further out than the one it lies on, since
    // of two surfaces the nearer one is drawn.
    prop.box({0.06, 1.36, 0.08}, {0.24, 0.42, 0.06}, kChrome);
    prop.box({0.06, 1.48, 0.115}, {0.16, 0.08, 0.01}, kScreen);
    prop.tube({-0.15, 1.25, 0.13}, {-0.15, 1.52, 0.13}, 0.025f, kIron);
    for (float height : {1.25f, 1.52f}) prop.ball({-0.14, height, 0.13}, 0.05f, kIron);
    return prop;
}

Sculpture toilet() {
    const Paint china{rgb(0xd8dce0), 0.4f, 0};
    Sculpture prop;
    column(prop, 0, 0.3f, 0.16f, 0.11f, china);
    prop.ball({0, 0.33, 0.05}, {0.21, 0.14, 0.27}, china);
    // A ball flattened to 0.07 serves as the lid; its top lies just above the bowl's, 0.475
    // against 0.47.
    prop.ball({0, 0.44, 0.05}, {0.22, 0.035, 0.28}, kIron);
    prop.box({0, 0.68, -0.25}, {0.46, 0.42, 0.18}, china);
    prop.box({-0.14, 0.8, -0.15}, {0.08, 0.025, 0.03}, kChrome);
    return prop;
}

}  // namespace

// Builds all the sculptures first, then draws each from the front at the default prop scale and
// tilt. A new prop needs a row here and a tile number that no other picture uses.
void draw_props(Gallery& gallery) {
    const struct {
        int16_t tile;
        const char* name;
        Sculpture prop;
    } props[] = {
        {Prop::Tree, "TREE", tree()},
        {Prop::Palm, "PALM", palm()},
        {Prop::Bush, "BUSH", bush()},
        {Prop::PottedPlant, "POTTED_PLANT", potted_plant()},
        {Prop::StreetLamp, "STREET_LAMP", street_lamp()},
        {Prop::CeilingLamp, "CEILING_LAMP", ceiling_lamp()},
        {Prop::TrafficLight, "TRAFFIC_LIGHT", traffic_light()},
        {Prop::Hydrant, "HYDRANT", hydrant()},
        {Prop::Bin, "BIN", bin()},
        {Prop::TrafficCone, "TRAFFIC_CONE", traffic_cone()},
        {Prop::Bench, "BENCH", bench()},
        {Prop::Parasol, "PARASOL", parasol()},
        {Prop::Desk, "DESK", desk()},
        {Prop::Chair, "CHAIR", chair()},
        {Prop::Terminal, "TERMINAL", terminal()},
        {Prop::VendingMachine, "VENDING_MACHINE", vending_machine()},
        {Prop::Boxes, "BOXES", boxes()},
        {Prop::VirtualPylon, "VIRTUAL_PYLON", virtual_pylon()},
        {Tile::Telephone, "TELEPHONE", telephone()},
        {Tile::Toilet, "TOILET", toilet()},
        {Tile::SmallBarrel, "SMALL_BARREL", barrel(0.27f, 0.85f, 0x4c7c30)},
        {Tile::LargeBarrel, "LARGE_BARREL", barrel(0.35f, 1.15f, 0xb82020)},
    };
    for (const auto& [tile, name, prop] : props) gallery.add(tile, name, sprite_of(prop));
}

}  // namespace sampledata
