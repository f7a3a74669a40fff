// The tag block of a saved game: the layout of its records, and what makes each of them fit to be restored.
#include "game/sectors/tag_state.h"

#include "game/media/korsound.h"
#include "game/player/korplayer.h"
#include "game/sectors/operate.h"
#include "game/sectors/sector_tools.h"

namespace {

// A delayed call's routine is stored as its place in this table.
constexpr std::array<DelayedRoutine, 3> kRoutineCodes = {nullptr, operatesprite, stoploop};

// A count of the given width, then that many records.
template <class Count, class Record>
void counted(auto& io, std::vector<Record>& records, int capacity) {
    // When writing, this is the number of records; when reading, io replaces it with the stored
    // one.
    auto count = static_cast<Count>(records.size());
    io(count);
    if constexpr (std::remove_reference_t<decltype(io)>::kReading) {
        // Checked before the resize, so a damaged count can neither ask for a huge vector nor
        // exceed the table that restore later fills. A count equal to the capacity is allowed.
        if (!is_index(count, capacity + 1)) return io.fail();
        records.resize(count);
    }
    io(records);
}

// A small number in a field of 8 bytes. One that is not below `limit` fails the reader, and reads as 0.
int wide_index(auto& io, int64_t index, int limit) {
    io(index);
    if constexpr (std::remove_reference_t<decltype(io)>::kReading) {
        if (!is_index(index, limit)) io.fail();
    }
    // Falling back to 0 gives the caller a usable index even after a failed read, which matters
    // because the delayed call's routine is looked up with it at once.
    return is_index(index, limit) ? static_cast<int>(index) : 0;
}

}  // namespace

// The same function writes and reads, so the order of the calls is the file format. The pads fill
// the record out: 2 + 6 + 8 + 2 + 2 + 4 makes 24 bytes.
void fields(auto& io, animpicrecord& animation) {
    io(animation.frames_left);
    io.pad(6);
    animation.sprite = wide_index(io, animation.sprite, kMaxSprites);
    io(animation.delay);
    io.pad(2);
    io(animation.next_step);
}

void fields(auto& io, delayfuncrecord& call) {
    // The position in kRoutineCodes is what gets stored, so reordering that table would change the
    // meaning of existing saves; new routines belong at its end. A routine not found there gives
    // 3, which the reader refuses.
    const auto code = std::find(kRoutineCodes.begin(), kRoutineCodes.end(), call.routine) - kRoutineCodes.begin();
    call.routine = kRoutineCodes[wide_index(io, code, kRoutineCodes.size())];
    io(call.time_left, call.argument);
    io.pad(2);
}

// The order here is that of the saved record. It must stay as it is even if the struct's members
// are rearranged.
void fields(auto& io, sectoreffectrecord& effect) {
    io(effect.bits, effect.step, effect.low, effect.high, effect.timer, effect.interval, effect.angle, effect.hitag,
       effect.teleport_sector);
    io.pad(12);
    io(effect.sine, effect.cosine, effect.damage);
    io.pad(2);
}

void fields(auto& io, doorrecord& door) {
    io(door.type, door.state, door.sector, door.speed, door.hold, door.goal, door.open_goal, door.walls, door.centre_x,
       door.centre_y, door.centre_z, door.style);
}

void fields(auto& io, floordoorrecord& door) {
    io(door.state, door.sector, door.panel_wall, door.distance_left, door.direction);
}

// The vehicle's record is followed by its sound slot, which kortagload does not put back.
void fields(auto& io, SavedVehicle& saved) {
    vehiclerecord& vehicle = saved.record;
    io(vehicle.acceleration, vehicle.mode, vehicle.speed, vehicle.speed_goal, vehicle.cruising_speed,
       vehicle.previous_heading, vehicle.heading);
    io.pad(2);
    io(vehicle.pivot_x, vehicle.pivot_y, vehicle.point_count, vehicle.points);
    io.pad(2);
    io(vehicle.offset_x, vehicle.offset_y);
    io(vehicle.next_track_point, vehicle.track_point_count, vehicle.track_x, vehicle.track_y, vehicle.is_stop);
    io.pad(2);
    io(vehicle.left_x, vehicle.left_y, vehicle.sectors, vehicle.sector_count);
    io.pad(2);
    io(vehicle.stop_timer, vehicle.stop_time, vehicle.last_track_point, vehicle.crush_walls);
    io.pad(2);
    io(saved.sound_slot);
}

