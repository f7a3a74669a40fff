// Moving sprites with collision, and the headings they take when they bump into something.
#include "game/actors/movement.h"

#include "common/map_tags.h"
#include "engine/world/sight.h"
#include "engine/world/sprite_lists.h"
#include "game/actors/chance.h"
#include "game/actors/measures.h"
#include "game/app/korgame.h"
#include "game/level/korsprite.h"
#include "game/level/statuses.h"
#include "game/player/korgun.h"

namespace {

// Passed to clipmove as both the upper and the lower clearance.
constexpr int32_t kVerticalClearance = 1024;
constexpr int kSixteenthTurn = kFullTurn / 16;

// Collision radius in map units: a clipdist of 32 gives 128.
int32_t radius_of(const spriterec& body) {
    return body.clipdist * 4;
}

struct Slide {
    int32_t hit;
    bool inside_map;  // when not, the sprite is still filed under its old sector
};

// The level part of every move, clipped at height z.
Slide slide(int index, Point2 delta, int32_t z, uint32_t cliptype) {
    spriterec& body = sprite[index];
    // clipmove writes x and y straight into the sprite but the sector into this copy. The record
    // must keep its old sector until changespritesect has moved the sprite to the new sector's
    // list.
    int16_t sectnum = body.sectnum;
    const int32_t hit = clipmove(body.x, body.y, z, sectnum, delta.x, delta.y,
                                 {radius_of(body), kVerticalClearance, kVerticalClearance}, cliptype);
    if (sectnum >= 0 && sectnum != body.sectnum) changespritesect(index, sectnum);
    return {hit, sectnum >= 0};
}

// The bounds differ: a height equal to the floor fits, because that is standing on it, while a
// height equal to the ceiling does not.
bool fits_at(int32_t z) {
    return globhiz < z && z <= globloz;
}

// A wall or sprite met on the way takes precedence. Otherwise the sprite's own sector is reported,
// so that a refused rise or fall still gives a nonzero code.
int32_t stopped_by_plane(const spriterec& body, int32_t level_hit) {
    return level_hit != 0 ? level_hit : kHitSector + body.sectnum;
}

// Height plus repeat, not their product: levels are laid out for the steps that this gives.
int32_t highest_step(const spriterec& body) {
    // For a tile 40 high with a yrepeat of 40 this is 80 * 256 - 16384 = 4096. The sum has to
    // exceed 64 before the result is positive.
    return (tile_height(body.picnum) + body.yrepeat) * 256 - 16384;
}

// The headings to either side of the k-th sixteenth of a turn.
int leftof(int k) {
    // The mask wraps both ends: leftof(0) is -128, which becomes 1920, and rightof(15) is 2048,
    // which becomes 0.
    return ((k - 1) * kSixteenthTurn) & kAngleMask;
}
int rightof(int k) {
    return ((k + 1) * kSixteenthTurn) & kAngleMask;
}

// The mirror image of a heading in a wall. May be up to a full turn too large.
int bounced_angle(int wallnum, int angle) {
    // The exclusive or turns the heading by half a turn, and doubling the normal mirrors that.
    // With a normal of 512, heading 1400 reverses to 376 and leaves at 1024 - 376 = 648; heading
    // 1536 goes straight back at 512.
    const int bounced = 2 * wallnormal(wallnum) - ((angle & kAngleMask) ^ kHalfTurn);
    return bounced < 0 ? bounced + kFullTurn : bounced;
}

}  // namespace

void find_room_around(spriterec& body, uint32_t cliptype) {
    const int16_t cstat = body.cstat;
    body.cstat &= ~kSpriteBlocking;  // or it would find itself
    const ZRange room = getzrange(body.x, body.y, body.z - 1, body.sectnum, radius_of(body), cliptype);
    // The saved value is restored whole, so a sprite that was not blocking before does not become
    // so.
    body.cstat = cstat;

    // These globals are shared by all sprites and hold only until the next search. run_tossed and
    // run_dropped therefore read them straight after their own move.
    globhiz = room.ceilz;
    globhihit = room.ceilhit;
    globloz = room.florz;
    globlohit = room.florhit;
}

int32_t movesprite(int index, Point3 delta, uint32_t cliptype) {
    spriterec& body = sprite[index];
    const Point3 start = body.xyz();
    const int32_t centre = centre_height(body);
    const bool is_actor = validext(body.extra);
    const Slide moved = slide(index, delta.xy(), body.z - centre, cliptype);

    // Wading returns before the search for room, so the globals still describe an earlier search.
    // Because z grows downwards, adding the centre height sinks the body below the surface. A
    // floating sprite keeps the z that its bobbing gave it.
    if (is_actor && moved.inside_map && sector[body.sectnum].lotag == SectorTag::Water) {
        if (body.statnum != Status::Floating) body.z = sector[body.sectnum].floorz + centre;
        return moved.hit;
    }

    find_room_around(body, cliptype);
    // The sideways part has already been done and stays; only the change of height is refused.
    if (!fits_at(body.z - centre + delta.z)) return stopped_by_plane(body, moved.hit);

    // An actor whose floor is still at its old height takes delta.z like anything else. When the
    // floor has changed, delta.z is ignored and the actor is set on the new floor or sent back.
    if (!is_actor || globloz == start.z) {
        body.z += delta.z;
    } else if (height_difference(start.z, globloz) <= highest_step(body)) {
        body.z = globloz;
    } else {
        // Built before put_back, which may return the sprite to another sector. The code has to
        // name the sector with the step, not the one the actor came from.
        const int32_t step_hit = kHitSector + body.sectnum;
        put_back(index, start);
        return step_hit;
    }
    return moved.hit;
}

