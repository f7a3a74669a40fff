// Vehicles: groups of sectors that drive round a track of marker sprites, turning to face the way they go.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int kMaxVehicles = 10;
inline constexpr int kMaxVehiclePoints = 200;  // the last slot is never used
inline constexpr int kMaxTrackPoints = 50;
inline constexpr int kMaxVehicleSectors = 30;

struct vehiclerecord {
    int16_t acceleration = 0;
    int16_t mode = 0;  // the acceleration aimed at, which also tells approaching a stop from travelling
    int16_t speed = 0, speed_goal = 0, cruising_speed = 0;
    int16_t previous_heading = 0, heading = 0;
    int32_t pivot_x = 0, pivot_y = 0;

    // The wall points, and where the pivot lies from each at heading 0. A vehicle without a pivot has none.
    int16_t point_count = 0;
    std::array<int16_t, kMaxVehiclePoints> points{};
    std::array<int32_t, kMaxVehiclePoints> offset_x{}, offset_y{};

    int16_t next_track_point = 0, last_track_point = 0, track_point_count = 0;
    std::array<int32_t, kMaxTrackPoints> track_x{}, track_y{};
    std::array<uint8_t, kMaxTrackPoints> is_stop{};
    int32_t left_x = 0, left_y = 0;         // absolute distances to the next track point
    int32_t stop_timer = 0, stop_time = 0;  // clock units

    int16_t sector_count = 0;
    std::array<int16_t, kMaxVehicleSectors> sectors{};
    std::array<int16_t, 4> crush_walls{};  // their points span the box in which bystanders are run over
};

extern std::array<vehiclerecord, kMaxVehicles> sectorvehicle;
extern int32_t numvehicles;

// Whether a sector's hitag, or a marker's lotag, names a vehicle.
bool is_vehicle_tag(int tag);

void clear_vehicles();

// Builds the vehicle of this tag from its sectors and its pivot, if the map has such sectors.
void prepare_vehicle(int tag);

// Takes over and deletes a track marker.
void prepare_track_marker(int index);

// One tic of a vehicle.
void movevehicles(int number);

// The slot of a vehicle's engine sound; -1 while silent.
int32_t vehicle_sound_slot(int number);

// The sound in this slot has ended. May be called from the audio thread.
void vehiclesoundstopped(int slot);

// Forgets the slots of all engine sounds.
void clearvehiclesoundindexes();
