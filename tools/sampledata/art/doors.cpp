// Doors, and the switches and fountains that hang on walls.
#include "game/level/tiles.h"
#include "tools/sampledata/art/gallery.h"
#include "tools/sampledata/art/surfaces.h"
#include "tools/sampledata/kit/lettering.h"

namespace sampledata {
namespace {

// Paints doors and wall fixtures in code and files them in the gallery under their tile numbers. A
// painter starts from a base picture and lays parts over it, so later calls cover earlier ones and
// the order of calls is part of the design. The sliding doors share one base, and the switches,
// levers and card readers share another. draw_doors runs the painters and pairs each picture with
// its number and name.
constexpr uint32_t kRed = 0xd02020, kBlue = 0x2c54d0, kGreen = 0x30d048;

// The band colour and the label are the only differences between the plain door and the two card
// doors, so a change here alters all three.
Canvas steel_door(uint32_t band, std::string_view label) {
    Canvas door = material(0x687c94, 0.07f, 0.15f);
    door.bevel(kWholeTexture, 0.4f, 2);
    for (const Rect panel : {Rect{10, 8, 108, 42}, Rect{10, 78, 108, 30}}) {
        plate(door, panel, 0x586c84);
        rivet_corners(door, panel);
    }
    window(door, {36, 20, 56, 16}, 0x183040, 0x408090);
    slats(door, {28, 85, 72, 16}, 4);
    plate(door, {2, 55, 124, 17}, band);
    write_centred(door, {64, 63}, label, {rgb(0xf0f0e8), 1.5f, 1, 1.1f});
    hazard_stripes(door, rows(114, 14));
    // Weathering goes on after the label and stripes so that they wear along with the steel.
    weather(door, 0.25f);
    return door;
}

Canvas wood_door() {
    const Canvas boards = timber(0x8c6034);
    // Reading the timber with x and y swapped turns its grain by a quarter: pixel (10, 50) comes
    // from (50, 10). This stays within the picture only because the texture is square.
    Canvas door = paint(kTextureSize, kTextureSize, [&](int x, int y) { return boards.at(y, x).colour; });
    // Two equal leaves, 64 pixels wide. The insets are centred in a leaf: 13 + 38 + 13 for the
    // window, 12 + 40 + 12 for the lower panel.
    for (int x : {0, 64}) {
        door.bevel({x, 0, 64, 128}, 0.45f);
        window(door, {x + 13, 14, 38, 48}, 0xb8d0d0, 0x688890);
        door.bevel({x + 12, 82, 40, 34}, -0.4f, 2);
        door.bevel({x + 18, 88, 28, 22}, 0.25f);
    }
    // The handles span 55 to 59 and 69 to 73, so both stand 5 pixels from the seam at 64.
    for (int x : {55, 69}) pipe(door, {x, 62, 4, 18}, 0xe0b840);
    return door;
}

Canvas shutter() {
    Canvas door = material(0x909488, 0.08f, 0.2f);
    slats(door, kWholeTexture, 8);
    write_centred(door, {64, 52}, "BAY", {rgb(0xa02820), 4, 1, 1.2f});
    hazard_stripes(door, rows(118, 10));
    plate(door, {52, 108, 24, 4}, 0x404040);
    weather(door, 0.5f, 0x483018);
    return door;
}

Canvas sliding_pair() {
    Canvas door = paint(kTextureSize, kTextureSize,
                        [](int x, int y) { return rgb(0xa0acbc) * (0.82f + 0.3f * blotches(x, y, 64, 2, 2)); });
    // A single course of 64 by 128 blocks gives two leaves that meet in the middle. lift_door and
    // train_door place their panels and windows to suit that seam.
    lay(door, kWholeTexture, {64, 128, 0, 0x101010, 0.05f, 0.35f});
    return door;
}

Canvas lift_door() {
    Canvas door = sliding_pair();
    for (int x : {10, 74}) door.bevel({x, 26, 44, 92}, -0.25f);
    plate(door, rows(0, 18), 0x384450);
    // The lamps start at x = 29, 45, 61, 77 and 93, which centres the row on 64. The picture is
    // fixed, so the second lamp is the lit one wherever the door is used.
    for (int storey = 0; storey < 5; ++storey)
        lamp(door, {29 + storey * 16, 6, 6, 5}, storey == 1 ? 0xffb030 : 0x403828);
    return door;
}

Canvas train_door() {
    Canvas door = sliding_pair();
    plate(door, rows(78, 9), 0xc82020);
    for (int x : {14, 78}) window(door, {x, 22, 36, 48}, 0xe8dca0, 0x908050);
    // Filled after the red band so that the dark gap cuts through it as well.
    door.fill(columns(61, 5), rgb(0x202020));
    hazard_stripes(door, rows(122, 6));
    return door;
}

Canvas door_track() {
    Canvas track = material(0x404854, 0.1f, 0.2f);
    // Both halves have the same layout, symmetrical about their own middle: pipes at 12 to 20 and
    // 44 to 52, slats at 22 to 42.
    for (int x : {0, 64}) {
        slats(track, columns(x + 22, 20), 8);
        pipe(track, columns(x + 12, 8), 0x8090a0);
        pipe(track, columns(x + 44, 8), 0x8090a0);
    }
    return track;
}

Canvas switch_plate(uint32_t colour, bool on) {
    Canvas box(32, 32);
    plate(box, box.bounds(), colour);
    // The negative inset grows the rectangle by a pixel, which pushes the rivets out towards the
    // corners of this small plate.
    rivet_corners(box, box.bounds().inset(-1));
    lamp(box, {10, 4, 12, 4}, on ? kGreen : 0xf03020);
    return box;
}

Canvas card_reader(uint32_t colour, bool open) {
    Canvas box = switch_plate(colour, open);
    plate(box, {5, 12, 22, 15}, 0x30343c);
    write_centred(box, {16, 19}, open ? "OK" : "KEY", {mix(rgb(colour), kWhite, 0.6f)});
    return box;
}

Canvas lever(uint32_t colour, bool on) {
    Canvas box = switch_plate(colour, on);
    window(box, {13, 12, 6, 16}, 0x101010, 0x202020);
    // The slot covers rows 12 to 28. The handle fills 12 to 17 when off and 22 to 27 when on, so
    // it stays inside the slot.
    pipe(box, {7, on ? 22 : 12, 18, 5}, 0xe0c030);
    return box;
}

Canvas push_button(bool on) {
    Canvas box = switch_plate(0x788ca4, on);
    box.disc({16, 20}, 8, rgb(0x202428));
    box.disc({16, 20}, 6, rgb(on ? kGreen : 0xa01818));
    box.glow({14, 18}, 6, kWhite * 0.6f);
    return box;
}

Canvas fountain(bool running) {
    Canvas wall = material(0xa8bcd0, 0.03f, 0.06f);
    lay(wall, kWholeTexture, {16, 16, 0, 0x607070, 0.08f, 0.12f});
    plate(wall, {44, 84, 40, 34}, 0x90a0b4);
    slats(wall, {50, 98, 28, 15}, 3);
    pipe(wall, {38, 78, 52, 10}, 0xb8c8d8);
    pipe(wall, {50, 70, 5, 9}, 0xd0d8e0);
    plate(wall, {44, 36, 40, 13}, kBlue);
    write_centred(wall, {64, 42}, "WATER", {});
    // The jet is a parabola: it leaves the spout at (53, 70), peaks at (61, 60) on step 8 and
    // falls to about (72, 79), at the basin's rim. When the fountain is off the loop ends at once,
    // so the pair differ only in the water.
    for (int step = 0; running && step < 20; ++step)
        wall.disc({53 + step, 60 + 0.16f * (step - 8) * (step - 8)}, 1.5f, rgb(0x3878e0));
    return wall;
}

}  // namespace

// The names are written out as macros by Gallery::names_header, so they must be valid identifiers.
void draw_doors(Gallery& gallery) {
    gallery.add(Texture::SteelDoor, "STEEL_DOOR", steel_door(0x384450, "ACCESS"));
    gallery.add(Texture::RedCardDoor, "RED_CARD_DOOR", steel_door(kRed, "RED CARD"));
    gallery.add(Texture::BlueCardDoor, "BLUE_CARD_DOOR", steel_door(kBlue, "BLUE CARD"));
    gallery.add(Texture::WoodDoor, "WOOD_DOOR", wood_door());
    gallery.add(Texture::Shutter, "SHUTTER", shutter());
    gallery.add(Texture::LiftDoor, "LIFT_DOOR", lift_door());
    gallery.add(Texture::TrainDoor, "TRAIN_DOOR", train_door());
    gallery.add(Texture::DoorTrack, "DOOR_TRACK", door_track());

    gallery.add(Tile::RedSwitchLocked, "RED_SWITCH_LOCKED", card_reader(kRed, false));
    gallery.add(Tile::RedSwitchOpen, "RED_SWITCH_OPEN", card_reader(kRed, true));
    gallery.add(Tile::BlueSwitchLocked, "BLUE_SWITCH_LOCKED", card_reader(kBlue, false));
    gallery.add(Tile::BlueSwitchOpen, "BLUE_SWITCH_OPEN", card_reader(kBlue, true));
    gallery.add(Tile::SwitchOff, "SWITCH_OFF", push_button(false));
    gallery.add(Tile::SwitchOn, "SWITCH_ON", push_button(true));
    gallery.add(Tile::LeverOff, "LEVER_OFF", lever(0x687078, false));
    gallery.add(Tile::LeverOn, "LEVER_ON", lever(0x687078, true));
    gallery.add(Tile::OneWaySwitchOff, "ONE_WAY_SWITCH_OFF", lever(0xc06818, false));
    gallery.add(Tile::OneWaySwitchOn, "ONE_WAY_SWITCH_ON", lever(0xc06818, true));
    gallery.add(Tile::NetworkExitPanel, "NETWORK_EXIT_PANEL", lever(0x208838, false));
    gallery.add(Tile::FountainOff, "FOUNTAIN_OFF", fountain(false));
    gallery.add(Tile::FountainOn, "FOUNTAIN_ON", fountain(true));
}

}  // namespace sampledata