int32_t yommovesprite(int index, Point3 delta, uint32_t cliptype) {
    spriterec& body = sprite[index];
    const int32_t centre_z = body.z - centre_height(body);
    const int32_t hit = slide(index, delta.xy(), centre_z, cliptype).hit;

    find_room_around(body, cliptype);
    if (!fits_at(centre_z + delta.z)) return stopped_by_plane(body, hit);
    body.z += delta.z;
    return hit;
}

int32_t floatmovesprite(int index, Point2 delta, uint32_t cliptype) {
    return slide(index, delta, sprite[index].z - centre_height(sprite[index]), cliptype).hit;
}

int32_t flymovesprite(int index, Point2 delta, uint32_t cliptype) {
    spriterec& body = sprite[index];
    // Clipped at the sprite's own z, where the other moves use the height of its centre.
    const int32_t hit = slide(index, delta, body.z, cliptype).hit;
    if (body.statnum != Status::Pinball) {
        find_room_around(body, cliptype);
        body.z = (globhiz + globloz) / 2;
    }
    return hit;
}

Point2 step_of(const spriterec& body, int boost) {
    // Here xvel and yvel are speeds along the heading, not components: a walker normally has both
    // alike, as revive_rat sets them. Tossed and dropped things use the same fields as true x and
    // y components, so their velocity must not be passed through here.
    return {cosine(body.ang) * (body.xvel + boost) * 8, sine(body.ang) * (body.yvel + boost) * 8};
}

void put_back(int index, Point3 place) {
    setsprite(index, place.x, place.y, place.z);
}

void bounce_at(spriterec& body, int32_t z) {
    body.z = z;
    // The shift rounds down, so 5 becomes -2 but -5 becomes 3.
    body.zvel = -(body.zvel >> 1);
}

int wallangle(int wallnum) {
    return angle_toward(wall[wallnum].xy(), wall_end(wall[wallnum]));
}

int wallnormal(int wallnum) {
    return (wallangle(wallnum) + kQuarterTurn) & kAngleMask;
}

int walldeflect(int wallnum, int angle) {
    return bounced_angle(wallnum, angle) & kAngleMask;
}

int spritedeflect(int obstacle, int angle) {
    constexpr int16_t kStaysPut[] = {Status::Inanimate, Status::Inactive, Status::Ambush};
    // Anything in another status passes on its own heading, whatever the angle of the bump.
    if (!is_one_of(sprite[obstacle].statnum, kStaysPut)) return sprite[obstacle].ang;

    // Heading 300 reversed is 1324, which falls in sixteenth 10. The result is then 1152 or 1408,
    // one step to either side and never sixteenth 10 itself.
    const int back = ((angle & kAngleMask) ^ kHalfTurn) / kSixteenthTurn;
    return coin_toss("STAT697 ") ? rightof(back) : leftof(back);
}

int arbitraryangle() {
    // Either branch can give all sixteen headings, since the mask yields 0 to 15 and the
    // neighbours wrap round.
    if (no_bits_drawn(0x10, "STAT642 ")) return leftof(krand_intercept("STAT645 ") & 15);
    return rightof(krand_intercept("STAT648 ") & 15);
}

void turn_from(spriterec& body, int32_t hit) {
    switch (hit_kind(hit)) {
        case kHitSector: body.ang = arbitraryangle(); break;
        case kHitWall: body.ang = bounced_angle(hit_index(hit), body.ang); break;
        case kHitSprite: body.ang = spritedeflect(hit_index(hit), body.ang); break;
        default: break;
    }
}

bool isvisible(int index, int player) {
    if (!validplayer(player)) crashgame("isvisible: bad targetnum");
    const spriterec& body = sprite[index];
    const Point2 toward = eye_of(player).xy() - body.xy();
    // The sign of the dot product tells front from back; exactly sideways gives 0 and still counts
    // as facing. The products need 64 bits, as a cosine of 16384 times a distance of 131072 is
    // already 2^31.
    if (int64_t{cosine(body.ang)} * toward.x + int64_t{sine(body.ang)} * toward.y < 0) return false;

    // Half the eye's z, not the eye: this is why levels keep their floors near z = 0.
    const Point3 viewer{posx[player], posy[player], posz[player] / 2};
    const Point3 top = at_height(body.xy(), body.z - tile_height(body.picnum) * 128);
    return cansee(viewer, cursectnum[player], top, body.sectnum);
}

void tweakdeathdist(int index) {
    refuse_player_sprite(index, 1);
    spriterec& body = sprite[index];
    // Doubled before the push, so that the move is clipped with the wider body.
    body.clipdist *= 2;
    movesprite(index, at_height(step_of(body), 0), kClipMovement);
    if (!validext(body.extra)) body.lotag = SpriteTag::Carriable;
}