void fields(auto& io, elevatorrecord& ends) {
    io(ends.upper_z, ends.lower_z);
}

void fields(auto& io, spriteelevrecord& lift) {
    // door_count comes last, well after the doors it counts, so the count can be checked against
    // the array only once the whole record is in.
    io(lift.state, lift.part_count, lift.parts, lift.doors, lift.door_lift, lift.part_start_z, lift.level_z, lift.level,
       lift.descending, lift.hold, lift.top_level, lift.z, lift.door_count);
}

void fields(auto& io, mapsndfxrecord& source) {
    io(source.x, source.y, source.sector);
    io.pad(2);
    io(source.sound, source.loops, source.kind, source.slot);
}

// The order of the tables and the width of each count are part of the format; the delayed calls
// have a count of 16 bits, the others 32. Tables passed straight to io have no count and are
// stored whole.
void fields(auto& io, TagState& state) {
    counted<int32_t>(io, state.picture_animations, kMaxPictureAnimations);
    counted<int16_t>(io, state.delayed_calls, kMaxDelayedCalls);
    io(state.on_elevator);
    counted<int32_t>(io, state.effects, kMaxSectors);
    io(state.effect_sectors);
    counted<int32_t>(io, state.doors, kMaxDoors);
    counted<int32_t>(io, state.floor_doors, kMaxFloorDoors);
    io(state.floor_door_of_sector);
    counted<int32_t>(io, state.vehicles, kMaxVehicles);
    io(state.elevators);
    counted<int32_t>(io, state.sprite_elevators, kMaxSpriteElevators);
    counted<int32_t>(io, state.map_sounds, kMaxMapSounds);
}

namespace {

template <class Enum>
bool is_up_to(Enum value, Enum last) {
    // An enum read from a file may hold any number. The test works only while the values run from
    // 0 without gaps and `last` really is the last, so a new enumerator at the end needs its
    // callers changed.
    return value >= Enum{} && value <= last;
}

bool is_valid_in_world(const delayfuncrecord& call, WorldSize) {
    // A null routine can be read, since it has a place in the table, but is refused here. Only
    // operatesprite has its argument checked, as a sprite index.
    return call.routine == stoploop || (call.routine == operatesprite && is_index(call.argument, kMaxSprites));
}

bool is_valid_in_world(const sectoreffectrecord& effect, WorldSize world) {
    // Most sectors with effects lead nowhere, so having no teleport sector is valid too.
    return is_index_or_none(effect.teleport_sector, world.sectors);
}

bool is_valid_in_world(const doorrecord& door, WorldSize world) {
    return is_door_tag(door.type) && is_up_to(door.state, DoorState::Opened) && is_index(door.sector, world.sectors) &&
           holds_indexes(door.walls, door.walls.size(), world.walls);
}

bool is_valid_in_world(const floordoorrecord& door, WorldSize world) {
    return is_up_to(door.state, FloorDoorState::Open) && is_index(door.sector, world.sectors) &&
           holds_indexes(door.panel_wall, door.panel_wall.size(), world.walls) &&
           is_index(door.direction, kFloorDoorDirections);
}

bool is_valid_in_world(const SavedVehicle& saved, WorldSize world) {
    const vehiclerecord& vehicle = saved.record;
    // A vehicle without track points still has both indexes at 0. Raising the limit to 1 lets that
    // 0 pass, while with 5 points the indexes may be 0 to 4.
    const int track_points = std::max<int>(vehicle.track_point_count, 1);
    return holds_indexes(vehicle.points, vehicle.point_count, world.walls) &&
           holds_indexes(vehicle.sectors, vehicle.sector_count, world.sectors) &&
           holds_indexes(vehicle.crush_walls, vehicle.crush_walls.size(), world.walls) &&
           is_index(vehicle.track_point_count, kMaxTrackPoints + 1) &&
           is_index(vehicle.next_track_point, track_points) && is_index(vehicle.last_track_point, track_points);
}

bool is_valid_in_world(const spriteelevrecord& lift, WorldSize) {
    // The order matters at the end: top_level is proved to be in range before it serves as the
    // limit for level. With a top_level of 2, level may be 0, 1 or 2.
    return is_up_to(lift.state, SpriteElevatorState::ChoosingLevel) &&
           holds_indexes(lift.parts, lift.part_count, kMaxSprites) &&
           holds_indexes(lift.doors, lift.door_count, kMaxSprites) && is_index(lift.top_level, kMaxElevatorLevels) &&
           is_index(lift.level, lift.top_level + 1);
}

bool is_valid_in_world(const mapsndfxrecord& source, WorldSize world) {
    return is_index(source.sector, world.sectors) && is_up_to(source.kind, MapSoundKind::Switched);
}

bool is_valid_in_world(const TagState& state, WorldSize world) {
    const auto all_valid = [world](const auto& records) {
        return std::all_of(records.begin(), records.end(),
                           [world](const auto& record) { return is_valid_in_world(record, world); });
    };
    // The limit is the number of floor doors in this same save, not the table's capacity, so a
    // sector cannot refer to a door that was not restored.
    const auto names_floor_door = [&state](int32_t door) { return is_index_or_none(door, state.floor_doors.size()); };

    // Picture animations are left out because wide_index has already limited their sprite. Of
    // effect_sectors only as many entries are checked as there are effects, since restoring sets
    // secnt to that number.
    return all_valid(state.delayed_calls) && all_valid(state.effects) && all_valid(state.doors) &&
           all_valid(state.floor_doors) && all_valid(state.vehicles) && all_valid(state.sprite_elevators) &&
           all_valid(state.map_sounds) && holds_indexes(state.effect_sectors, state.effects.size(), world.sectors) &&
           holds_valid_entries(state.floor_door_of_sector, kMaxSectors, names_floor_door);
}

template <class Record, size_t Capacity>
std::vector<Record> copy_of(const std::array<Record, Capacity>& table, int count) {
    // The count must lie between 0 and the table's capacity; nothing here checks it.
    return {table.begin(), table.begin() + count};
}

template <class Record, size_t Capacity, class Count>
void restore(std::array<Record, Capacity>& table, Count& count, const std::vector<Record>& saved) {
    // Relies on `counted` having held the vector to the table's capacity. Entries beyond the new
    // count keep what they had, so the count must be set along with the records.
    std::copy(saved.begin(), saved.end(), table.begin());
    count = static_cast<Count>(saved.size());
}

}  // namespace

