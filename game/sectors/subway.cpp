// Subway trains.
//
// A train is every sector that starts strictly inside its track's box. Each of its cars has an outline, a loop of the
// track sector's own walls, and since every wall point on either side of it moves by the same step, none needs
// dragging.
#include "game/sectors/subway.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/map_tags.h"
#include "engine/world/sprite_lists.h"
#include "game/app/korclock.h"
#include "game/level/kortravel.h"
#include "game/media/korsound.h"
#include "game/player/korplayer.h"
#include "game/sectors/operate.h"
#include "game/sectors/sector_tools.h"

namespace {

// Speeds are in units per tic. The train moves by its speed rounded down to a multiple of 4, so 0 to 3 is standing.
constexpr int32_t kSpeedGrain = 4;
constexpr int32_t kStartingSpeed = 32;
constexpr int32_t kTopSpeed = 128;
constexpr int32_t kLeavingSoundSpeed = 12;
constexpr int32_t kBrakingSoundSpeed = 32;
constexpr int32_t kBrakingDistance = 2048;

constexpr int32_t kPauseTime = 720;       // clock units
constexpr int32_t kDoorsCloseTime = 120;  // before leaving

Box box_of(const SubwayTrack& track) {
    return {{track.subwaytrackx1, track.subwaytracky1}, {track.subwaytrackx2, track.subwaytracky2}};
}

int track_sector(const SubwayTrack& track) {
    return track.subwaytracksector[0];
}

std::span<const int16_t> train_sectors(const SubwayTrack& track) {
    return in_use(track.subwaytracksector, track.subwaynumsectors).subspan(1);
}

Point2 sound_place(const SubwayTrack& track) {
    return {track.subwayx, track.subwaytracky1};
}

// False when there are too many. A stop at x = 0 counts as none.
bool find_stops(SubwayTrack& track) {
    for (const int wallnum : walls_of(track_sector(track))) {
        const wallrec& mark = wall[wallnum];
        if (mark.lotag != WallTag::SubwayStop) continue;
        if (box_of(track).strictly_contains(mark.xy())) {
            track.subwayx = mark.x;
        } else if (mark.x != 0 && accessiblemap(mark.hitag)) {
            if (!append(track.subwaystop, track.subwaystopcnt, mark.x)) return false;
        }
    }

    const auto stops = in_use(track.subwaystop, track.subwaystopcnt);
    const auto nearer = [&](int32_t a, int32_t b) { return std::abs(a - track.subwayx) < std::abs(b - track.subwayx); };
    std::stable_sort(stops.begin(), stops.end());
    track.subwaygoalstop = std::min_element(stops.begin(), stops.end(), nearer) - stops.begin();
    return true;
}

// False when there are too many.
bool find_train_sectors(SubwayTrack& track) {
    for (int sectnum = 0; sectnum < numsectors; ++sectnum) {
        const sectorrec& candidate = sector[sectnum];
        if (sectnum == track_sector(track) || candidate.wallnum == 0) continue;
        if (!box_of(track).strictly_contains(wall[candidate.wallptr].xy())) continue;
        if (!append(track.subwaytracksector, track.subwaynumsectors, sectnum)) return false;
    }
    return true;
}

void fit_out_train(const SubwayTrack& track) {
    for (const int sectnum : train_sectors(track)) {
        sectorrec& car = sector[sectnum];
        if (car.lotag == SectorTag::SlidingSplitDoor) car.lotag = SectorTag::TrainDoor;
        if (car.floorz != sector[track_sector(track)].floorz) {  // its textures travel with it
            car.ceilingstat |= kPlaneAlignToWall;
            car.floorstat |= kPlaneAlignToWall;
        }
    }
}

void keep_engine_sound(SubwayTrack& track) {
    const Point2 place = sound_place(track);
    if (slot_plays(track.subwaysound, Sound::TrainLoop)) {
        updatevehiclesnds(track.subwaysound, place.x, place.y);
    } else {
        track.subwaysound = playsound(Sound::TrainLoop, place.x, place.y, kLoopForever, kSoundVehicle);
    }
}

// Whoever is down on the track stays behind.
bool is_aboard(const SubwayTrack& track, int player) {
    return is_valid_sector(cursectnum[player]) &&
           sector[cursectnum[player]].floorz != sector[track_sector(track)].floorz &&
           box_of(track).strictly_contains({posx[player], posy[player]});
}

// Moves the cars' outlines, the track sector's own walls inside the track's box, and returns the new box of each. A car
// is one loop of those walls, and each is judged by its own box: a train of several cars has gaps between them.
std::vector<Box> roll_outlines(const SubwayTrack& track, int32_t step) {
    const Box box = box_of(track);
    std::vector<Box> outlines;
    Box outline;
    const auto end_loop = [&] {
        // The track's own outer loop has no point inside the box, and so no box of its own.
        if (outline.low.x <= outline.high.x) outlines.push_back(outline);
        outline = {};
    };
    for (const int wallnum : walls_of(track_sector(track))) {
        if (box.strictly_contains(wall[wallnum].xy())) {
            wall[wallnum].x += step;
            outline.include(wall[wallnum].xy());
        }
        if (wall[wallnum].point2 <= wallnum) end_loop();
    }
    end_loop();  // a last loop that does not close
    return outlines;
}

// Whether a player left on the track is ahead of a car, in the way it moves, and nearer than a body's radius to its
// leading end. Inside the car's outline there may be no sector at all. Whoever stands at the car's back is left behind,
// and so the car ahead of someone in a gap between two cars leaves him to the one behind him.
bool is_in_the_way(const SubwayTrack& track, const Box& outline, int32_t step, int player) {
    if (step == 0 || cursectnum[player] != track_sector(track)) return false;
    if (posy[player] <= outline.low.y || posy[player] >= outline.high.y) return false;
    const int32_t middle = outline.low.x + (outline.high.x - outline.low.x) / 2;
    if (step > 0) return posx[player] > middle && posx[player] < outline.high.x + kBodyRadius;
    return posx[player] < middle && posx[player] > outline.low.x - kBodyRadius;
}

// Carries the riders, and pushes whoever is in the way ahead of a car.
void roll(SubwayTrack& track, int32_t step) {
    const std::vector<Box> outlines = roll_outlines(track, step);
    for (const int sectnum : train_sectors(track)) {
        for (const int wallnum : walls_of(sectnum)) wall[wallnum].x += step;
        for (const int index : sprites_in_sector(sectnum)) sprite[index].x += step;
    }
    // Judged where the walls now are: judged before the step, the step could bring a car's end onto a player.
    for (const int player : connected_players()) {
        const bool pushed = std::ranges::any_of(
            outlines, [&](const Box& outline) { return is_in_the_way(track, outline, step, player); });
        if (is_aboard(track, player) || pushed) carry_player(player, {step, 0, 0});
    }
    track.subwayx += step;
}

// Braking toward -x never gets down to a standing speed, so the train overruns the stop and creeps back to it.
void adjust_speed(SubwayTrack& track, int32_t to_go) {
    if (to_go == 0) return;
    const int32_t sign = to_go > 0 ? 1 : -1;
    const int32_t closing_speed = track.subwayvel * sign;

    if (std::abs(to_go) <= kBrakingDistance) {
        if (closing_speed == kBrakingSoundSpeed) play_at(Sound::TrainBrake, sound_place(track), kSoundPositioned);
        track.subwayvel = (to_go >> 4) + sign;
    } else if (closing_speed < kTopSpeed) {
        if (closing_speed == kLeavingSoundSpeed) play_at(Sound::TrainLeave, sound_place(track), kSoundPositioned);
        track.subwayvel += sign;
    }
}

void operate_doors(const SubwayTrack& track) {
    for (const int sectnum : train_sectors(track)) {
        int16_t& lotag = sector[sectnum].lotag;
        if (lotag != SectorTag::TrainDoor) continue;
        lotag = SectorTag::SlidingSplitDoor;
        play_at(Sound::TrainDoors, sound_place(track), kSoundPositioned);
        operatesector(sectnum);
        lotag = SectorTag::TrainDoor;
    }
}

void choose_next_stop(SubwayTrack& track) {
    const int last = track.subwaystopcnt - 1;
    if (track.subwaygoalstop == last) {
        track.subwaystopdir = -1;
    } else if (track.subwaygoalstop == 0) {
        track.subwaystopdir = 1;
    }
    track.subwaygoalstop = std::clamp(track.subwaygoalstop + track.subwaystopdir, 0, last);
}

void pause_at_stop(SubwayTrack& track) {
    int32_t& pause = track.subwaypausetime;
    if (pause == kPauseTime || (pause >= kDoorsCloseTime && pause < kDoorsCloseTime + kTicksPerTic))
        operate_doors(track);
    pause -= kTicksPerTic;
    if (pause > 0) return;
    pause = kPauseTime;
    choose_next_stop(track);
}

}  // namespace

std::optional<SubwayTrack> prepare_subway_track(int sectnum) {
    if (sector[sectnum].wallnum == 0) return std::nullopt;

    const Box box = bounding_box(sectnum);
    SubwayTrack track{.subwaytracksector = {static_cast<int16_t>(sectnum)},
                      .subwaynumsectors = 1,
                      .subwaytrackx1 = box.low.x,
                      .subwaytracky1 = box.low.y,
                      .subwaytrackx2 = box.high.x,
                      .subwaytracky2 = box.high.y,
                      .subwayvel = kStartingSpeed,
                      .subwaypausetime = kPauseTime};
    if (!find_stops(track) || !find_train_sectors(track)) return std::nullopt;
    fit_out_train(track);
    return track;
}

void move_subway_train(SubwayTrack& track) {
    keep_engine_sound(track);
    if (track.subwaystopcnt == 0) return;

    roll(track, track.subwayvel & -kSpeedGrain);
    const int32_t to_go = track.subwaystop[track.subwaygoalstop] - track.subwayx;
    adjust_speed(track, to_go);
    if (std::abs(to_go) < kBrakingDistance && track.subwayvel >= 0 && track.subwayvel < kSpeedGrain)
        pause_at_stop(track);
}
