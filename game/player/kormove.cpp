// One tic of a player: walking, turning, looking, standing, falling and flying, the keys, and coming back to life.
#include <algorithm>

#include "common/map_tags.h"
#include "engine/world/clipping.h"
#include "game/actors/items.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/korinput.h"
#include "game/app/korkeys.h"
#include "game/app/koroptions.h"
#include "game/app/kortic.h"
#include "game/app/kortrace.h"
#include "game/level/korboard.h"
#include "game/level/kormission.h"
#include "game/level/korspots.h"
#include "game/level/korsprite.h"
#include "game/level/tiles.h"
#include "game/player/head_bob.h"
#include "game/player/korgun.h"
#include "game/player/koruse.h"
#include "game/player/room_search.h"
#include "game/sectors/kortag.h"
#include "game/ui/korflash.h"
#include "game/ui/kormenu.h"
#include "game/ui/korscreen.h"

namespace {

// A speed that the run key changes.
struct Speed {
    int32_t walking, running;

    int32_t chosen_by(const SyncRecord& input) const { return input.holds(kInputRun) ? running : walking; }
};

constexpr Speed kUprightPace = {6, 12};  // eighths of a map unit a tic, for each unit of input
constexpr Speed kCrouchedPace = {2, 1};  // running while crouched really is the slowest
constexpr Speed kTurnRate = {3, 4};      // sixteenths of an angle unit a tic, for each unit of input

// Heights and vertical speeds, in z units.
constexpr int32_t kGravity = 97;
constexpr int32_t kJumpHeight = 10240;
constexpr int32_t kCrouchDepth = 6144;
constexpr int32_t kCrushingGap = 2048;
constexpr int32_t kWadingEyeHeight = 2048;
constexpr int32_t kCurrentDepth = 2560;  // the water carries a player whose eye is this near its floor
constexpr int32_t kFlyingMargin = 2048;
constexpr Speed kFlyingSpeed = {64, 192};
constexpr int32_t kMatrixFlyingBoost = 256;
constexpr int32_t kNetworkRespawnHeight = 256;

constexpr int32_t kCurrent = -(3 << kMoveShift);  // per tic, along both axes
constexpr int32_t kCentringSpeed = 4;
constexpr int32_t kFarthestZoom = 48;
constexpr int32_t kNearestZoom = 4096;

constexpr int16_t kSqueezeDamage = 1000;
constexpr int16_t kCrushDamage = 200;  // per tic
constexpr int kCrushPenalty = 5;       // points

// A dead player's health is the clock of the wait for the next life.
constexpr int32_t kDeadHealthPerTic = 6;
constexpr int32_t kRespawnHealth = -154;

bool in_matrix() {
    return mission == kMatrixMission;
}

bool in_sector_tagged(int player, int16_t lotag) {
    return is_valid_sector(cursectnum[player]) && sector[cursectnum[player]].lotag == lotag;
}

void require_valid_sector(int player, const char* check) {
    if (is_valid_sector(cursectnum[player])) return;
    crashgame("%s: Invalid sector for player %d @ %d,%d (%d)", check, player, posx[player], posy[player],
              cursectnum[player]);
}

void hurt_by_walls(int player, int16_t damage) {
    changehealth(player, -damage);
    changescore(player, -kCrushPenalty);
}

// ---- Across the floor

void slide(int player, int32_t dx, int32_t dy) {
    clipmove(posx[player], posy[player], posz[player], cursectnum[player], dx, dy, kPlayerBody, kClipMovement);
}

int pace(const SyncRecord& input) {
    return (input.holds(kInputCrouch) && !in_matrix() ? kCrouchedPace : kUprightPace).chosen_by(input);
}

void walk(int player, const SyncRecord& input) {
    revolvedoorstat[player] = input.vel != 0 || input.svel != 0;
    if (!revolvedoorstat[player]) {
        headbob = 0;
        return;
    }
    const int32_t forward = input.vel * pace(input);
    const int32_t left = input.svel * pace(input);
    const int ahead = ang[player];
    const int aside = ahead - kQuarterTurn;
    slide(player, (forward * cosine(ahead) >> 3) + (left * cosine(aside) >> 3),
          (forward * sine(ahead) >> 3) + (left * sine(aside) >> 3));
    frameinterpolate = true;
    if (!is_network_game()) korheadbob();
}

// A squeezed body overlaps the walls round it, and clipmove lets it through them, deeper into a closing door or into
// the void. When pushmove cannot free him where his walk took him, or takes him out of the map, he goes back to where
// he stood before he walked, and is hurt only when pushmove cannot free him there either; the step after the movers
// of the tic finds a squeezed player a place, and takes on one whom pushmove nudged off the walls.
Push push_out_of_walls(int player, Point2 before_walk, int16_t sector_before_walk) {
    int pushed = -1;
    const Point2 walked_to{posx[player], posy[player]};
    if (is_valid_sector(cursectnum[player]))
        pushed = pushmove(posx[player], posy[player], posz[player], cursectnum[player], kPlayerBody, kClipMovement);
    Push push = pushed == 0 && Point2{posx[player], posy[player]} != walked_to ? Push::Nudged : Push::Free;
    if (pushed < 0 || !is_valid_sector(cursectnum[player])) {
        int32_t x = before_walk.x, y = before_walk.y;
        int16_t sectnum = sector_before_walk;
        pushed = pushmove(x, y, posz[player], sectnum, kPlayerBody, kClipMovement);
        // A push that fails there, or takes him out of the map, leaves him where he stood.
        if (pushed < 0 || !is_valid_sector(sectnum)) {
            pushed = -1;
            x = before_walk.x;
            y = before_walk.y;
            sectnum = sector_before_walk;
        }
        push = Point2{x, y} != before_walk ? Push::Nudged : Push::Free;
        posx[player] = x;
        posy[player] = y;
        cursectnum[player] = sectnum;
    }
    if (pushed < 0) {
        hurt_by_walls(player, kSqueezeDamage);
        push = Push::Squeezed;
    }
    require_valid_sector(player, "game748");
    return push;
}

// Fills globhiz and its companions. The player's own sprite must not count as something to stand on.
void measure_surroundings(int player) {
    const int spritenum = playersprite[player];
    if (spritenum < 0 || spritenum >= kMaxSprites)
        crashgame("game751: Invalid sprite for player %d (%d)", player, spritenum);

    sprite[spritenum].cstat &= ~kSpriteBlocking;
    const ZRange range =
        getzrange(posx[player], posy[player], posz[player], cursectnum[player], kPlayerBody.walldist, kClipMovement);
    sprite[spritenum].cstat |= kSpriteBlocking;
    globhiz = range.ceilz;
    globhihit = range.ceilhit;
    globloz = range.florz;
    globlohit = range.florhit;
}

// ---- The view

void turn(int player, const SyncRecord& input) {
    ang[player] = (ang[player] + (input.angvel * kTurnRate.chosen_by(input) >> 4)) & kAngleMask;
}

void look(int player, const SyncRecord& input) {
    if (input.holds(kInputCentre)) autocenter[player] = true;
    if (input.horizvel != 0) {
        horiz[player] = std::clamp(horiz[player] + input.horizvel, 0, kMaxHorizon);
        autocenter[player] = false;
    } else if (autocenter[player]) {
        horiz[player] += std::clamp(kLevelHorizon - horiz[player], -kCentringSpeed, kCentringSpeed);
        autocenter[player] = horiz[player] != kLevelHorizon;
    }
}

void zoom_map(int player, const SyncRecord& input) {
    if (dimensionmode[player] == ViewMode::Normal) return;
    if (input.holds(kInputZoomOut) && zoom[player] > kFarthestZoom) zoom[player] -= zoom[player] >> 4;
    if (input.holds(kInputZoomIn) && zoom[player] < kNearestZoom) zoom[player] += zoom[player] >> 4;
}

void toggle_map(int player) {
    dimensionmode[player] = dimensionmode[player] == ViewMode::Normal ? ViewMode::MapOverView : ViewMode::Normal;
    if (dimensionmode[player] == ViewMode::Normal && player == screenpeek) setup3dscreen();
}

// ---- Up and down

bool is_wading(int player) {
    return in_sector_tagged(player, SectorTag::Water) && hit_kind(globlohit) != kHitSprite;
}

void drift_with_water(int player) {
    if (posz[player] < globloz - kCurrentDepth) return;
    slide(player, kCurrent, kCurrent);
    frameinterpolate = false;
    if (int16_t& clock = slimesoundcnt[player]; clock >= 0) {
        clock -= kTicksPerTic;
        if (clock < 0) clock += kTicksPerSecond;
    }
}

// Where the eye comes to rest.
int32_t standing_z(bool wading) {
    const int32_t upright = globloz - (wading ? kWadingEyeHeight : kEyeHeight);
    return upright < globhiz + kHeadroom ? (globhiz + globloz) >> 1 : upright;
}

void fly(int player, const SyncRecord& input) {
    if (!is_valid_sector(cursectnum[player])) return;
    const sectorrec& room = sector[cursectnum[player]];
    const int32_t speed = kFlyingSpeed.chosen_by(input) + (in_matrix() ? kMatrixFlyingBoost : 0);
    if (input.holds(kInputJump)) {
        if (posz[player] > room.ceilingz + kFlyingMargin) posz[player] -= speed;
    } else if (input.holds(kInputCrouch)) {
        if (posz[player] < room.floorz - kFlyingMargin) posz[player] += speed;
    }
}

// Stepping from an elevator onto an ordinary sprite does not count as getting off.
void note_elevator_underfoot(int player) {
    if (hit_kind(globlohit) == kHitSprite) {
        if (sprite[hit_index(globlohit)].lotag >= SpriteTag::FirstElevator) onelev[player] = 1;
    } else {
        const int16_t lotag = sector[hit_index(globlohit)].lotag;
        onelev[player] = lotag == SectorTag::Elevator || lotag == SectorTag::BoxElevator;
    }
}

// The legs are a spring: from below its resting height the eye closes 3/32 of the distance a tic. Steps, crouching
// and the launch of a jump are all just that.
void stand_or_fall(int player, const SyncRecord& input, int32_t rest_z) {
    if (health[player] >= 0) {
        const bool on_ground = posz[player] >= globloz - kEyeHeight;
        if (input.holds(kInputJump) && on_ground) rest_z -= kJumpHeight;
        if (input.holds(kInputCrouch)) rest_z += kCrouchDepth;
    }
    if (posz[player] < rest_z) {
        hvel[player] += kGravity;
    } else {
        note_elevator_underfoot(player);
        if (onelev[player] && !input.holds(kInputCrouch)) {
            hvel[player] = 0;
            posz[player] = globloz - kEyeHeight;
        } else {
            hvel[player] = (rest_z - posz[player]) * 3 >> 5;
        }
    }
    korchangefallz(player, globloz, globhiz);
}

void move_vertically(int player, const SyncRecord& input) {
    const bool wading = is_wading(player);
    if (wading) drift_with_water(player);
    if (in_matrix() || in_sector_tagged(player, SectorTag::Flying)) {
        fly(player, input);
    } else {
        stand_or_fall(player, input, standing_z(wading));
    }
}

// ---- Death

void respawn_in_network_game(int player) {
    const Spot spot = netstartspot();
    if (!is_valid_sector(spot.sectnum)) crashgame("game818: Invalid sector for player %d (%d)", player, spot.sectnum);
    placerandompic(Tile::PistolClip);
    placerandompic(Tile::LargeMedicKit);
    posx[player] = spot.x;
    posy[player] = spot.y;
    posz[player] = sector[spot.sectnum].floorz - kNetworkRespawnHeight;
    cursectnum[player] = spot.sectnum;
    ang[player] = krand_intercept("GAME 802") & kAngleMask;
    korrestoreplayer(player);
}

// Guns are chosen only through input, so the choice for the new life is made by pressing a number key.
void respawn_alone(int player) {
    if (numplayers == 1) fadeout();
    move_to_map_start(player);
    korrestoreplayer(player);
    if (missionfailed()) return;
    newgame(boardfilename);
    keystatus[kKey1 + Gun::Force] = 1;
    dofadein = kFadeInRequest;
}

void wait_for_next_life(int player) {
    const bool due = health[player] <= kRespawnHealth;
    health[player] -= kDeadHealthPerTic;
    if (!due) return;

    hvel[player] = 0;
    ++deaths[player];
    if (player == myconnectindex) {
        clear_key_speeds();
        keystatus[kKey1 + Gun::Pistol] = 1;
    }
    if (is_network_game()) {
        respawn_in_network_game(player);
    } else {
        respawn_alone(player);
    }
    measure_surroundings(player);  // or whatever crushed the last life would crush this one too
}

// ---- The hands

void act(int player, const SyncRecord& input) {
    leave_fountain(player);
    if (!is_network_game() && pickup.picnum != 0 && take_key(kKeyEnter)) toss(player);
    if (input.holds(kInputUse)) use_surroundings(player);
    if (input.holds(kInputFire)) korfiregun(input.gun(), player);
    if (is_fresh_press(player, kInputMap)) toggle_map(player);
    oflags[player] = input.bits;
}

}  // namespace

