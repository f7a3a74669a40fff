// Flags, tags, panels, and the life of single sprites.
#include "editor/overhead/object_keys.h"

#include "editor/app/board.h"
#include "editor/app/controls.h"
#include "editor/app/object_edits.h"
#include "editor/extensions/hooks.h"
#include "editor/geometry/loops.h"
#include "editor/geometry/sector_edits.h"
#include "editor/overhead/map_view.h"
#include "editor/overhead/screen.h"
#include "editor/overhead/selection.h"
#include "editor/overhead/status_bar.h"
#include "engine/base/text.h"
#include "engine/world/sectors.h"
#include "engine/world/sprite_lists.h"

namespace {

// Carries out key commands on the sector under the pointer, on the highlighted sprite or wall, or
// on the highlighted sectors. Commands find their target through sector_under or with_object and
// do nothing without one. Edits of a field go through a prompt, store the answer and then show the
// object's panel, while the game's own panels and editors run through call_hook, which switches to
// the status bar and back. Targets rest on the shared pointhighlight and linehighlight, which most
// commands take as they stand.
constexpr int32_t kWordLimit = 65536;
constexpr int32_t kByteLimit = 256;

// Something to do with a sector, wall or sprite, given its number.
using Action = void (*)(int number);

// A highlighted sprite wins over the wall. A highlighted vertex is no sprite, so it falls through
// to linehighlight; with neither, nothing is called.
void with_object(auto on_sprite, auto on_wall) {
    if (const int number = sprite_under_pointer(); number >= 0) {
        on_sprite(number);
    } else if (linehighlight >= 0) {
        on_wall(linehighlight);
    }
}

void show_panel(Action panel, int number) {
    clearmidstatbar16();
    panel(number);
}

void call_hook(Action hook, int number) {
    // Callers may pass on the -1 of sector_under, which ends here before the window is switched.
    if (number < 0) return;
    setstatusbarviewport16();
    hook(number);
    select_map_area();  // the hook's own use of the status bar leaves no window to restore
}

void call_object_hook(Action for_sprite, Action for_wall) {
    with_object([=](int number) { call_hook(for_sprite, number); }, [=](int number) { call_hook(for_wall, number); });
}

// ---- Prompts

// What a prompt calls an object, and the panel that shows the result.
struct Subject {
    const char* noun;
    Action panel;
};

constexpr Subject kSector = {"Sector", showsectordata};
constexpr Subject kWall = {"Wall", showwalldata};
constexpr Subject kSprite = {"Sprite", showspritedata};

int16_t ask_for_field(const Subject& subject, int number, const char* field, int32_t old_value, int32_t limit) {
    // The answer is held in 16 bits, so 40000 would become -25536, the same bits read as signed.
    const int16_t value =
        getnumber16(format_text("%s (%d) %s: ", subject.noun, number, field), old_value, limit, false);
    printmessage16("");
    return value;
}

template <class Value>
void edit_field(const Subject& subject, int number, const char* field, Value& value) {
    // The field's size picks the limit, 256 for a byte and 65536 otherwise. The value is a
    // reference into the map, written before the panel is drawn, so the panel shows the new one.
    value =
        static_cast<Value>(ask_for_field(subject, number, field, value, sizeof(Value) == 1 ? kByteLimit : kWordLimit));
    show_panel(subject.panel, number);
}

// ---- Turning

constexpr int kClockwise = 1;
constexpr int kCounterclockwise = -1;

// A quarter turn about a grid point for each press, which is exact; with Shift, one angle unit in each frame.
void turn_sectors(int direction, Scancode key) {
    const Point2 middle = average_vertex(highlightsector);
    // The key is left down here, so the turn repeats in each frame. The centre is averaged afresh
    // each time from the vertices as last rounded.
    if (shift_is_down()) {
        transform_sectors(
            highlightsector, [=](Point2 place) { return rotatepoint(middle, place, direction); }, direction);
    } else {
        // Using up the key press keeps a held key from turning the sectors again in the next
        // frame.
        take_key(key);
        // With snapping on, a pivot on the grid keeps grid points on the grid. With it off, this
        // is the plain average.
        const Point2 pivot = snap_to_grid(middle);
        const auto turned = [=](Point2 place) {
            // Swapping and negating whole numbers loses nothing to rounding. About (0, 0) with
            // direction 1, (10, 0) goes to (0, 10), which is clockwise because y grows downwards
            // on the screen.
            return pivot + Point2{direction * (pivot.y - place.y), direction * (place.x - pivot.x)};
        };
        transform_sectors(highlightsector, turned, direction * kQuarterTurn);
    }
    asksave = true;
}

}  // namespace

