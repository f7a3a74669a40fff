// Steering by keys, and the errands built on it.
#include "tests/support/autopilot/autopilot.h"

#include <algorithm>

#include "common/map_tags.h"
#include "engine/art/tiles.h"
#include "engine/base/text.h"
#include "engine/world/sight.h"
#include "game/app/korargs.h"
#include "game/app/korinput.h"
#include "game/level/korsprite.h"
#include "game/level/kortravel.h"
#include "game/level/tiles.h"
#include "game/player/korgun.h"
#include "game/sectors/sector_tools.h"

namespace {

constexpr int kAttempts = 30;     // at a route
constexpr int kPatience = 120;    // tics for a step, a turn, or a door or lift to get out of the way
constexpr int kStalledTics = 10;  // without getting further along a route
constexpr int32_t kSlowest = 30, kCornering = 64, kFastest = 110;
constexpr int kAimTolerance = 12;
constexpr int32_t kArrived = 190, kOffRoute = 1024, kArmsReach = 600, kPistolRange = 3072;

Point2 here() {
    return eye_of(0).xy();
}

// To the right, in -1024..1023.
int turn_toward(Point2 point) {
    return ((getangle(point.x - posx[0], point.y - posy[0]) - ang[0] + kHalfTurn) & kAngleMask) - kHalfTurn;
}

bool faces(Point2 point) {
    return std::abs(turn_toward(point)) <= kAimTolerance && angvel == 0;
}

// A held key builds up a speed, so it is pressed while the speed is short of the one wanted.
void regulate(std::set<Scancode>& keys, int32_t speed, int32_t wanted, Scancode more, Scancode less) {
    constexpr int32_t kSlack = 10;
    if (wanted > speed + kSlack) keys.insert(more);
    if (wanted < speed - kSlack) keys.insert(less);
}

// Turns toward the point while moving straight at it, sideways if need be.
std::set<Scancode> keys_toward(Point2 point, int32_t speed) {
    const int turn = turn_toward(point);
    std::set<Scancode> keys{kKeyLeftShift};
    if (std::abs(turn) > 6 + std::abs(angvel)) keys.insert(turn > 0 ? kKeyRight : kKeyLeft);
    regulate(keys, vel, speed * cosine(turn) >> kSineShift, kKeyUp, kKeyDown);
    regulate(keys, svel, -speed * sine(turn) >> kSineShift, kKeyComma, kKeyPeriod);
    return keys;
}

int32_t speed_for(double distance_left) {
    return std::clamp(static_cast<int32_t>(distance_left / 8), kSlowest, kFastest);
}

bool is_alive(const spriterec& body) {
    return body.in_use() && validext(body.extra) && spriteXT[body.extra].hitpoints > 0;
}

// Shots fly level, at the height of the eye.
bool is_within_shot(const spriterec& body, int32_t range) {
    const int32_t top = body.z - tilesizy[body.picnum] * body.yrepeat * 4;
    return distance_between(here(), body.xy()) < range && top < posz[0] && posz[0] < body.z &&
           cansee(eye_of(0), cursectnum[0], {body.x, body.y, posz[0]}, body.sectnum);
}

}  // namespace

std::string Autopilot::whereabouts() {
    return format_text("%s at %d, %d in sector %d", boardfilename.c_str(), posx[0], posy[0], cursectnum[0]);
}

void Autopilot::run_tic(const Keys& wanted) {
    for (const Scancode key : held_)
        if (!wanted.contains(key)) game_.release(key);
    for (const Scancode key : wanted)
        if (!held_.contains(key)) game_.hold(key);
    held_ = wanted;
    game_.run_frames(1);
}

bool Autopilot::turn_to(Point2 point) {
    for (int tic = 0; tic < kPatience && !faces(point); ++tic) run_tic(keys_toward(point, 0));
    run_tic({});
    return faces(point);
}

bool Autopilot::step_to(Point2 goal) {
    const auto left = [&] { return distance_between(here(), goal); };
    for (int tic = 0; tic < kPatience && left() > kArrived; ++tic) run_tic(keys_toward(goal, speed_for(left())));
    const bool arrived = left() <= kArrived;
    turn_to(here() + Point2{cosine(ang[0]), sine(ang[0])});
    return arrived;
}

void Autopilot::shoot_at(int spritenum) {
    constexpr int kBurst = 24;  // tics: enough to raise a gun and fire it
    const spriterec& target = sprite[spritenum];
    if (lastgun[0] == Gun::Pistol && ammunition(Gun::Pistol, 0) == 0) {
        run_tic({});  // a gun is not put away while the fire key is down
        game_.press(kKey3);
        game_.run_frames(kBurst);
    }
    for (int tic = 0; tic < kBurst && is_alive(target); ++tic) {
        // From any nearer, the player would end up standing on a target that ducks.
        const bool too_near = distance_between(here(), target.xy()) < kArmsReach;
        Keys keys = keys_toward(target.xy(), too_near ? -kSlowest : 0);
        if (std::abs(turn_toward(target.xy())) <= kAimTolerance && is_within_shot(target, 2 * kPistolRange))
            keys.insert(kKeyLeftControl);
        run_tic(keys);
    }
}

