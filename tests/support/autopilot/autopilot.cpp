// Steering by keys, and the errands built on it.
#include "tests/support/autopilot/autopilot.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "common/map_tags.h"
#include "engine/art/tiles.h"
#include "engine/base/text.h"
#include "engine/world/sight.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/app/korinput.h"
#include "game/level/korsprite.h"
#include "game/level/kortravel.h"
#include "game/level/tiles.h"
#include "game/player/korgun.h"
#include "game/player/korplayer.h"
#include "game/sectors/sector_tools.h"
#include "game/ui/kormenu.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr int kAttempts = 30;     // at a route
constexpr int kPatience = 120;    // tics for a step, a turn, or a door or lift to get out of the way
constexpr int kStalledTics = 10;  // without getting further along a route
constexpr int32_t kSlowest = 30, kCornering = 64, kFastest = 110;
constexpr int kAimTolerance = 12;
constexpr int kBurst = 24;  // tics: enough to raise a gun and fire it
constexpr int32_t kLevelHoriz = 100;
constexpr int32_t kTurnFade = 36;           // of the keys' turning speed, each tic
constexpr int32_t kRunningTurnDivisor = 4;  // while running, a tic turns by the turning speed over this
constexpr int32_t kMouseTurning = 8;        // the turning speed of a step of the mouse, at its default sensitivity
constexpr int32_t kMouseTurnReach = 61;     // a step further would turn faster than the game lets a tic turn
constexpr int32_t kMouseLookReach = 200;
constexpr int32_t kArrived = 190, kOffRoute = 1024, kArmsReach = 600, kPistolRange = 3072;
constexpr int32_t kWatchfulness = 6144;    // how far off an enemy is fought; their guns reach further
constexpr int kFightTics = 240;            // at one enemy, before the player walks on
constexpr int kPatienceWithAnEnemy = 720;  // tics in all; then it is one that he cannot hit from where he goes
constexpr int kLoadsFromASave = 2;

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

int32_t height_of(const spriterec& body) {
    return tilesizy[body.picnum] * body.yrepeat * 4;
}

// Where a shot is aimed: a little above the middle, where a body is broadest.
Point3 chest_of(const spriterec& body) {
    return {body.x, body.y, body.z - height_of(body) * 5 / 8};
}

bool in_sight(const spriterec& body) {
    return cansee(eye_of(0), cursectnum[0], chest_of(body), body.sectnum);
}

bool is_within_shot(const spriterec& body, int32_t range) {
    return distance_between(here(), body.xy()) < range && in_sight(body);
}

bool is_enemy(const spriterec& body) {
    if (!is_alive(body)) return false;
    const ActorClass kind = spriteXT[body.extra].actor_class;
    return kind != ActorClass::None && kind != ActorClass::Civilian;
}

// A shot falls by this for each step of the look height below level, over the length of a whole sine.
constexpr double kShotSlope = 2000;

// The look height at which the view, and so a shot, slopes toward the point.
int32_t horiz_toward(Point3 point) {
    const double across = std::max(distance_between(here(), point.xy()), 1.0);
    const double drop = point.z - posz[0];
    return std::clamp(static_cast<int32_t>(std::lround(kLevelHoriz - drop * (1 << kSineShift) / (kShotSlope * across))),
                      0, 2 * kLevelHoriz);
}

// How far the aim may be off, in angle and in look height, and still meet the body.
struct Slack {
    int turn, horiz;
};

Slack slack_at(const spriterec& body) {
    const double across = std::max(distance_between(here(), body.xy()), 1.0);
    const double half_width = tilesizx[body.picnum] * body.xrepeat / 8.0;
    const double half_height = height_of(body) / 4.0;  // of the part above and below the point aimed at
    return {std::clamp(static_cast<int>(half_width * kHalfTurn / std::numbers::pi / across), 1, kAimTolerance),
            std::max(static_cast<int>(half_height * (1 << kSineShift) / (kShotSlope * across)), 1)};
}

struct Aim {
    Point2 mouse;  // its movement for this tic
    bool on_target;
};

// With mouse look, the mouse turns the player and tilts his view in a single tic, the tic after it has moved; so the
// aim allows for the movement that the game has not yet applied.
Aim aim_at(const spriterec& body, Point2 unapplied) {
    const Point3 target = chest_of(body);
    // The keys' turning speed fades on its own.
    const int32_t fading = angvel - std::clamp(angvel, -kTurnFade, kTurnFade);
    const auto turned_by = [](int32_t mouse_x) { return mouse_x * kMouseTurning / kRunningTurnDivisor; };
    const int32_t turn = turn_toward(target.xy()) - turned_by(unapplied.x);
    const int32_t up = horiz_toward(target) - horiz[0] + (unapplied.y >> 1);
    const Point2 mouse{
        std::clamp((kRunningTurnDivisor * turn - fading) / kMouseTurning, -kMouseTurnReach, kMouseTurnReach),
        std::clamp(-2 * up, -kMouseLookReach, kMouseLookReach)};
    const Slack slack = slack_at(body);
    const bool on_target =
        std::abs(turn - turned_by(mouse.x)) <= slack.turn && std::abs(up + (mouse.y >> 1)) <= slack.horiz;
    return {mouse, on_target};
}

}  // namespace