void kortagsave(ByteWriter& writer) {
    // The state is a copy, which matters because fields assigns to some members even while
    // writing; the running game is not touched.
    TagState state{.picture_animations = copy_of(animpic, numanimates),
                   .delayed_calls = copy_of(delayfunc, numdelayfuncs),
                   .on_elevator = onelev,
                   .effects = copy_of(sectoreffect, secnt),
                   .effect_sectors = sexref,
                   .doors = copy_of(doortype, numdoors),
                   .floor_doors = copy_of(floordoor, numfloordoors),
                   .floor_door_of_sector = fdxref,
                   .elevators = elevator,
                   .sprite_elevators = copy_of(spriteelev, sprelevcnt),
                   .map_sounds = copy_of(mapsndfx, totalmapsndfx)};
    // The sound slot lives apart from the vehicle's record, so the two are joined here one vehicle
    // at a time.
    for (int number = 0; number < numvehicles; ++number)
        state.vehicles.push_back({sectorvehicle[number], vehicle_sound_slot(number)});
    writer(state);
}

std::optional<TagState> read_tag_state(ByteReader& reader, WorldSize world) {
    TagState state;
    reader(state);
    // The reader is asked first, since after a failure the state may be only partly filled.
    // Nothing global has changed by this point, so a refused save leaves the current game as it
    // was.
    if (!reader.ok() || !is_valid_in_world(state, world)) return std::nullopt;
    return state;
}

// Expects a state that read_tag_state has accepted, and overwrites the live tables without further
// checks.
void kortagload(const TagState& state) {
    restore(animpic, numanimates, state.picture_animations);
    restore(delayfunc, numdelayfuncs, state.delayed_calls);
    onelev = state.on_elevator;
    restore(sectoreffect, secnt, state.effects);
    sexref = state.effect_sectors;
    restore(doortype, numdoors, state.doors);
    restore(floordoor, numfloordoors, state.floor_doors);
    fdxref = state.floor_door_of_sector;
    elevator = state.elevators;
    restore(spriteelev, sprelevcnt, state.sprite_elevators);
    restore(mapsndfx, totalmapsndfx, state.map_sounds);

    numvehicles = 0;
    // numvehicles serves as the write position and ends as the count. Only the record is taken
    // from each saved vehicle.
    for (const SavedVehicle& saved : state.vehicles) sectorvehicle[numvehicles++] = saved.record;
    clearvehiclesoundindexes();
    // Has to come after mapsndfx and its count have been restored above.
    resume_map_sounds();
}
