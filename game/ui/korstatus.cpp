// The status display.
#include "game/ui/korstatus.h"

#include <algorithm>

#include "engine/art/tiles.h"
#include "engine/base/text.h"
#include "engine/scene/view.h"
#include "engine/world/automap.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/korinput.h"
#include "game/level/kormission.h"
#include "game/level/tiles.h"
#include "game/media/korsong.h"
#include "game/media/korsound.h"
#include "game/net/kornet.h"
#include "game/player/korgun.h"
#include "game/ui/kordraw.h"
#include "game/ui/korflash.h"
#include "game/ui/kormenu.h"
#include "game/ui/kormessage.h"
#include "game/ui/korscreen.h"

// Draws what lies over the view once a frame, and does the sound and palette work that goes with
// it. korscreenfx is the entry: it slides three panels in or out, draws inventory, sign and meter,
// and ends with either the open menu or the message line and health number. Panels slide by
// `otoggles`, the frame's copy of the switches, while some overlays read `toggles` directly. Each
// panel keeps how much of it is showing from frame to frame, and its contents are drawn only once
// it is fully in.
Toggles otoggles;

namespace {

constexpr int kSlideSpeed = 12;    // pixels a frame
constexpr int kSlidePictures = 4;  // the one after them is the panel at rest

// A picture that slides in from the side of the screen while its switch is on.
struct Panel {
    Toggle toggle;
    int16_t first_tile;
    int shown = 0;  // pixels of its width that are on the screen

    // Looked up from the tile each time, so it is the first picture that sets the width for every
    // stage of the slide.
    int width() const { return tilesizx[first_tile]; }
    bool is_out() const { return shown == 0; }
    // The test for more than 0 keeps a panel whose picture has no width from counting as in.
    bool is_in() const { return shown > 0 && shown == width(); }
    int position() const { return shown - width(); }  // of its outer edge: 0 when it is in

    // The slide is split into four equal stages. At a width of 64, 36 pixels shown gives picture
    // 36 / 16 = 2, and all 64 give the resting picture, 4. The limit matters when the width
    // doesn't divide by four: at 75, 72 pixels would give 72 / 18 = 4 while the panel is still
    // moving.
    int tile() const {
        return first_tile +
               (is_in() ? kSlidePictures : std::min(shown / (width() / kSlidePictures), kSlidePictures - 1));
    }