void toggle_object_blocking(OverheadMode& mode) {
    // Looked up anew, so that the toggle meets what is under the pointer in this frame. The wall
    // still comes from linehighlight as it stands.
    pointhighlight = getpointhighlight(mode.pointer);
    with_object([](int s) { toggle_sprite_blocking(sprite[s]); }, [](int w) { toggle_wall_blocking(wall[w]); });
}

void toggle_object_hitscan(OverheadMode& mode) {
    pointhighlight = getpointhighlight(mode.pointer);
    with_object([](int s) { toggle_sprite_hitscan(sprite[s]); }, [](int w) { toggle_wall_hitscan(wall[w]); });
}

void edit_sector_lotag(OverheadMode& mode) {
    if (const int s = sector_under(mode); s >= 0) edit_field(kSector, s, "Lo-tag", sector[s].lotag);
}

void edit_sector_hitag(OverheadMode& mode) {
    if (const int s = sector_under(mode); s >= 0) edit_field(kSector, s, "Hi-tag", sector[s].hitag);
}

void edit_object_lotag(OverheadMode&) {
    with_object([](int s) { edit_field(kSprite, s, "Lo-tag", sprite[s].lotag); },
                [](int w) { edit_field(kWall, w, "Lo-tag", wall[w].lotag); });
}

void edit_object_hitag(OverheadMode&) {
    with_object([](int s) { edit_field(kSprite, s, "Hi-tag", sprite[s].hitag); },
                [](int w) { edit_field(kWall, w, "Hi-tag", wall[w].hitag); });
}

void edit_sector_palettes(OverheadMode& mode) {
    // Taken once, so both prompts edit the same sector.
    const int s = sector_under(mode);
    if (s < 0) return;
    edit_field(kSector, s, "Ceilingpal", sector[s].ceilingpal);
    edit_field(kSector, s, "Floorpal", sector[s].floorpal);
}

void edit_sprite_status(OverheadMode&) {
    const int s = sprite_under_pointer();
    if (s < 0) return;
    // Unlike a tag, the status is not written straight into the field: sprites are also kept in
    // lists by status, and changespritestat moves this one between them.
    changespritestat(s, ask_for_field(kSprite, s, "Status list", sprite[s].statnum, kWordLimit));
    show_panel(showspritedata, s);
}

void show_data_panel(OverheadMode& mode) {
    // Cleared before a target is sought, so an old panel disappears even when nothing is found.
    clearmidstatbar16();
    if (alt_is_down() || control_is_down()) {
        with_object(showspritedata, showwalldata);
    } else if (const int s = sector_under(mode); s >= 0) {
        showsectordata(s);
    }
}

void show_game_sector_data(OverheadMode& mode) {
    call_hook(ExtShowSectorData, sector_under(mode));
}

void show_game_object_data(OverheadMode&) {
    call_object_hook(ExtShowSpriteData, ExtShowWallData);
}

void edit_game_sector_data(OverheadMode& mode) {
    call_hook(ExtEditSectorData, sector_under(mode));
}

void edit_game_object_data(OverheadMode&) {
    call_object_hook(ExtEditSpriteData, ExtEditWallData);
}

void insert_sprite_at_pointer(OverheadMode& mode) {
    const int sectnum = sector_under(mode);
    if (sectnum < 0) return;
    const auto [x, y] = snap_to_grid(mode.pointer);
    // The sector is found from the unsnapped pointer, and its floor, slope included, gives the
    // height at the snapped point.
    const int number = insert_new_sprite(sectnum, {x, y, getflorzofslope(sectnum, x, y)});
    // A negative number means that no sprite was made, so this must return before it is used as an
    // index.
    if (number < 0) return printmessage16("No room for another sprite.");
    block_if_tall(sprite[number]);
    printmessage16("Sprite inserted.");
}

void delete_sprite_under_pointer(OverheadMode&) {
    const int number = sprite_under_pointer();
    if (number < 0) return;
    remove_sprite(number);
    // The slot may be filled again by a later insertion, and a highlight left behind would then
    // name the new sprite.
    pointhighlight = -1;
    check_point_highlight();
    printmessage16("Sprite deleted.");
}

void push_sprite_to_wall(OverheadMode&) {
    if (const int number = sprite_under_pointer(); number >= 0) push_sprite_back(number);
}

// Comma turns sectors clockwise but a sprite counterclockwise.
void run_turning(OverheadMode&) {
    for (const Scancode key : {kKeyComma, kKeyPeriod}) {
        if (!is_down(key)) continue;
        const int direction = key == kKeyComma ? kClockwise : kCounterclockwise;
        // Highlighted sectors take precedence; a sprite turns only when there are none. The key is
        // handed on because the turning itself decides whether to use up the press.
        if (!highlightsector.empty()) {
            turn_sectors(direction, key);
        } else if (const int number = sprite_under_pointer(); number >= 0) {
            turn_sprite(sprite[number], -direction, key);
            show_panel(showspritedata, number);
        }
    }
}