// A teleport or an exit puts the player elsewhere, where the heights just measured mean nothing.
void enter_sector(int player) {
    const Point3 entered_at = eye_of(player);
    kornewsector(player);
    if (eye_of(player) != entered_at) measure_surroundings(player);
}

WalkOutcome processinput(int player) {
    if (player < 0 || player >= kMaxPlayers) crashgame("game712: Invalid player number (%d)", player);
    require_valid_sector(player, "game718");
    const SyncRecord& input = syncs[player];  // not a copy: a level that starts in this tic blanks it

    const Point2 before_walk{posx[player], posy[player]};
    const int16_t sector_before_walk = cursectnum[player];
    walk(player, input);
    WalkOutcome walked{.push = push_out_of_walls(player, before_walk, sector_before_walk)};
    measure_surroundings(player);
    walked.upright = globloz - kEyeHeight >= globhiz + kHeadroom;
    if (cursectnum[player] != ocursectnum[player]) enter_sector(player);
    turn(player, input);
    if (health[player] < 0) wait_for_next_life(player);
    look(player, input);
    move_vertically(player, input);
    zoom_map(player, input);
    place_player_sprite(player);
    if (!is_valid_sector(cursectnum[player]) || globloz - globhiz < kCrushingGap) hurt_by_walls(player, kCrushDamage);
    act(player, input);
    return walked;
}
