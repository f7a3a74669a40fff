// Pickups, the things that are tossed, and the symbols with their altars.
#include "tools/sampledata/art/items.h"

#include "game/level/tiles.h"
#include "tools/sampledata/art/gallery.h"
#include "tools/sampledata/art/scenery.h"
#include "tools/sampledata/art/sculpture.h"
#include "tools/sampledata/kit/palette.h"

namespace sampledata {
namespace {

constexpr float kItemScale = 100;  // a little over life size at kItemRepeat, so that pickups catch the eye
constexpr Paint kCasing = metal(0x444c58), kBrass = metal(0xe0b030), kWhiteEnamel{rgb(0xe0e0e0), 0.2f, 0.03f};

// Turns the item 20 degrees first, so that a flat one shows some of its side as well as its front.
// The tracker and the key cards are drawn without this and face straight ahead.
Canvas item_picture(const Sculpture& item, float scale = kItemScale) {
    return sprite_of(item.placed(Stance{}.turned(-20)), scale, 16);
}

// All but the depth and the handle's thickness follows from the width: 0.56 gives a height of
// 0.364 and a cross 0.255 across.
Sculpture medic_kit(float width) {
    const float height = width * 0.65f;
    Sculpture kit;
    kit.box({0, height / 2, 0}, {width, height, 0.18}, kWhiteEnamel);
    // The handle is 0.04 high and centred 0.02 above the lid, so its underside just meets the top
    // of the box.
    kit.box({0, height + 0.02, 0}, {width * 0.4, 0.04, 0.04}, kCasing);
    // The cross is centred on the front face, at half the depth of 0.18. Its bars differ in
    // thickness, which puts their fronts at 0.095 and 0.096, so that the two don't coincide where
    // they cross.
    kit.box({0, height / 2, 0.09}, {height * 0.7, height * 0.24, 0.01}, matte(0x20a838, 0));
    kit.box({0, height / 2, 0.09}, {height * 0.24, height * 0.7, 0.012}, matte(0x20a838, 0));
    return kit;
}

Sculpture donuts() {
    Sculpture box;
    box.box({0, 0.03, 0}, {0.48, 0.06, 0.24}, matte(0xe8d8c8));
    // Each ring reaches 0.07 + 0.04 = 0.11 from its middle. With the middles 0.23 apart, a gap of
    // 0.01 stays between the two, and both fit on the tray of 0.48.
    for (float x : {-0.115f, 0.115f}) {
        // Neighbouring balls are about 0.031 apart and 0.04 in radius, so the fourteen merge into
        // one ring. Fewer pieces would show as beads.
        for (int piece = 0; piece < 14; ++piece) {
            const Vec place = Stance{{x, 0.15, 0}}.pitched(-25).rolled(piece * 360.0f / 14).point({0.07, 0, 0});
            box.ball(place, 0.04f, matte(0xc88840, 0));
            // The icing is a smaller ball, moved up and forward by about 0.016. It stands out of
            // the dough by nearly 0.009 on that side and stays hidden inside it on the other.
            box.ball(place + Vec{0, 0.005, 0.015}, 0.033f, {rgb(x < 0 ? 0xf078b0 : 0x603818), 0.2f, 0.2f});
        }
    }
    return box;
}

Sculpture crystal(uint32_t colour) {
    Sculpture gem;
    gem.ball({0, 0.26, 0}, 0.11f, glowing(colour));
    // Two cones point away from the glowing ball, with tips at 0 and 0.52. Their wide ends stop
    // 0.08 short of the middle on either side, and the glow shows through the gap between 0.18 and
    // 0.34.
    for (float end : {-1, 1}) gem.tube({0, 0.26 + end * 0.08, 0}, {0, 0.26 + end * 0.26, 0}, 0.12f, 0, metal(colour));
    return gem;
}

Sculpture clip() {
    Sculpture item;
    item.box({0, 0.13, 0}, {0.12, 0.26, 0.06}, metal(0x788494));
    item.box({0, 0.13, 0.03}, {0.03, 0.18, 0.006}, kBrass);
    // The top round lies partly sunk in the clip: its thick end reaches down to 0.255, and the
    // case ends at 0.26.
    item.limb({-0.035, 0.28, 0}, {0.04, 0.28, 0}, 0.025f, 0.02f, kBrass);
    return item;
}

// A fuel bottle or a shell, standing.
Sculpture canister(float radius, float height, uint32_t colour) {
    // The parts are placed at fractions of the height, which the knob slightly exceeds: a bottle
    // of 0.09 by 0.42 ends at 0.435.
    Sculpture item;
    item.tube({}, {0, height * 0.7, 0}, radius, metal(colour));
    // The label is 4% wider than the body, or it would vanish inside it.
    item.tube({0, height * 0.4, 0}, {0, height * 0.52, 0}, radius * 1.04f, kWhiteEnamel);
    item.tube({0, height * 0.7, 0}, {0, height * 0.92, 0}, radius, radius * 0.35f, metal(colour));
    item.ball({0, height * 0.94, 0}, radius * 0.45f, kBrass);
    return item;
}

Sculpture ammunition_box(int count, uint32_t colour) {
    constexpr float kWidth = 0.42f;
    Sculpture box;
    box.box({0, 0.09, 0}, {kWidth + 0.04, 0.18, 0.2}, metal(0x485838));
    box.box({0, 0.09, 0.1}, {kWidth * 0.7, 0.06, 0.01}, matte(colour));
    // Each round stands in the middle of its slot, with its foot hidden in the box. Two rounds
    // come to -0.105 and 0.105.
    for (int index = 0; index < count; ++index)
        box.add(canister(0.42f * kWidth / count, 0.14f + 0.45f / count, colour),
                Stance{{kWidth * ((index + 0.5) / count - 0.5), 0.1, 0}});
    return box;
}

// A live grenade differs only in its glowing fuse, so the shape stays the same when it is tossed.
Sculpture grenade(bool live) {
    Sculpture item;
    item.ball({0, 0.11, 0}, {0.09, 0.11, 0.09}, {rgb(0x547434), 0.3f, 0.3f});
    item.tube({0, 0.2, 0}, {0, 0.26, 0}, 0.035f, live ? glowing(0xff2818) : kCasing);
    item.limb({0.02, 0.26, 0}, {0.11, 0.14, 0}, 0.015f, 0.012f, metal(0xa0a8b0));
    return item;
}

Sculpture mine(bool live) {
    Sculpture item;
    item.tube({}, {0, 0.08, 0}, 0.17f, 0.15f, kCasing);
    // The stripe keeps the full radius of 0.17 while the body narrows to 0.15 at the top, so it
    // stands out by about 0.01.
    item.tube({0, 0.03, 0}, {0, 0.05, 0}, 0.17f, matte(0xf0c828));
    item.ball({0, 0.09, 0}, 0.05f, live ? glowing(0xff2818) : metal(0x901818));
    return item;
}

// An altar's two pictures have the same size and the pedestal in the same place, so that only the
// lights and the medallion change when it is filled.
Canvas altar(int symbol, bool filled) {
    constexpr int kSymbolSize = 30;
    Sculpture pedestal;
    pedestal.tube({}, {0, 0.18, 0}, 0.45f, 0.36f, metal(0x485468));
    pedestal.tube({0, 0.18, 0}, {0, 0.9, 0}, 0.2f, 0.16f, metal(0x788ca4));
    pedestal.tube({0, 0.9, 0}, {0, 1.05, 0}, 0.18f, 0.36f, metal(0x485468));
    for (float height : {0.3f, 0.5f, 0.7f})
        pedestal.tube({0, height, 0}, {0, height + 0.05, 0}, 0.21f, filled ? glowing(0x20b0c0) : kCasing);
    const Canvas stand = sprite_of(pedestal);
    // The canvas is taller than the stand by one medallion, and the stand is pasted that much
    // lower to leave room above it.
    Canvas picture(stand.width(), stand.height() + kSymbolSize), medallion = symbol_picture(symbol, kSymbolSize);
    medallion.light(medallion.bounds(), filled ? 1.15f : 0.35f);
    picture.paste(stand, 0, kSymbolSize);
    // Over a filled altar the medallion floats just clear of the stand. On an empty one it sits 4
    // pixels lower and overlaps the top, so it has to be pasted after the stand.
    picture.paste(medallion, (stand.width() - kSymbolSize) / 2, filled ? 0 : 4);
    return picture;
}

}  // namespace

// Each symbol is a figure drawn in one stroke through some of `corners` points on a circle.
Canvas symbol_picture(int symbol, int size) {
    constexpr struct {
        Ramp ramp;
        int corners, skip;
    } kSymbols[] = {{Ramp::Green, 3, 1},  {Ramp::Red, 4, 1},   {Ramp::Blue, 5, 1},   {Ramp::Yellow, 6, 3},
                    {Ramp::Orange, 8, 3}, {Ramp::Cyan, 16, 1}, {Ramp::Violet, 12, 6}};
    // The index isn't checked, so the symbol must have a row in the table.
    const auto [ramp, corners, skip] = kSymbols[symbol];
    const float radius = size / 2.0f;
    Canvas medallion(size, size);
    // The smaller, darker disc leaves a rim of the brighter one: about 2 pixels at a size of 30.
    medallion.disc({radius, radius}, radius - 0.3f, tone(ramp, 0.7f));
    medallion.disc({radius, radius}, radius * 0.84f, tone(ramp, 0.25f));
    // Joins each corner to the one `skip` places on. Eight corners with a skip of 3 give a star
    // through 0, 3, 6, 1, 4, 7, 2, 5. A skip of half the corners gives diameters, each drawn
    // twice: six corners and 3 make an asterisk.
    for (int corner = 0; corner < corners; ++corner) {
        const Vec from = around(360.0f * corner / corners, radius * 0.64f, 0);
        const Vec to = around(360.0f * (corner + skip) / corners, radius * 0.64f, 0);
        // The circle lies in x and z, and z is subtracted because rows count downward on the
        // canvas.
        medallion.line({radius + from.x, radius - from.z}, {radius + to.x, radius - to.z}, size / 14.0f,
                       tone(ramp, 0.95f));
    }
    medallion.glow({radius * 0.6f, radius * 0.5f}, radius, kWhite * 0.3f);
    return medallion;
}

Canvas key_card_picture(uint32_t colour, float scale) {
    Sculpture card;
    card.box({0, 0.17, 0}, {0.56, 0.34, 0.03}, {rgb(colour) * 1.15f, 0.2f, 0});
    card.box({0, 0.26, 0.015}, {0.56, 0.06, 0.005}, kWhiteEnamel);
    card.box({-0.15, 0.11, 0.015}, {0.12, 0.1, 0.01}, kBrass);
    card.box({0.1, 0.11, 0.015}, {0.24, 0.03, 0.005}, kWhiteEnamel);
    return sprite_of(card, scale);
}

Canvas tracker_picture(float scale) {
    Sculpture tracker;
    tracker.box({0, 0.16, 0}, {0.4, 0.32, 0.1}, metal(0x788494));
    tracker.tube({-0.03, 0.16, 0}, {-0.03, 0.16, 0.06}, 0.125f, glowing(0x108020));
    // The cross-hairs lie just in front of the screen, which ends at 0.06, and at 0.24 long they
    // stay within its diameter of 0.25.
    tracker.box({-0.03, 0.16, 0.065}, {0.24, 0.02, 0.005}, kCasing);
    tracker.box({-0.03, 0.16, 0.065}, {0.02, 0.24, 0.005}, kCasing);
    tracker.ball({0.02, 0.21, 0.06}, 0.025f, glowing(0xff2818));
    tracker.tube({0.15, 0.3, 0}, {0.15, 0.44, 0}, 0.02f, kCasing);
    return sprite_of(tracker, scale);
}

void draw_items(Gallery& gallery) {
    constexpr uint32_t kFuel = 0xd02020, kRocket = 0x789c44;
    const struct {
        int16_t tile;
        const char* name;
        Sculpture item;
    } items[] = {
        {Tile::LargeMedicKit, "LARGE_MEDIC_KIT", medic_kit(0.56f)},
        {Tile::SmallMedicKit, "SMALL_MEDIC_KIT", medic_kit(0.36f)},
        {Tile::Donuts, "DONUTS", donuts()},
        {Tile::EnergyPellet, "ENERGY_PELLET", crystal(0x28b040)},
        {Tile::GloveCharge, "GLOVE_CHARGE", crystal(0x20b0c0)},
        {Tile::PistolClip, "PISTOL_CLIP", clip()},
        {Tile::FuelBottle, "FUEL_BOTTLE", canister(0.09f, 0.42f, kFuel)},
        {Tile::BazookaFuel, "BAZOOKA_FUEL", canister(0.07f, 0.56f, kRocket)},
        {Tile::PistolClipBox, "PISTOL_CLIP_BOX", ammunition_box(7, 0xe0b030)},
        {Tile::FuelBottleBox, "FUEL_BOTTLE_BOX", ammunition_box(2, kFuel)},
        {Tile::BazookaFuelBox, "BAZOOKA_FUEL_BOX", ammunition_box(3, kRocket)},
        {Tile::OrlowCharges, "ORLOW_CHARGES", ammunition_box(4, 0x30d0a0)},
        {Tile::ShrikeCharges, "SHRIKE_CHARGES", ammunition_box(5, 0xe87010)},
        {Tile::Grenade, "GRENADE", grenade(false)},
        {Tile::GrenadeTossed, "GRENADE_TOSSED", grenade(true)},
        {Tile::Mine, "MINE", mine(false)},
        {Tile::MineTossed, "MINE_TOSSED", mine(true)},
    };
    for (const auto& [tile, name, item] : items) gallery.add(tile, name, item_picture(item));
    gallery.add(Tile::Tracker, "TRACKER", tracker_picture(kItemScale));
    gallery.add(Tile::RedKeyCard, "RED_KEY_CARD", key_card_picture(kRedCard, kItemScale));
    gallery.add(Tile::BlueKeyCard, "BLUE_KEY_CARD", key_card_picture(kBlueCard, kItemScale));
    // The position in kAltarTiles is also the symbol, so that list can't be longer than the table
    // in symbol_picture. A filled altar takes the tile right after its empty one.
    for (int symbol = 0; symbol < static_cast<int>(std::size(kAltarTiles)); ++symbol) {
        gallery.add(kAltarTiles[symbol], "ALTAR_" + std::to_string(symbol), altar(symbol, false));
        gallery.add(kAltarTiles[symbol] + 1, "", altar(symbol, true));
    }
}

}  // namespace sampledata
