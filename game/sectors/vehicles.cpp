// Vehicles: groups of sectors that drive round a track.
//
// The map draws a vehicle facing angle 0. Its points are placed afresh from that shape in every tic, so that rounding
// never deforms it.
#include "game/sectors/vehicles.h"

#include <atomic>
#include <string_view>

#include "common/map_tags.h"
#include "engine/base/text.h"
#include "engine/world/sprite_lists.h"
#include "game/actors/gore.h"
#include "game/actors/measures.h"
#include "game/app/korargs.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/level/korsprite.h"
#include "game/level/tiles.h"
#include "game/media/korsound.h"
#include "game/sectors/operate.h"
#include "game/sectors/sector_tools.h"

// A vehicle's slot is its tag minus VehicleTag::First. `numvehicles` counts the tags that have
// sectors: with the first and third tags in use it is 2, though the slots are 0 and 2.
std::array<vehiclerecord, kMaxVehicles> sectorvehicle;
int32_t numvehicles = 0;

namespace {

constexpr int16_t kApproaching = 2;  // the two modes
constexpr int16_t kTravelling = 8;
constexpr int16_t kApproachSpeed = 32;
// Compared with the sum of the distances left on both axes, not with the straight line.
constexpr int32_t kApproachDistance = 8191;
constexpr int32_t kStopTime = 960;  // clock units

// z grows downward, so an eye with a smaller z is higher up and is spared.
constexpr int32_t kHighestCrushedEye = -13311;
constexpr int16_t kCrushDamage = 9999;
constexpr int kCrushPenalty = 100;  // points

struct EngineSound {
    std::string_view map;
    int vehicle;
    int16_t sound;
    bool honks = false;  // at every track point
};

// Looked up by map name and vehicle number; a vehicle without an entry runs silently.
constexpr EngineSound kEngineSounds[] = {
    {"level1.map", 0, Sound::TramLoop},       {"level1.map", 1, Sound::TramLoop},
    {"mid3.map", 0, Sound::TramLoop},         {"city1.map", 0, Sound::TruckLoop, true},
    {"ware2.map", 0, Sound::TruckLoop, true}, {"ware2.map", 1, Sound::ForkliftLoop},
    {"beach1.map", 0, Sound::BoatLoop},       {"beach1.map", 1, Sound::CartLoop},
    {"sewer2.map", 0, Sound::BoatLoop},       {"inds1.map", 0, Sound::BoatLoop},
    {"ware1.map", 0, Sound::BoatLoop},
};

// Each vehicle's engine sound. Apart from the records, because the audio thread writes here too.
struct SoundSlot {
    std::atomic<int32_t> slot = -1;
};
std::array<SoundSlot, kMaxVehicles> engine_sounds;

Point2 pivot_of(const vehiclerecord& vehicle) {
    return {vehicle.pivot_x, vehicle.pivot_y};
}

// Takes the pivot sprite's place, and deletes it. False when there is none.
bool take_pivot(vehiclerecord& vehicle, int tag) {
    for (int index = 0; index < kMaxSprites; ++index) {
        const spriterec& pivot = sprite[index];
        // Both tags must match. A track marker also carries the vehicle's tag in its lotag, but
        // its hitag holds a point number or a speed.
        if (!pivot.in_use() || pivot.lotag != tag || pivot.hitag != tag) continue;
        vehicle.pivot_x = pivot.x;
        vehicle.pivot_y = pivot.y;
        rqdeletesprite(index);
        return true;
    }
    return false;
}

// A sector beyond the list's room is left out whole: turning its walls while its sprites and riders stay behind
// would pull its floor from under them.
void add_sector(vehiclerecord& vehicle, int sectnum) {
    if (vehicle.sector_count >= kMaxVehicleSectors) return;
    for (const int wallnum : walls_of(sectnum)) {
        if (vehicle.point_count >= kMaxVehiclePoints - 1)
            crashgame("korprepareboard: vehicle #%d has too many points", sector[sectnum].hitag);
        // Stored as pivot minus point, which place_points undoes by subtracting again: a pivot at
        // x 1000 and a wall at 1200 give -200, and 1000 - (-200) is 1200.
        vehicle.offset_x[vehicle.point_count] = vehicle.pivot_x - wall[wallnum].x;
        vehicle.offset_y[vehicle.point_count] = vehicle.pivot_y - wall[wallnum].y;
        vehicle.points[vehicle.point_count++] = wallnum;
    }
    append(vehicle.sectors, vehicle.sector_count, sectnum);
}

// Corners that the map does not give repeat one that it does, so that they add nothing to the box.
void find_crush_walls(vehiclerecord& vehicle) {
    int count = 0;
    for (const int16_t wallnum : in_use(vehicle.points, vehicle.point_count))
        if (wall[wallnum].lotag == WallTag::Panel) append(vehicle.crush_walls, count, wallnum);
    // Without any panel wall all four entries keep the 0 of a cleared record. The box is then a
    // single point, which strictly contains nobody.
    std::fill(vehicle.crush_walls.begin() + count, vehicle.crush_walls.end(), vehicle.crush_walls[0]);
}

const EngineSound* engine_sound_of(int number) {
    for (const EngineSound& entry : kEngineSounds)
        if (entry.vehicle == number && equals_ignoring_case(entry.map, boardfilename)) return &entry;
    return nullptr;
}

void start_engine_sound(int number) {
    // movevehicles calls this in every tic, so a filled slot must stop it from starting a second
    // loop. Once the slot is back at -1, the next tic starts the sound again.
    if (engine_sounds[number].slot != -1) return;
    const vehiclerecord& vehicle = sectorvehicle[number];
    if (const EngineSound* engine = engine_sound_of(number))
        engine_sounds[number].slot =
            playsound(engine->sound, vehicle.pivot_x, vehicle.pivot_y, kLoopForever, kSoundVehicle);
}

void honk(int number) {
    const EngineSound* engine = engine_sound_of(number);
    if (engine && engine->honks)
        play_at(Sound::TruckHorn, pivot_of(sectorvehicle[number]), kSoundAmbient | kSoundSingular);
}

Point2 way_to_next_point(const vehiclerecord& vehicle) {
    return Point2{vehicle.track_x[vehicle.next_track_point], vehicle.track_y[vehicle.next_track_point]} -
           pivot_of(vehicle);
}

void steer(vehiclerecord& vehicle) {
    const Point2 way = way_to_next_point(vehicle);
    vehicle.heading = getangle(way.x, way.y);
}

// Also true of a cleared record, which is how the first call of drive comes to start the leg to
// point 0.
bool is_at_track_point(const vehiclerecord& vehicle) {
    return vehicle.left_x == 0 && vehicle.left_y == 0;
}

void choose_speed_goal(vehiclerecord& vehicle) {
    const int32_t left = vehicle.left_x + vehicle.left_y;
    // With 5000 and 3000 left, the sum of 8000 begins the approach; with 5000 and 4000 it does not
    // yet. A sum of 0 means that the leg to this point has not been measured, so it does not count
    // as near.
    if (vehicle.is_stop[vehicle.next_track_point] != 0 && left > 0 && left <= kApproachDistance) {
        vehicle.mode = kApproaching;
        vehicle.speed_goal = kApproachSpeed;
    } else if (vehicle.mode != kTravelling) {
        vehicle.mode = kTravelling;
        vehicle.speed_goal = vehicle.cruising_speed;
    }
}

// Runs in the tic after the arrival. The same call of drive still takes a first small step from
// speed 0; the timer holds the vehicle from the next tic on.
void halt_and_open_doors(vehiclerecord& vehicle) {
    for (const int sectnum : in_use(vehicle.sectors, vehicle.sector_count))
        if (sector[sectnum].lotag != 0) operatesector(sectnum);
    vehicle.stop_timer = vehicle.stop_time;
    vehicle.acceleration = vehicle.speed = 0;
}

void start_leg(vehiclerecord& vehicle) {
    // Both point indexes begin at 0, so a vehicle whose point 0 is a stop also opens its doors and
    // waits at the start of its first leg.
    if (vehicle.is_stop[vehicle.last_track_point] != 0) halt_and_open_doors(vehicle);
    steer(vehicle);
    const Point2 way = way_to_next_point(vehicle);
    vehicle.left_x = std::abs(way.x);
    vehicle.left_y = std::abs(way.y);
}

// Takes a signed step from the distance left on one axis. Returns whether the step had to be cut short.
bool use_up(int32_t& left, int32_t& step) {
    const bool overshoots = std::abs(step) > left;
    if (overshoots) step = step < 0 ? -left : left;
    left -= std::abs(step);
    return overshoots;
}

Point2 next_step(vehiclerecord& vehicle) {
    // Two ramps: the acceleration climbs or falls toward the mode's value, and the speed moves
    // toward its goal by that acceleration. Pulling away and braking therefore both set in
    // gradually.
    vehicle.acceleration = move_toward(vehicle.acceleration, vehicle.mode, kTicksPerTic);
    vehicle.speed = move_toward(vehicle.speed, vehicle.speed_goal, vehicle.acceleration);

    const int32_t stride = vehicle.speed * kTicksPerTic;
    Point2 step{(cosine(vehicle.heading) * stride) >> 16, (sine(vehicle.heading) * stride) >> 16};
    // Cutting each axis to exactly what is left makes the pivot land on the track point itself, so
    // rounding errors do not add up from leg to leg.
    const bool overshoots_x = use_up(vehicle.left_x, step.x);
    const bool overshoots_y = use_up(vehicle.left_y, step.y);
    // One axis can run out before the other. Its later steps are then cut to 0, and steering
    // afresh turns the vehicle along the axis that remains.
    if (overshoots_x || overshoots_y) steer(vehicle);
    return step;
}

// Turns the map's shape by the whole heading, not by the latest change. The pivot must already
// have its new place.
void place_points(const vehiclerecord& vehicle) {
    const Point2 pivot = pivot_of(vehicle);
    for (int point = 0; point < vehicle.point_count; ++point) {
        const Point2 unturned = pivot - Point2{vehicle.offset_x[point], vehicle.offset_y[point]};
        drag_to(vehicle.points[point], rotatepoint(pivot, unturned, vehicle.heading));
    }
}

void carry_riders(const vehiclerecord& vehicle, Point2 step) {
    // Riders keep no offset from the pivot, so they are turned only by the change since the last
    // tic. Both headings start at 0, as the map draws the vehicle, so the first turn is the whole
    // first heading.
    const int turn = vehicle.heading - vehicle.previous_heading;
    const auto carry = [&](int32_t& x, int32_t& y, int16_t& angle) {
        // The pivot has already moved, so the step is added before turning about it. If the pivot
        // went from x 1000 to 1100, a rider at 1050 comes to 1150, still 50 away.
        const Point2 place = rotatepoint(pivot_of(vehicle), Point2{x, y} + step, turn);
        x = place.x;
        y = place.y;
        angle = (angle + turn) & kAngleMask;
    };
    for (const int sectnum : in_use(vehicle.sectors, vehicle.sector_count)) {
        for (const int index : sprites_in_sector(sectnum)) carry(sprite[index].x, sprite[index].y, sprite[index].ang);
        // A player's eye is stored apart from his sprite and has to be carried as well.
        for (const int player : connected_players())
            if (cursectnum[player] == sectnum) carry(posx[player], posy[player], ang[player]);
    }
}

void crush_bystanders(const vehiclerecord& vehicle) {
    Box danger;
    for (const int wallnum : vehicle.crush_walls) danger.include(wall[wallnum].xy());

    for (const int player : connected_players()) {
        // Skipping the dead keeps a body that still lies in the box from costing its player points
        // in every tic.
        if (health[player] <= 0 || posz[player] < kHighestCrushedEye) continue;
        if (!danger.strictly_contains(eye_of(player).xy())) continue;
        // Riders stand inside the box too, and are told from bystanders by their sector.
        if (is_one_of(cursectnum[player], in_use(vehicle.sectors, vehicle.sector_count))) continue;
        changehealth(player, -kCrushDamage);
        changescore(player, -kCrushPenalty);
        korexplodebody(playersprite[player]);
    }
}

void drive(int number) {
    vehiclerecord& vehicle = sectorvehicle[number];
    choose_speed_goal(vehicle);
    if (is_at_track_point(vehicle)) start_leg(vehicle);

    const Point2 step = next_step(vehicle);
    // Arrival only advances the indexes. The next call of drive sees nothing left on either axis
    // and starts the new leg, including any stop at the point just reached.
    if (is_at_track_point(vehicle)) {
        vehicle.last_track_point = vehicle.next_track_point;
        // After the last point comes point 0 again: with 5 points, 4 is followed by 0. This relies
        // on markers numbered from 0 without gaps or repeats.
        vehicle.next_track_point = (vehicle.next_track_point + 1) % vehicle.track_point_count;
        honk(number);
    }

    // The order matters from here: points and riders are placed about the moved pivot, riders need
    // the old `previous_heading`, and the crush box is read from the walls where they now stand.
    vehicle.pivot_x += step.x;
    vehicle.pivot_y += step.y;
    place_points(vehicle);
    carry_riders(vehicle, step);
    vehicle.previous_heading = vehicle.heading;
    crush_bystanders(vehicle);
}

}  // namespace

