// Adjusts the sprites about to be drawn.
#include "game/actors/sprite_views.h"

#include <span>

#include "engine/scene/draw_list.h"
#include "game/actors/measures.h"
#include "game/level/figures.h"
#include "game/level/korsprite.h"
#include "game/ui/korscreen.h"

namespace {

constexpr int kDirections = 8;
constexpr int kPlayerDeathPictures = 9;
constexpr int kPlayerFiringFrames = 3;

// For each tile that starts a group of five views, the frames in a view; 0 for a tile that looks alike from all sides.
constexpr std::array<uint8_t, kMaxTiles> kFramesPerView = [] {
    std::array<uint8_t, kMaxTiles> frames{};
    for (const Figure& figure : kFigures) {
        frames[figure.walk] = kWalkFrames;
        frames[figure.attack] = kAttackFrames;
        frames[figure.stand] = frames[figure.pain] = 1;
    }
    frames[0] = 0;  // stands for the groups that a figure lacks

    for (const int tile : kFiveViewCreatures) frames[tile] = 1;
    for (int picture = 0; picture < kPlayerDeathPictures; ++picture) frames[Tile::PlayerDeath + picture] = 1;
    frames[Tile::PlayerCorpse] = frames[Tile::MirrorImage] = frames[Tile::MirrorImageArmed] = 1;
    frames[Tile::PlayerAim] = frames[Tile::PlayerFire] = kPlayerFiringFrames;
    frames[Tile::Rat] = kWalkFrames;
    return frames;
}();

void choose_view(spriterec& drawn, Point2 viewer) {
    const int frames = is_valid_tile(drawn.picnum) ? kFramesPerView[drawn.picnum] : 0;
    if (frames == 0) return;

    // 0 when the sprite faces the viewer, rounded to the nearest eighth of a turn.
    const int turned = drawn.ang - angle_toward(viewer, drawn.xy()) + kHalfTurn + kEighthTurn / 2;
    const int direction = (turned & kAngleMask) / kEighthTurn;
    const bool stored = direction < kStoredViews;
    const bool in_mirror = drawn.picnum == Tile::MirrorImage || drawn.picnum == Tile::MirrorImageArmed;

    drawn.picnum += (stored ? direction : kDirections - direction) * frames;
    drawn.cstat &= ~kSpriteFlipX;
    if (stored == in_mirror) drawn.cstat |= kSpriteFlipX;
}

void place_between_tics(spriterec& drawn) {
    const auto& previous = osprite[drawn.owner];
    drawn.x = interpolate(previous.x, drawn.x);
    drawn.y = interpolate(previous.y, drawn.y);
    drawn.z = interpolate(previous.z, drawn.z);
}

}  // namespace

void analyzesprites(int32_t viewx, int32_t viewy, ViewKind view) {
    for (spriterec& drawn : std::span(tsprite).first(spritesortcnt)) {
        xtrecord* record = extension_of(drawn);
        if (record && view == ViewKind::Front) record->aimask |= kAiSeenThisFrame;
        choose_view(drawn, {viewx, viewy});
        if (is_interpolated_status(drawn.statnum)) place_between_tics(drawn);
    }
}
