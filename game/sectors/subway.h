// Subway trains: the sectors inside a track sector, shuttling along x between the track's stops.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

inline constexpr int kMaxTrainSectors = 128;
inline constexpr int kMaxSubwayStops = 8;

struct SubwayTrack {
    std::array<int16_t, kMaxTrainSectors> subwaytracksector{};  // the track itself, then the sectors of its train
    int16_t subwaynumsectors = 0;
    int32_t subwaytrackx1 = 0, subwaytracky1 = 0, subwaytrackx2 = 0, subwaytracky2 = 0;  // the track's box

    std::array<int32_t, kMaxSubwayStops> subwaystop{};  // x, ascending
    int32_t subwaystopcnt = 0;
    int32_t subwaygoalstop = 0;
    int32_t subwaystopdir = 1;  // from one goal to the next; not saved

    int32_t subwayx = 0;          // of the point of the train that halts at a stop
    int32_t subwayvel = 0;        // units per tic
    int32_t subwaypausetime = 0;  // clock units left at this stop
    int32_t subwaysound = -1;     // the slot of its engine sound; not saved
};

// None for a track without walls, or with more stops or sectors than fit.
std::optional<SubwayTrack> prepare_subway_track(int sectnum);

// One tic, which carries the riders along.
void move_subway_train(SubwayTrack& track);