    // A panel without a usable picture stays out.
    void slide() {
        // Below four pixels, width() / kSlidePictures would be 0 and tile() would divide by it. As
        // `shown` stays 0, the drawing code returns before it asks for a tile.
        if (width() < kSlidePictures) return;
        // The clamp makes the last step land exactly on the edge, which is_in and is_out rely on.
        // A panel 64 wide goes 12, 24, 36, 48, 60, 64.
        shown = std::clamp(shown + (otoggles[toggle] ? kSlideSpeed : -kSlideSpeed), 0, width());
    }
};

Panel rear_view_panel = {kToggleRearView, Tile::RearViewPanel};
Panel prepared_item_panel = {kTogglePreparedItem, Tile::PreparedItemPanel};
Panel health_meter_panel = {kToggleHealthMeter, Tile::HealthMeterPanel};

// Places on the panels.
constexpr Point2 kTimeFromTopRight = {-74, 8};
constexpr Point2 kScoreFromTopRight = {-74, 18};
constexpr Point2 kFirstTick = {34, 7};
constexpr Point2 kTickSpacing = {5, 6};
constexpr int kFullRow = 10;  // ticks

// Places in the view window and on the screen.
constexpr Point2 kHealthFromBottomLeft = {6, -10};
constexpr int kSmallestSizeWithHealth = 141;  // `screensize`
constexpr Point2 kSymbolsFromBottomRight = {-240, -32};
constexpr int kSymbolSpacing = 30;
constexpr int kDepositedShade = 32;
constexpr Point2 kCardsFromMiddleRight = {-24, -14};
constexpr int kCardSpacing = 12;
constexpr Point2 kHolySignFromTopMiddle = {-16, 4};

constexpr int kLowestBias = 8;
constexpr int kHighestBias = 512;

bool holy_sign_shown = false;

bool is_menu_open() {
    return activemenu != kMenuNone;
}

void print(Point2 at, std::string_view text, int font) {
    printext(at.x, at.y, text, font);
}

void draw_rear_view_panel() {
    Panel& panel = rear_view_panel;
    panel.slide();
    if (panel.is_out()) return;
    permanentwritesprite(panel.position(), 0, panel.tile(), 0, whole_screen());
    // Waits until the panel is at rest, because rearview draws into a fixed window that doesn't
    // move with it.
    if (panel.is_in()) rearview(screenpeek);
}

void showtime() {
    print(Point2{xdim, 0} + kTimeFromTopRight, format_text("%02d:%02d:%02d", hours, minutes, seconds), Tile::PanelFont);
}

void showscore() {
    print(Point2{xdim, 0} + kScoreFromTopRight, format_text("%08d", score[screenpeek]), Tile::PanelFont);
}

// This panel shows its first picture at every stage.
void draw_prepared_item_panel() {
    Panel& panel = prepared_item_panel;
    panel.slide();
    if (panel.is_out()) return;
    // This panel enters from the right, so its left edge moves left as `shown` grows, and
    // position() isn't used.
    permanentwritesprite(xdim - 1 - panel.shown, 0, panel.first_tile, 0, whole_screen());
    if (panel.is_in() && !is_menu_open()) {
        showtime();
        showscore();
    }
}

// The ticks grow brighter along the row.
void draw_ticks(int top, int row, int tile, int count) {
    const int y = top + kFirstTick.y + row * kTickSpacing.y;
    // The shade counts down along the row, and a lower shade is brighter: 7 ticks get shades 7 to
    // 1. The row stops at 10 ticks, but the shade still starts from the whole count, so 12 gives
    // 12 to 3. A count of 0 or less draws nothing.
    for (int tick = 0; tick < std::min(count, kFullRow); ++tick)
        permanentwritesprite(kFirstTick.x + tick * kTickSpacing.x, y, tile, count - tick, whole_screen());
}

// More than a full load shows as one tick less than full.
int ammunition_ticks() {
    // Leaves before ammunition() is asked about a value outside the guns; such a choice shows a
    // full row.
    if (locselectedgun >= Gun::Count) return kFullRow;
    const int rounds = ammunition(locselectedgun, screenpeek);
    return rounds > kFullAmmunition ? kFullRow - 1 : rounds * kFullRow / kFullAmmunition;
}

void draw_health_meter_panel() {
    Panel& panel = health_meter_panel;
    panel.slide();
    if (panel.is_out()) return;
    // Measured from the picture being shown, so that each stage stands on the bottom of the screen
    // even if their heights differ.
    const int top = ydim - tilesizy[panel.tile()];
    permanentwritesprite(panel.position(), top, panel.tile(), 0, whole_screen());
    if (!panel.is_in()) return;
    // Multiplied before dividing, as whole numbers would otherwise lose the fraction. The result
    // rounds down, so less than a tenth of full health shows no tick.
    draw_ticks(top, 0, Tile::HealthTick, health[screenpeek] * kFullRow / kFullHealth);
    draw_ticks(top, 1, Tile::StunTick, stun[screenpeek] * kFullRow / kFullStun);
    draw_ticks(top, 2, Tile::AmmunitionTick, ammunition_ticks());
}

void draw_health_number() {
    // The number stands in for the meter: it waits until the meter is switched off and has slid
    // out completely, and it needs a large enough view.
    if (otoggles[kToggleHealthMeter] || !health_meter_panel.is_out() || screensize < kSmallestSizeWithHealth) return;
    const int shown = std::clamp(health[screenpeek], 0, kFullHealth);
    print(Point2{windowx1, windowy2} + kHealthFromBottomLeft, format_text("%4d", shown), Tile::MessageFont);
}

void draw_symbols() {
    const Point2 first = Point2{windowx2, windowy2} + kSymbolsFromBottomRight;
    for (int symbol = 0; symbol < kSymbolCount; ++symbol) {
        if (!symbols[symbol]) continue;
        const int shade = symbolsdeposited[symbol] ? kDepositedShade : 0;
        // Each symbol has its own place, 30 pixels from the next, so a missing one leaves a gap
        // and the others don't move.
        overwritesprite(first.x + symbol * kSymbolSpacing, first.y, Tile::SymbolIcon + symbol, shade, 0, 0);
    }
}

void draw_cards(int player) {
    const Point2 first = Point2{xdim, ydim / 2} + kCardsFromMiddleRight;
    // The cards hang at the right edge of the screen, and are left out when the view window ends
    // short of them.
    if (windowx2 < first.x) return;
    if (invbluecards[player]) overwritesprite(first.x, first.y, Tile::BlueCardIcon, 0, 0, 0);
    if (invredcards[player]) overwritesprite(first.x, first.y + kCardSpacing, Tile::RedCardIcon, 0, 0, 0);
    if (invaccutrak[player]) overwritesprite(first.x, first.y + 2 * kCardSpacing, Tile::TrackerIcon, 0, 0, 0);
}

Point2 holy_sign_position() {
    return Point2{xdim / 2, 0} + kHolySignFromTopMiddle;
}

// The cheat key is read while the view is being drawn, when nothing else may draw, so the sign follows it from here.
void update_holy_sign() {
    const bool invulnerable = toggles[kToggleInvulnerable];
    if (invulnerable) {
        holyon();
    } else if (holy_sign_shown) {
        // Reached only in the first frame after the switch went off, since the line below then
        // clears the flag. While the switch is on, the sign is drawn again each frame over the
        // fresh view.
        holyoff();
    }
    holy_sign_shown = invulnerable;
}

}  // namespace

