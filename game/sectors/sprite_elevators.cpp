// Elevators built of sprites.
#include "game/sectors/sprite_elevators.h"

#include "common/map_tags.h"
#include "game/app/korclock.h"
#include "game/app/korgame.h"
#include "game/sectors/sector_tools.h"

// Gathers tagged sprites into elevators and runs each as a small state machine. Setup may meet
// parts and level marks in any order, because the first door supplies level 0 and the marks supply
// the rest. Each tic advances the state, then places every sprite from its starting height, so no
// error builds up.
std::array<spriteelevrecord, kMaxSpriteElevators> spriteelev;
int32_t sprelevcnt = 0;

namespace {

constexpr int32_t kMovePerTic = 192;  // of the cabin and of its doors
constexpr int32_t kDoorsOpenLift = 15360;

void add_part(spriteelevrecord& lift, int index) {
    const spriterec& part = sprite[index];
    if (!append(lift.parts, lift.part_count, index)) return;
    // Kept at the same position as in `parts`; movesprelevs pairs the two arrays by index.
    lift.part_start_z[lift.part_count - 1] = part.z;

    if (part.hitag != ElevatorPartTag::LeftDoor && part.hitag != ElevatorPartTag::RightDoor) return;
    // Only the first door sets the starting height and counts the elevator.
    if (lift.door_count == 0) {
        ++sprelevcnt;
        lift.z = lift.level_z[0] = part.z;
    }
    append(lift.doors, lift.door_count, index);
}

void add_level(spriteelevrecord& lift, const spriterec& mark) {
    if (mark.hitag > ElevatorPartTag::LastLevel)
        crashgame("setupboard: Only %d levels allowed for sprite elevators", kMaxElevatorLevels);
    if (lift.top_level >= kMaxElevatorLevels - 1) return;
    // The first mark goes to entry 1, because entry 0 is the doors' own height. top_level merely
    // counts marks, so their hitags must run on from FirstLevel without gaps or repeats.
    lift.level_z[mark.hitag - ElevatorPartTag::FirstLevel + 1] = mark.z;
    ++lift.top_level;
}

void choose_level(spriteelevrecord& lift) {
    // The direction turns only at the ends: with top_level 2 the levels run 0, 1, 2, 1, 0. With no
    // marks the clamp keeps level 0, and the doors open and close in place.
    if (lift.level <= 0) {
        lift.descending = 0;
    } else if (lift.level >= lift.top_level) {
        lift.descending = 1;
    }
    lift.level = std::clamp(lift.level + (lift.descending != 0 ? -1 : 1), 0, lift.top_level);
}

// Returns whether it has reached its level.
bool travel(spriteelevrecord& lift) {
    const int32_t goal = lift.level_z[lift.level];
    // z grows downward, so rising subtracts. Higher levels must really lie higher: a goal on the
    // wrong side of z is reached in one jump.
    lift.z = lift.descending != 0 ? std::min(lift.z + kMovePerTic, goal) : std::max(lift.z - kMovePerTic, goal);
    return lift.z == goal;
}

void advance(spriteelevrecord& lift) {
    switch (lift.state) {
        case SpriteElevatorState::Opening:
            lift.door_lift += kMovePerTic;
            // Snaps to fully open one step early: after 79 tics the lift is 15168 and becomes
            // 15360. Closing mirrors this.
            if (lift.door_lift < kDoorsOpenLift - kMovePerTic) break;
            lift.door_lift = kDoorsOpenLift;
            lift.hold = kOpenTime;
            lift.state = SpriteElevatorState::Waiting;
            break;
        case SpriteElevatorState::Waiting:
            lift.hold -= kTicksPerTic;
            if (lift.hold <= kTicksPerTic) lift.state = SpriteElevatorState::Closing;
            break;
        case SpriteElevatorState::Closing:
            lift.door_lift -= kMovePerTic;
            if (lift.door_lift > kMovePerTic) break;
            lift.door_lift = 0;
            lift.state = SpriteElevatorState::ChoosingLevel;
            break;
        case SpriteElevatorState::ChoosingLevel:
            choose_level(lift);
            lift.state = SpriteElevatorState::Travelling;
            break;
        case SpriteElevatorState::Travelling:
            if (travel(lift)) lift.state = SpriteElevatorState::Opening;
            break;
    }
}

}  // namespace

void clear_sprite_elevators() {
    spriteelev.fill({});
    sprelevcnt = 0;
}

void prepare_elevator_sprite(int index) {
    const int number = sprite[index].lotag - SpriteTag::FirstElevator;
    if (number >= kMaxSpriteElevators) return;
    if (sprite[index].hitag < ElevatorPartTag::FirstLevel) {
        add_part(spriteelev[number], index);
    } else {
        add_level(spriteelev[number], sprite[index]);
    }
}

void movesprelevs(spriteelevrecord& lift) {
    advance(lift);
    const int32_t travelled = lift.z - lift.level_z[0];
    for (int part = 0; part < lift.part_count; ++part) sprite[lift.parts[part]].z = lift.part_start_z[part] + travelled;
    // Must follow the loop above, which has just put the doors back at cabin height. Otherwise the
    // lift would be subtracted again on each tic.
    for (const int door : in_use(lift.doors, lift.door_count)) sprite[door].z -= lift.door_lift;
}