// Whatever stops a walker is somebody, or else something to be used.
void Autopilot::clear_the_way() {
    for (int index = 0; index < kMaxSprites; ++index) {
        const spriterec& body = sprite[index];
        if (is_alive(body) && (body.cstat & kSpriteBlocking) && is_within_shot(body, kArmsReach))
            return shoot_at(index);
    }
    game_.press(kKeySpace);
}

// Gives up when it has strayed or is stuck, so that the caller can find a new route.
void Autopilot::follow(const Route& route, const Condition& done) {
    constexpr size_t kLookAhead = 2, kBrakingPoints = 5;
    size_t passed = 0;
    const auto ahead = [&](size_t points) { return route[std::min(passed + points, route.size() - 1)]; };
    const auto away = [&](size_t points) { return distance_between(here(), ahead(points)); };
    for (int stalled = 0; stalled < kPatience && !done() && away(0) < kOffRoute; ++stalled) {
        for (; passed + 1 < route.size() && away(1) <= away(0); ++passed) stalled = 0;
        if (passed + 1 == route.size()) break;
        if (stalled == kStalledTics) clear_the_way();
        const bool straight_on = ahead(kBrakingPoints) - ahead(kBrakingPoints - 1) == ahead(1) - ahead(0);
        run_tic(keys_toward(ahead(kLookAhead), straight_on ? kFastest : kCornering));
    }
}

bool Autopilot::pursue(const std::function<Point2()>& goal, int32_t reach, const Condition& done) {
    for (int attempt = 0; attempt < kAttempts && !done() && !game_.exit_status(); ++attempt) {
        Route route = find_route(goal(), reach);
        if (route.empty()) {
            if (!unlock()) break;
        } else {
            route.push_back(goal());
            follow(route, done);
            run_tic({});
        }
    }
    return done();
}

bool Autopilot::throw_switch(Point2 place, Point2 in_front) {
    if (!walk_to(in_front)) return false;
    turn_to(place);
    game_.press(kKeySpace);
    game_.run_frames(kPatience / 2);
    return true;
}

bool Autopilot::unlock() {
    for (const spriterec& thing : sprite) {
        const bool wanted = (thing.picnum == Tile::RedKeyCard && !invredcards[0]) ||
                            (thing.picnum == Tile::BlueKeyCard && !invbluecards[0]) || thing.picnum == Tile::SwitchOff;
        if (!wanted || !thing.in_use()) continue;
        const Point2 place = thing.xy();
        if (thing.picnum != Tile::SwitchOff) {
            if (!find_route(place, kArrived).empty()) return walk_to(place);
            continue;
        }
        const Point2 in_front = place + Point2{cosine(thing.ang) / 32, sine(thing.ang) / 32};
        if (!find_route(in_front, kArrived).empty()) return throw_switch(place, in_front);
    }
    // A switch in a wall loses its tags once it has been thrown.
    for (int w = 0; w < numwalls; ++w) {
        if (wall[w].lotag != WallTag::Switch) continue;
        const Point2 along = wall_vector(wall[w]), place = wall[w].xy() + Point2{along.x / 2, along.y / 2};
        const double inward = kArmsReach / distance_between({}, along);
        const Point2 in_front =
            place + Point2{static_cast<int32_t>(-along.y * inward), static_cast<int32_t>(along.x * inward)};
        if (!find_route(in_front, kArrived).empty()) return throw_switch(place, in_front);
    }
    return false;
}

bool Autopilot::walk_to(Point2 goal) {
    const auto near = [&] { return distance_between(here(), goal) <= 2 * kArrived; };
    return pursue([&] { return goal; }, kArrived, near) && step_to(goal);
}

bool Autopilot::travel_to(int map) {
    for (int sectnum = 0; sectnum < numsectors; ++sectnum) {
        if (sector[sectnum].lotag != SectorTag::Exit || sector[sectnum].hitag != map) continue;
        const Point2 way_out = centroid_of(sectnum);
        const std::string left = boardfilename;
        return pursue([&] { return way_out; }, kArrived, [&] { return boardfilename != left; }) && currentmapno == map;
    }
    return false;
}

bool Autopilot::kill(int spritenum) {
    constexpr int kRounds = 200, kRetreatTics = 20;
    const spriterec& target = sprite[spritenum];
    const auto close = [&] { return distance_between(here(), target.xy()) < 2 * kArmsReach; };
    const auto ready = [&] { return !is_alive(target) || is_within_shot(target, kPistolRange); };
    for (int round = 0; round < kRounds && is_alive(target); ++round) {
        if (!pursue([&] { return target.xy(); }, kArmsReach, [&] { return ready() || close(); })) return false;
        if (ready()) {
            shoot_at(spritenum);
        } else {  // he has ducked, or is on a lower step
            for (int tic = 0; tic < kRetreatTics; ++tic) run_tic(keys_toward(target.xy(), -kCornering));
        }
    }
    run_tic({});
    return !is_alive(target);
}