bool is_vehicle_tag(int tag) {
    return tag >= VehicleTag::First && tag <= VehicleTag::Last;
}

void clear_vehicles() {
    sectorvehicle.fill({});
    numvehicles = 0;
    clearvehiclesoundindexes();
}

void prepare_vehicle(int tag) {
    const auto belongs = [tag](const sectorrec& candidate) { return candidate.hitag == tag; };
    if (std::none_of(sector.begin(), sector.begin() + numsectors, belongs)) return;

    vehiclerecord& vehicle = sectorvehicle[tag - VehicleTag::First];
    ++numvehicles;
    // Must come before the sectors are added, since add_sector measures each wall point from the
    // pivot.
    const bool has_pivot = take_pivot(vehicle, tag);
    for (int sectnum = 0; sectnum < numsectors; ++sectnum)
        if (belongs(sector[sectnum])) add_sector(vehicle, sectnum);
    find_crush_walls(vehicle);
    // A point count of 0 makes movevehicles pass the vehicle over, so its sectors stay where the
    // map has them.
    if (!has_pivot) vehicle.point_count = 0;
}

// The marker's lotag must be a vehicle tag, as it picks the record without a check here. The
// sprite is deleted even when nothing is taken from it.
void prepare_track_marker(int index) {
    const spriterec& marker = sprite[index];
    vehiclerecord& vehicle = sectorvehicle[marker.lotag - VehicleTag::First];

    if (marker.picnum == Tile::VehicleSpeed) {
        // The first speed marker with a positive hitag wins; later ones are ignored.
        if (vehicle.cruising_speed == 0 && marker.hitag > 0) vehicle.speed_goal = vehicle.cruising_speed = marker.hitag;
    } else if (marker.hitag >= 0 && marker.hitag < kMaxTrackPoints && vehicle.track_point_count < kMaxTrackPoints) {
        // The hitag is the point's place in the track, so markers may be prepared in any order.
        vehicle.track_x[marker.hitag] = marker.x;
        vehicle.track_y[marker.hitag] = marker.y;
        ++vehicle.track_point_count;
        if (marker.picnum == Tile::VehicleStop) {
            vehicle.is_stop[marker.hitag] = 1;
            vehicle.stop_time = kStopTime;
        }
    }
    rqdeletesprite(index);
}

