// What the game draws around and over the view: its small fonts, the sliding panels, the border and the cross-hairs.
#include "game/level/tiles.h"
#include "tools/sampledata/art/gallery.h"
#include "tools/sampledata/art/items.h"
#include "tools/sampledata/art/surfaces.h"
#include "tools/sampledata/kit/lettering.h"

namespace sampledata {
namespace {

// Draws the fonts, panels, ticks, cross-hairs, border and icons that lie around and over the view,
// and files them in the gallery. Each sliding panel starts as a housing, a plate with a dark
// sunken screen, gets its own fittings and is then turned by add_panel into five tiles of rising
// brightness. The colours for health, stun and ammunition are shared by the signs on the health
// panel and the ticks that go with them, so a change here keeps the two matched.
constexpr uint32_t kHealth = 0x40d850, kStun = 0x48a0f0, kAmmunition = 0xf0c828, kHousing = 0x506074,
                   kScreen = 0x081418;

// 16 by 16 cells of 8 pixels, in character order. The letters are shadowed, to be read against anything.
Canvas font_sheet(uint32_t top, uint32_t bottom) {
    Canvas sheet(128, 128);
    for (char character = ' '; character <= '~'; ++character) {
        Canvas cell(8, 8);
        const std::string text(1, character);
        // Most characters are written twice, one pixel apart, to thicken their strokes. In these
        // the second writing would fill the narrow gaps, so they're written once.
        const bool narrow_gaps = std::string_view("MWmw#%&*@\"").find(character) != std::string_view::npos;
        // These spots surround the letter's two positions, {1, 0} and {2, 0}, to the left, to the
        // right and below. The shadows must be written first, as the letter goes over them.
        for (const Spot shadow : {Spot{0, 0}, Spot{0, 1}, Spot{1, 1}, Spot{2, 0}, Spot{2, 1}, Spot{3, 1}})
            write_text(cell, shadow, text, {kBlack});
        write_text(cell, {1, 0}, text, {});
        if (!narrow_gaps) write_text(cell, {2, 0}, text, {});
        cell.each(cell.bounds(), [&](int, int y, Pixel& pixel) {
            // The red channel serves as a mask: a bright letter pixel takes the gradient's colour,
            // while a black shadow has a red of 0 and stays black.
            pixel.colour = mix(rgb(top), rgb(bottom), y / 6.0f) * pixel.colour.red;
        });
        // The character's code gives the cell: 'A' is 65, so it goes to column 1 and row 4, at
        // pixel {8, 32}.
        sheet.paste(cell, character % 16 * 8, character / 16 * 8);
    }
    return sheet;
}

Canvas housing(int width, int height, Rect screen) {
    Canvas panel(width, height);
    plate(panel, panel.bounds(), kHousing);
    // The bevel lies one pixel outside the screen, and its negative strength makes the screen look
    // sunk into the plate.
    panel.bevel(screen.inset(-1), -0.5f);
    panel.fill(screen, rgb(kScreen));
    return panel;
}

Canvas rear_view() {
    Canvas panel = housing(138, 49, {67, 9, 64, 32});
    // Growing the area by one pixel moves the rivets closer to the corners, to 2 pixels from the
    // left and top edges instead of 3.
    rivet_corners(panel, panel.bounds().inset(-1));
    write_centred(panel, {34, 14}, "REAR VIEW", {rgb(0xd4e4f4)});
    slats(panel, {9, 23, 38, 18}, 3);
    lamp(panel, {53, 29, 6, 6}, kHealth);
    return panel;
}

Canvas clock_panel() {
    return housing(82, 33, {6, 5, 70, 24});
}

// Three rows of ten ticks, each row marked by a sign: a cross, a bolt and bullets.
Canvas health_meter() {
    Canvas panel = housing(91, 30, {18, 4, 68, 22});
    slats(panel, {4, 5, 10, 21}, 3);
    panel.fill({23, 8, 7, 2}, rgb(kHealth));
    panel.fill({25, 6, 3, 6}, rgb(kHealth));
    for (int x : {23, 27}) panel.line({x, 16.5f}, {x + 3, 13.5f}, 1.2f, rgb(kStun));
    panel.line({26, 13.5f}, {27, 16.5f}, 1.2f, rgb(kStun));
    for (int x : {23, 26, 29}) panel.fill({x, 19, 2, 4}, rgb(kAmmunition));
    // Draws the empty sockets, which are as large as the 4 by 4 ticks. Number 23 is the fourth in
    // the third row, at {49, 19}. A change to this grid must go with one to the signs on its left,
    // which stand beside the rows.
    for (int tick = 0; tick < 30; ++tick) panel.fill({34 + tick % 10 * 5, 7 + tick / 10 * 6, 4, 4}, rgb(0x203038));
    return panel;
}

Canvas tick(uint32_t colour, int width, int height) {
    Canvas mark(width, height, rgb(colour));
    mark.bevel(mark.bounds(), 0.2f);
    return mark;
}

// A panel brightens as it slides in.
void add_panel(Gallery& gallery, int first, const std::string& name, const Canvas& panel) {
    constexpr int kStages = 5;
    for (int stage = 0; stage < kStages; ++stage) {
        // Each stage starts from a fresh copy, so the factors don't build up. They run from 0.8 to
        // 1.0, which leaves the last stage as the panel was painted; that one is the panel fully
        // out.
        Canvas picture = panel;
        picture.light(picture.bounds(), 0.8f + 0.05f * stage);
        gallery.add(first + stage, stage ? "" : name, picture);
    }
}

Canvas slider_bar() {
    Canvas bar = housing(140, 10, {10, 4, 120, 2});
    // Seventeen marks from x = 13 to 125, set 7 pixels apart, which is also the width of the knob.
    for (int step = 0; step <= 16; ++step) bar.fill({13 + 7 * step, 1, 1, 2}, rgb(0xb8fffc));
    return bar;
}

// Repeats every 16 pixels, so that the patch which wipes a word off it fits wherever that word is.
Canvas border() {
    // Patches are off here, and the blocks' variety is 0 below, because either would make one
    // block differ from the next and spoil the repeat.
    Canvas metal = material(0x384454, 0.06f, 0);
    lay(metal, kWholeTexture, {16, 16, 0, 0x20262c, 0, 0.16f});
    return metal;
}

Canvas cross_hair(bool ringed) {
    // An odd size gives the mark a true middle pixel, 10, whose centre is at 10.5, where the ring
    // is centred too. The arms stop at 6 and start again at 14, which leaves the target itself
    // uncovered.
    Canvas mark(21, 21);
    const Colour colour = rgb(0xb0ffb0);
    for (const Rect arm : {Rect{10, 2, 1, 5}, Rect{10, 14, 1, 5}, Rect{2, 10, 5, 1}, Rect{14, 10, 5, 1}})
        mark.fill(arm, colour);
    if (ringed) mark.ring({10.5f, 10.5f}, 8.5f, 1, colour);
    return mark;
}

}  // namespace

void draw_status_display(Gallery& gallery) {
    gallery.add(Tile::PanelFont, "PANEL_FONT", font_sheet(0xb8fffc, 0x40b0b8));
    gallery.add(Tile::MessageFont, "MESSAGE_FONT", font_sheet(0xffffff, 0xf0c828));
    add_panel(gallery, Tile::RearViewPanel, "REAR_VIEW_PANEL", rear_view());
    add_panel(gallery, Tile::PreparedItemPanel, "CLOCK_PANEL", clock_panel());
    add_panel(gallery, Tile::HealthMeterPanel, "HEALTH_PANEL", health_meter());
    gallery.add(Tile::HealthTick, "HEALTH_TICK", tick(kHealth, 4, 4));
    gallery.add(Tile::StunTick, "STUN_TICK", tick(kStun, 4, 4));
    gallery.add(Tile::AmmunitionTick, "AMMO_TICK", tick(kAmmunition, 4, 4));
    gallery.add(Tile::SliderBar, "SLIDER_BAR", slider_bar());
    gallery.add(Tile::SliderKnob, "SLIDER_KNOB", tick(kAmmunition, 7, 10));
    gallery.add(Tile::CrossHair, "CROSS_HAIR", cross_hair(false));
    gallery.add(Tile::EasyCrossHair, "EASY_CROSS_HAIR", cross_hair(true));

    // Rows 4 to 11 lie inside one course of 16 rows, so the patch holds no level joint.
    Canvas patch = border().cut({0, 4, 32, 8});
    patch.light(patch.bounds(), 0.75f);  // the border is drawn at shade 8
    gallery.add(Tile::ViewBorder, "VIEW_BORDER", border());
    gallery.add(Tile::SignCover, "SIGN_COVER", patch);

    gallery.add(Tile::BlueCardIcon, "BLUE_CARD_ICON", key_card_picture(kBlueCard, 29));
    gallery.add(Tile::RedCardIcon, "RED_CARD_ICON", key_card_picture(kRedCard, 29));
    gallery.add(Tile::TrackerIcon, "TRACKER_ICON", tracker_picture(42));
    // The list of altar tiles sets how many icons there are, and they take consecutive tiles from
    // SymbolIcon on.
    for (int symbol = 0; symbol < static_cast<int>(std::size(kAltarTiles)); ++symbol)
        gallery.add(Tile::SymbolIcon + symbol, "SYMBOL_" + std::to_string(symbol), symbol_picture(symbol, 26));
}

}  // namespace sampledata