void korgamestarted() {
    // With nothing showing, panels that are switched on slide in from the edge.
    rear_view_panel.shown = prepared_item_panel.shown = health_meter_panel.shown = 0;
    hours = minutes = seconds = fortieth = 0;
    show2dsprite.set(playersprite[myconnectindex]);
    songmastervolume(musicv);
    soundmastervolume(soundv);
}

void korscreenfx() {
    updatepaletteshifts();
    updatesounds(screenpeek);
    // The request stays set while another message is showing, and is met once the line is free.
    if (notininventory && !is_message_showing()) {
        showmessage("NOT IN INVENTORY");
        notininventory = false;
    }

    draw_rear_view_panel();
    draw_prepared_item_panel();
    if (!is_menu_open()) showinv(screenpeek);
    update_holy_sign();
    draw_health_meter_panel();
    // Menus come after the panels and so lie on top. Returning here keeps the message line,
    // network figures and health number out of the menu.
    if (is_menu_open()) {
        domenu();
        return;
    }
    if (is_network_game()) netstats();
    draw_message();
    // Depends on draw_health_meter_panel having moved the meter earlier in this frame, because it
    // checks whether the meter is out.
    draw_health_number();
}

void showinv(int player) {
    if (!toggles[kToggleInventory]) return;
    // Only the symbols depend on `screensize`; draw_cards makes its own check against the window.
    if (screensize >= kFullWidthScreenSize) draw_symbols();
    draw_cards(player);
}

void holyon() {
    print(holy_sign_position(), "HOLY", Tile::MessageFont);
}

void holyoff() {
    // Without a border the sign stood in the view, and the next frame draws over it.
    if (is_full_screen_view()) return;
    const Point2 at = holy_sign_position();
    permanentwritesprite(at.x, at.y, Tile::SignCover, 0, {at.x, at.y, xdim - 1, ydim - 1});
}

void adjustbiasthreshhold(int by) {
    // A positive `by` lowers the value: 100 with 20 gives 80, 12 with 10 stops at 8, and 100 with
    // -500 stops at 512. Clamping before the cast keeps the result within 16 bits.
    biasthreshhold = static_cast<int16_t>(std::clamp(biasthreshhold - by, kLowestBias, kHighestBias));
}