void movevehicles(int number) {
    vehiclerecord& vehicle = sectorvehicle[number];
    // Besides skipping vehicles that cannot drive, this keeps the point count that drive divides
    // by from being 0.
    if (vehicle.point_count == 0 || vehicle.track_point_count == 0) return;

    start_engine_sound(number);
    // While the timer runs, the vehicle stands still but its engine sound goes on and is still
    // updated below.
    if (vehicle.stop_timer > 0) {
        vehicle.stop_timer -= kTicksPerTic;
    } else {
        drive(number);
    }
    updatevehiclesnds(vehicle_sound_slot(number), vehicle.pivot_x, vehicle.pivot_y);
}

int32_t vehicle_sound_slot(int number) {
    return engine_sounds[number].slot;
}

void vehiclesoundstopped(int slot) {
    for (SoundSlot& engine : engine_sounds) {
        // Set anew for each vehicle, because a failed exchange overwrites it with the value it
        // found. The exchange clears a slot only if it still holds the ended sound, so one just
        // filled by another thread is kept.
        int32_t ended = slot;
        engine.slot.compare_exchange_strong(ended, -1);
    }
}

// Stops no sound; it only makes start_engine_sound treat every vehicle as silent.
void clearvehiclesoundindexes() {
    for (SoundSlot& engine : engine_sounds) engine.slot = -1;
}
