/*
 * Turns the keys that are down into edits of the picked object, by walking a table whose rows name
 * a key, a modifier, a target and the function to call. A row that fits normally consumes its key,
 * which keeps later rows for that key from acting too, so the order of the rows decides between
 * them. The size keys get their turn after the table, and presses that nothing used are then
 * dropped. Changes to the map are recorded in asksave, either by the row's effect or by the
 * function it calls.
 */
#include "editor/view/edit_keys.h"

#include <algorithm>

#include "editor/app/board.h"
#include "editor/app/controls.h"
#include "editor/app/object_edits.h"
#include "editor/extensions/hooks.h"
#include "editor/geometry/texture_fit.h"
#include "editor/view/copy_paste.h"
#include "editor/view/height_edits.h"
#include "editor/view/look_edits.h"
#include "editor/view/size_keys.h"
#include "editor/view/sprite_edits.h"
#include "editor/view/switch_edits.h"

namespace {

// ---- What a key applies to

using Target = bool (*)(const Pick&);

// Lambdas without captures convert to plain function pointers, which lets the constexpr table hold
// them.
constexpr Target kAnything = [](const Pick&) { return true; };
constexpr Target kSprite = [](const Pick& pick) { return pick.is_sprite(); };
constexpr Target kWall = [](const Pick& pick) { return pick.is_wall(); };
constexpr Target kMaskedWall = [](const Pick& pick) { return pick.kind == kPickMaskedWall; };
constexpr Target kPlane = [](const Pick& pick) { return pick.is_plane(); };
constexpr Target kSurface = [](const Pick& pick) { return !pick.is_sprite(); };
// A ceiling or floor stands for the wall at its edge, which is how an open portal is reached.
constexpr Target kNearWall = [](const Pick& pick) { return pick.has_wall(); };

// ---- What must be held with it

using Modifier = bool (*)();

// Asks for nothing, and so also fits while Control or Alt is held. A row with a real modifier must
// therefore stand above the plain row for the same key and target.
constexpr Modifier kPlain = [] { return true; };
constexpr Modifier kAlt = alt_is_down;
// Needed where the Alt row can fail on its target: Alt+F on a sprite without a wall must do
// nothing, and with kPlain it would fall through to step_flips.
constexpr Modifier kNoAlt = [] { return !alt_is_down(); };
// With the right Alt key, C does not replace tiles but goes on to the plain row, which toggles a
// sprite's centring.
constexpr Modifier kLeftAlt = [] { return is_down(kKeyLeftAlt); };
constexpr Modifier kControl = control_is_down;
constexpr Modifier kControlAlt = [] { return control_is_down() && alt_is_down(); };

enum Effect {
    // Set before the function runs and whatever it does, so Enter sets it even when the clipboard
    // is empty.
    kEdits,  // sets `asksave`
    kOther,  // leaves the map alone, or sets `asksave` itself when it does not
    // The table loop leaves such a key down, so the function needs to be told which key to
    // consume; turn_sprite gets it as its last argument.
    kHeld,   // the same, and also consumes the key itself, so that it can repeat
};

// Of the rows for one key, the first that fits is taken.
struct EditKey {
    // The loop calls modifier, target and act without testing for null, so each row has to fill in
    // all five fields.
    Scancode key;
    Modifier modifier;
    Target target;
    Effect effect;
    void (*act)(const Pick&);
};

// Binds the second argument of an edit.
template <auto Edit, auto Argument>
void with(const Pick& pick) {
    // Argument is fixed at compile time, so every pairing becomes a function of its own with the
    // signature that act needs. One edit can thus serve opposite keys, as change_shade does with
    // kDarker and kLighter.
    Edit(pick, Argument);
}

// Adapt the edits that take a record or its number.
template <void (*Edit)(spriterec&)>
void on_sprite(const Pick& pick) {
    Edit(pick.as_sprite());
}
template <void (*Edit)(wallrec&)>
void on_wall(const Pick& pick) {
    // Also used in kNearWall rows, where the pick may be a ceiling or floor; as_wall() then has to
    // give the wall at its edge. The target must guarantee that there is one.
    Edit(pick.as_wall());
}
template <void (*Edit)(int)>
void on_number(const Pick& pick) {
    // For rows whose target is a wall or a sprite. A plane is identified by its sectnum instead.
    Edit(pick.number);
}

void show_game_data(const Pick& pick) {
    // Ceiling and floor lead to the same sector, so either one shows the same data.
    if (pick.is_plane()) ExtShowSectorData(pick.sectnum);
    if (pick.is_wall()) ExtShowWallData(pick.number);
    if (pick.is_sprite()) ExtShowSpriteData(pick.number);
}

void edit_game_data(const Pick& pick) {
    // The rows for this are kOther, so asksave is not set here: a hook that changes the map has to
    // do that itself.
    if (pick.is_plane()) ExtEditSectorData(pick.sectnum);
    if (pick.is_wall()) ExtEditWallData(pick.number);
    if (pick.is_sprite()) ExtEditSpriteData(pick.number);
}

// clang-format off
constexpr EditKey kEditKeys[] = {
    {kKeyPadMinus,     kControlAlt, kAnything,   kOther, with<change_global_visibility, kDarker>},
    {kKeyPadMinus,     kAlt,        kAnything,   kEdits, with<change_sector_visibility, kDarker>},
    {kKeyPadMinus,     kPlain,      kAnything,   kEdits, with<change_shade, kDarker>},
    {kKeyPadPlus,      kControlAlt, kAnything,   kOther, with<change_global_visibility, kLighter>},
    {kKeyPadPlus,      kAlt,        kAnything,   kEdits, with<change_sector_visibility, kLighter>},
    {kKeyPadPlus,      kPlain,      kAnything,   kEdits, with<change_shade, kLighter>},

    {kKeyPageUp,       kControl,    kSprite,     kEdits, on_sprite<put_on_ceiling>},
    {kKeyPageUp,       kPlain,      kSprite,     kEdits, with<move_sprites, Toward::Up>},
    {kKeyPageUp,       kPlain,      kSurface,    kOther, with<move_planes, Toward::Up>},
    {kKeyPageDown,     kControl,    kSprite,     kEdits, on_sprite<put_on_floor>},
    {kKeyPageDown,     kPlain,      kSprite,     kEdits, with<move_sprites, Toward::Down>},
    {kKeyPageDown,     kPlain,      kSurface,    kOther, with<move_planes, Toward::Down>},

    {kKeyTab,          kPlain,      kAnything,   kOther, copy_to_clipboard},
    {kKeyEnter,        kPlain,      kAnything,   kEdits, paste_clipboard},
    {kKeyC,            kLeftAlt,    kAnything,   kOther, replace_tile_everywhere},
    {kKeyC,            kPlain,      kSprite,     kEdits, with<toggle_bit, kSpriteCentred>},
    {kKeyV,            kPlain,      kAnything,   kOther, choose_tile},

    {kKeyLeftBracket,  kAlt,        kNearWall,   kOther, with<slope_to_neighbour, Plane::Ceiling>},
    {kKeyLeftBracket,  kNoAlt,      kPlane,      kEdits, with<change_slope, Toward::Up>},
    {kKeyRightBracket, kAlt,        kNearWall,   kOther, with<slope_to_neighbour, Plane::Floor>},
    {kKeyRightBracket, kNoAlt,      kPlane,      kEdits, with<change_slope, Toward::Down>},

    {kKeyComma,        kPlain,      kSprite,     kHeld,  [](const Pick& pick) { turn_sprite(pick.as_sprite(), -1, kKeyComma); }},
    {kKeyPeriod,       kPlain,      kSprite,     kHeld,  [](const Pick& pick) { turn_sprite(pick.as_sprite(), 1, kKeyPeriod); }},
    {kKeyPeriod,       kPlain,      kWall,       kEdits, on_number<AutoAlignWalls>},
    {kKeySlash,        kPlain,      kAnything,   kEdits, reset_size},

    {kKeyP,            kControl,    kAnything,   kEdits, [](const Pick&) { step_sky_projection(); }},
    {kKeyP,            kAlt,        kAnything,   kOther, ask_for_palette},
    {kKeyP,            kPlain,      kSurface,    kEdits, toggle_sky},
    {kKeyD,            kAlt,        kSprite,     kOther, on_sprite<ask_for_clipdist>},
    {kKeyB,            kPlain,      kSprite,     kEdits, on_sprite<toggle_sprite_blocking>},
    {kKeyB,            kPlain,      kNearWall,   kEdits, on_wall<toggle_wall_blocking>},
    {kKeyT,            kPlain,      kMaskedWall, kEdits, on_wall<step_wall_translucency>},
    {kKeyT,            kPlain,      kSprite,     kEdits, on_sprite<step_sprite_translucency>},
    {kKey1,            kPlain,      kSprite,     kEdits, on_sprite<toggle_one_sided>},
    {kKey1,            kPlain,      kNearWall,   kEdits, with<toggle_bit, kWallOneWay>},
    {kKey2,            kPlain,      kNearWall,   kEdits, with<toggle_bit, kWallSwapBottom>},
    {kKeyO,            kPlain,      kWall,       kEdits, with<toggle_bit, kWallAlignBottom>},
    {kKeyO,            kPlain,      kSprite,     kOther, on_number<push_sprite_back>},
    {kKeyM,            kPlain,      kNearWall,   kOther, on_wall<toggle_masking>},
    {kKeyH,            kPlain,      kSprite,     kEdits, on_sprite<toggle_sprite_hitscan>},
    {kKeyH,            kPlain,      kNearWall,   kEdits, on_wall<toggle_wall_hitscan>},
    {kKeyE,            kPlain,      kPlane,      kEdits, with<toggle_plane_bit, kPlaneHalfScale>},
    {kKeyR,            kPlain,      kSprite,     kEdits, on_sprite<step_sprite_kind>},
    {kKeyR,            kPlain,      kPlane,      kEdits, with<toggle_plane_bit, kPlaneAlignToWall>},
    {kKeyF,            kAlt,        kNearWall,   kOther, make_first_wall},
    {kKeyF,            kNoAlt,      kAnything,   kEdits, step_flips},

    {kKeyS,            kPlain,      kAnything,   kOther, insert_sprite_at_pointer},
    {kKeyDelete,       kPlain,      kSprite,     kEdits, delete_picked_sprite},

    {kKeyF5,           kPlain,      kAnything,   kOther, show_game_data},
    {kKeyF6,           kPlain,      kAnything,   kOther, show_game_data},
    {kKeyF7,           kPlain,      kAnything,   kOther, edit_game_data},
    {kKeyF8,           kPlain,      kAnything,   kOther, edit_game_data},
};
// clang-format on

// A press that did not fit must not wait for the pointer to reach something that does. Keys that also move the camera
// have to stay down.
void forget_unused_presses() {
    // Goes by the table alone, so a key without a row here is left untouched. A key with several
    // rows is spared by kHeld only if all of them have it.
    for (const EditKey& row : kEditKeys)
        if (std::find(wrenkkeys.begin(), wrenkkeys.end(), row.key) == wrenkkeys.end() && row.effect != kHeld)
            take_key(row.key);
}

}  // namespace

void handle_edit_keys() {
    for (const EditKey& row : kEditKeys) {
        const std::optional<Pick> pick = current_pick();  // an earlier key may have deleted the object
        if (!pick) return;
        // The target is judged on the pick fetched for this row, so when one key changes what is
        // picked, the rows below already see the new object.
        if (!is_down(row.key) || !row.modifier() || !row.target(*pick)) continue;

        // Taking the key is what makes the first fitting row win. Control+Page Up on a sprite runs
        // put_on_ceiling, and the move_sprites row below then finds the key up.
        if (row.effect != kHeld) take_key(row.key);
        if (row.effect == kEdits) asksave = true;
        // The loop goes on afterwards, so several keys held in one frame all act, in the order of
        // the table and not of pressing.
        row.act(*pick);
    }
    // Fetched again because the last row that acted may have deleted the object, and the pick from
    // the loop is out of scope.
    if (const std::optional<Pick> pick = current_pick()) handle_size_keys(*pick);
    // Must stay last, or it would take presses before the rows had a chance to use them.
    forget_unused_presses();
}
