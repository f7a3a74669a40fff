// The sounds of doors and floor elevators.
#include "game/sectors/door_sounds.h"

#include "common/map_tags.h"
#include "game/level/kormission.h"
#include "game/media/korsound.h"

// Picks the sounds of a door from its type, style and state and from the mission, and plays them
// at the door's centre. Single sounds go through play, while the two motor loops are kept in
// shared slots that are filled at the start of a journey and handed to stop_kept_sound at its end.
// The start sounds depend on the door still being in its starting state, so they have to be asked
// for before that state changes.
int32_t loopinsound = -1;
int32_t baydoorloop = -1;

namespace {

constexpr int kMotorLoops = 20;
constexpr int16_t kSilence = -1;

struct StyleSounds {
    int16_t style;
    int16_t start, then, stop;
};

constexpr StyleSounds kCeilingDoorStyles[] = {
    {DoorStyle::Bay, Sound::BayDoorStart, kSilence, Sound::BayDoorStop},
    {DoorStyle::Air, Sound::AirDoorRelease, Sound::AirDoorMove, Sound::AirDoorStop},
    {DoorStyle::Rusty, Sound::RustyDoor, kSilence, kSilence},
    {DoorStyle::Style40, Sound::DoorStyle40, kSilence, kSilence},
    {DoorStyle::Style50, Sound::DoorStyle50, kSilence, kSilence},
    {DoorStyle::Style60, Sound::DoorStyle60, kSilence, kSilence},
    {DoorStyle::Style70, Sound::DoorStyle70, kSilence, kSilence},
};

bool is_opening(const doorrecord& door) {
    return door.state == DoorState::StartOpening;
}

// A style in the table wins over the mission, so a bay door keeps its own sounds even in
// kMatrixMission. Style 0 and unknown styles fall through to the mission's sound or the plain
// ones. At a stop the state is no longer StartOpening, but then only the stop member is used.
StyleSounds ceiling_door_sounds(const doorrecord& door) {
    for (const StyleSounds& sounds : kCeilingDoorStyles)
        if (sounds.style == door.style) return sounds;
    if (mission == kMatrixMission) return {0, Sound::MatrixDoor, kSilence, kSilence};
    return {0, is_opening(door) ? Sound::DoorOpen : Sound::DoorClose, kSilence, Sound::DoorStop};
}

// Table entries without a sound hold kSilence, so callers can pass them on untested.
void play(const doorrecord& door, int sound) {
    if (sound != kSilence) play_at(sound, {door.centre_x, door.centre_y}, kSoundPositioned);
}

void start_motor(const doorrecord& door, int32_t& slot, int sound) {
    // A slot other than -1 means the loop is already running, so a second elevator setting off
    // adds no second loop.
    if (slot == -1) slot = playsound(sound, door.centre_x, door.centre_y, kMotorLoops, kSoundUnique);
}

}  // namespace

// Platforms have no case here and so start without a sound.
void play_door_start(const doorrecord& door) {
    switch (door.type) {
        case SectorTag::CeilingDoor: {
            const StyleSounds sounds = ceiling_door_sounds(door);
            play(door, sounds.start);
            play(door, sounds.then);
            if (door.style == DoorStyle::Bay) start_motor(door, baydoorloop, Sound::BayDoorLoop);
            break;
        }
        case SectorTag::FloorLiftDoor: play(door, Sound::FloorLiftDoor); break;
        case SectorTag::SplitDoor:
            play(door, mission == kMatrixMission ? Sound::MatrixSplitDoor : Sound::SplitDoor);
            break;
        case SectorTag::SlidingDoor:
            play(door, is_opening(door) ? Sound::SlidingDoorOpen : Sound::SlidingDoorClose);
            break;
        case SectorTag::Elevator:
        case SectorTag::BoxElevator:
            play(door, Sound::ElevatorStart);
            start_motor(door, loopinsound, Sound::ElevatorLoop);
            break;
        default: break;
    }
}

// Split and sliding doors arrive silently. Elevators are not handled here but in
// play_elevator_stop, which also ends their loop.
void play_door_stop(const doorrecord& door) {
    if (door.type == SectorTag::CeilingDoor) {
        play(door, ceiling_door_sounds(door).stop);
        if (door.style == DoorStyle::Bay) stop_kept_sound(baydoorloop, Sound::BayDoorLoop);
    } else if (door.type == SectorTag::FloorLiftDoor) {
        play(door, Sound::FloorLiftDoorStop);
    }
}

void play_elevator_stop(const doorrecord& door) {
    play(door, Sound::ElevatorStop);
    stop_kept_sound(loopinsound, Sound::ElevatorLoop);
}