std::string Autopilot::whereabouts() {
    return format_text("%s at %d, %d in sector %d", boardfilename.c_str(), posx[0], posy[0], cursectnum[0]);
}

void Autopilot::begin_mission() {
    cost_ = {.lowest_health = health[0]};
    dead_ = health[0] <= 0;
    saved_on_.clear();
    loads_since_saving_ = 0;
}

void Autopilot::run_tic(const Keys& wanted, Point2 mouse) {
    for (const Scancode key : held_)
        if (!wanted.contains(key)) game_.release(key);
    for (const Scancode key : wanted)
        if (!held_.contains(key)) game_.hold(key);
    held_ = wanted;
    if (mouse != Point2{}) game_.move_mouse(mouse.x, mouse.y);
    mouse_moved_ = mouse;
    game_.run_frames(1);
    take_note();
}

void Autopilot::run_tics(int tics) {
    for (int tic = 0; tic < tics; ++tic) run_tic({});
}

// Down for a tic and up for another, as the program's gesture is, with the other keys still held.
void Autopilot::press(Scancode key) {
    const Keys others = held_;
    Keys with = others;
    with.insert(key);
    run_tic(with);
    run_tic(others);
}

// Whatever errand is under way: a death is counted in the tic that it happens.
void Autopilot::take_note() {
    cost_.lowest_health = std::min(cost_.lowest_health, health[0]);
    const bool dead = health[0] <= 0;
    if (dead && !dead_) ++cost_.deaths;
    dead_ = dead;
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

bool Autopilot::shoot_at(int spritenum) {
    const spriterec& target = sprite[spritenum];
    take_a_loaded_gun();
    const int hp_before = spriteXT[target.extra].hitpoints;
    int fired = 0;
    for (int tic = 0; tic < kBurst && is_alive(target) && health[0] > 0; ++tic) {
        // From any nearer, the player would end up standing on a target that ducks.
        const bool too_near = distance_between(here(), target.xy()) < kArmsReach;
        Keys keys = keys_toward(target.xy(), too_near ? -kSlowest : 0);
        keys.erase(kKeyLeft);
        keys.erase(kKeyRight);
        keys.insert(kKeyCapsLock);
        const Aim aim = aim_at(target, mouse_moved_);
        if (aim.on_target && in_sight(target)) {
            keys.insert(kKeyLeftControl);
            ++fired;
        }
        run_tic(keys, aim.mouse);
    }
    return fired < kBurst / 2 || !is_alive(target) || spriteXT[target.extra].hitpoints < hp_before;
}

namespace {

// The guns that it fights with, in the order that it takes them up. The force gun, which needs no load, is the last
// resort. The EMP gun, which needs none either, is left out: its reach of 768 is hardly more than an arm's, and the
// player fights from further off.
constexpr int kGunsToFightWith[] = {Gun::Pistol, Gun::Shrike, Gun::Orlow, Gun::Bazooka, Gun::Flamer, Gun::Force};

}  // namespace

// Keeps the gun in hand while it is loaded, unless it is the force gun or one that it does not fight with; or else
// takes the first of those that the player has found and can fire.
void Autopilot::take_a_loaded_gun() {
    const int in_hand = lastgun[0];
    if (in_hand != Gun::Force && std::ranges::find(kGunsToFightWith, in_hand) != std::end(kGunsToFightWith) &&
        hasammo(in_hand, 0))
        return;
    for (const int gun : kGunsToFightWith) {
        if (!(weapons[0] & gun_bit(gun)) || !hasammo(gun, 0)) continue;
        if (gun == lastgun[0]) return;
        run_tic({});  // a gun is not put away while the fire key is down
        press(static_cast<Scancode>(kKey1 + gun));
        run_tics(kBurst);
        return;
    }
}

// Fights whichever enemy nearby can be seen, as long as he has not held the player up too long already.
void Autopilot::defend() {
    // A map that starts again, after a death or another district, starts the count again too.
    if (std::exchange(last_clock_, lockclock) > lockclock || fought_on_ != boardfilename) {
        fought_.fill(0);
        fought_on_ = boardfilename;
    }
    std::optional<int> nearest;
    double nearest_distance = kWatchfulness;
    for (int index = 0; index < kMaxSprites; ++index) {
        const spriterec& body = sprite[index];
        if (!is_enemy(body) || fought_[index] >= kPatienceWithAnEnemy) continue;
        const double distance = distance_between(here(), body.xy());
        if (distance < nearest_distance && in_sight(body)) {
            nearest = index;
            nearest_distance = distance;
        }
    }
    if (!nearest) return;
    const spriterec& enemy = sprite[*nearest];
    for (int burst = 0; burst < kFightTics / kBurst && is_alive(enemy) && in_sight(enemy) && health[0] > 0; ++burst) {
        // One whom a burst did not hurt is behind something that stops shots, or out of the gun's reach.
        fought_[*nearest] += shoot_at(*nearest) ? kBurst : kPatienceWithAnEnemy / 3;
    }
    level_the_view();
}

// A player who dies in a district that he entered by `travel_to` in this mission loads the game saved as he came in,
// unless he has already tried it from there more than once. Otherwise, and on a map that he was not saved on (the
// subway, the matrix, the final), the map starts again, unless that was the mission's last life.
void Autopilot::await_the_next_life() {
    run_tic({});
    if (saved_on_ == boardfilename && loads_since_saving_ < kLoadsFromASave && load()) return;
    (void)game_.run_until([&] {
        take_note();
        return health[0] > 0 || gameover;
    });
}

// A menu left open keeps the game paused, so that a wait for the next life would run to its limit.
void Autopilot::close_the_menu() {
    constexpr int kDeepestMenu = 3;  // the presses that a save or load menu left open can take
    for (int presses = 0; presses < kDeepestMenu && activemenu != kMenuNone; ++presses) game_.press(kKeyEscape);
}

// Into the first slot, the one that the menu marks, under a name of its own each time, typed over the slot's last one;
// the file begins with the name.
bool Autopilot::save() {
    const std::string last = saves_ ? format_text("SAVE %d", saves_) : "";
    const std::string name = format_text("SAVE %d", ++saves_);
    run_tic({});
    game_.press(kKeyF2);
    game_.press(kKeyEnter);
    game_.type(std::string(last.size(), '\b') + name + '\n');
    game_.run_frames(2);
    if (activemenu != kMenuNone || !file_text(game_.folder() / "savegam1.kor").starts_with(name)) {
        close_the_menu();
        return false;
    }
    saved_on_ = boardfilename;
    loads_since_saving_ = 0;
    return true;
}

bool Autopilot::load() {
    game_.press(kKeyF3);
    game_.press(kKeyEnter);
    game_.run_frames(2);
    take_note();
    if (activemenu != kMenuNone || health[0] <= 0) {
        close_the_menu();
        return false;
    }
    ++cost_.loads;
    ++loads_since_saving_;
    return true;
}

void Autopilot::level_the_view() {
    run_tic({kKeyHome});
}

// Whatever stops a walker is somebody, or else something to be used.
void Autopilot::clear_the_way() {
    for (int index = 0; index < kMaxSprites; ++index) {
        const spriterec& body = sprite[index];
        if (is_alive(body) && (body.cstat & kSpriteBlocking) && is_within_shot(body, kArmsReach)) {
            shoot_at(index);
            return level_the_view();
        }
    }
    press(kKeySpace);
}

// Gives up when it has strayed or is stuck, so that the caller can find a new route.
void Autopilot::follow(const Route& route, const Condition& done) {
    constexpr size_t kLookAhead = 2, kBrakingPoints = 5;
    size_t passed = 0;
    const auto ahead = [&](size_t points) { return route[std::min(passed + points, route.size() - 1)]; };
    const auto away = [&](size_t points) { return distance_between(here(), ahead(points)); };
    for (int stalled = 0; stalled < kPatience && !done() && away(0) < kOffRoute && health[0] > 0; ++stalled) {
        for (; passed + 1 < route.size() && away(1) <= away(0); ++passed) stalled = 0;
        if (passed + 1 == route.size()) break;
        if (stalled == kStalledTics) clear_the_way();
        defend();
        const bool straight_on = ahead(kBrakingPoints) - ahead(kBrakingPoints - 1) == ahead(1) - ahead(0);
        run_tic(keys_toward(ahead(kLookAhead), straight_on ? kFastest : kCornering));
    }
}

bool Autopilot::pursue(const std::function<Point2()>& goal, int32_t reach, const Condition& done) {
    for (int attempt = 0; attempt < kAttempts && !done() && !game_.exit_status(); ++attempt) {
        if (health[0] <= 0) await_the_next_life();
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
    press(kKeySpace);
    run_tics(kPatience / 2);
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

void Autopilot::stand_for(int tics) {
    for (int tic = 0; tic < tics && health[0] > 0; ++tic) run_tic({});
    if (health[0] <= 0) await_the_next_life();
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
        return pursue([&] { return way_out; }, kArrived, [&] { return boardfilename != left; }) &&
               currentmapno == map && save();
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
        } else {  // out of sight: he has ducked, or is below a step
            for (int tic = 0; tic < kRetreatTics; ++tic) run_tic(keys_toward(target.xy(), -kCornering));
        }
    }
    level_the_view();
    return !is_alive(target);
}
