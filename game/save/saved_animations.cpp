// Turning the animator's addresses into numbers, and back.
#include "game/save/saved_animations.h"

#include <array>

#include "engine/world/records.h"

namespace {

// Turns the pointer of each running animation into an array, a field and an index for the file,
// and such a triple back into a pointer. Saving finds the triple by searching the live sectors and
// walls for the address. Reading checks each triple against the size of the saved world before it
// takes an address, and gives up the whole list at the first one that fails.
enum class WorldArray : int16_t { None, Sectors, Walls };

// All zero in a slot that is not in use.
struct Target {
    WorldArray array = WorldArray::None;
    int16_t field = 0;  // in one of the next two tables
    int32_t index = 0;
};

// The file holds positions in these two tables, so reordering either would make existing saves
// move other values. The y of wall 7 is stored as Walls, field 1, index 7.
constexpr std::array kSectorFields = {&sectorrec::ceilingz, &sectorrec::floorz};
constexpr std::array kWallFields = {&wallrec::x, &wallrec::y};

struct SavedAnimations {
    std::array<Target, kMaxAnimations> targets{};
    std::array<int32_t, kMaxAnimations> goals{}, speeds{}, accelerations{};
    int32_t count = 0;
};

void fields(auto& io, Target& target) {
    io(target.array, target.field, target.index);
}

void fields(auto& io, SavedAnimations& saved) {
    // All kMaxAnimations entries of each array are in the file, used or not, and the count comes
    // last.
    io(saved.targets, saved.goals, saved.speeds, saved.accelerations, saved.count);
}

// Null when there is no such value.
int32_t* address_of(Target target, WorldSize world) {
    // The limits are those of the saved world, as the running one may still be another map. An
    // array number that is neither Sectors nor Walls falls through to null.
    if (target.array == WorldArray::Sectors && is_index(target.index, world.sectors) &&
        is_index(target.field, kSectorFields.size()))
        return &(sector[target.index].*kSectorFields[target.field]);
    if (target.array == WorldArray::Walls && is_index(target.index, world.walls) &&
        is_index(target.field, kWallFields.size()))
        return &(wall[target.index].*kWallFields[target.field]);
    return nullptr;
}

std::optional<Target> find_in(WorldArray array, const auto& records, const auto& members, const int32_t* value) {
    // Compares addresses and not values, so two sectors of equal height are still told apart.
    for (int32_t index = 0; index < std::ssize(records); ++index) {
        for (int16_t field = 0; field < std::ssize(members); ++field)
            if (&(records[index].*members[field]) == value) return Target{array, field, index};
    }
    return std::nullopt;
}

Target target_at(const int32_t* value) {
    if (const auto height = find_in(WorldArray::Sectors, sector, kSectorFields, value)) return *height;
    return find_in(WorldArray::Walls, wall, kWallFields, value).value_or(Target{});
}

}  // namespace

void save_animations(ByteWriter& writer) {
    SavedAnimations saved{.count = animatecnt};
    for (int slot = 0; slot < animatecnt; ++slot) {
        saved.targets[slot] = target_at(animations[slot].animateptr);
        saved.goals[slot] = animations[slot].animategoal;
        saved.speeds[slot] = animations[slot].animatevel;
        saved.accelerations[slot] = animations[slot].animateacc;
    }
    writer(saved);
}

std::optional<std::vector<ValueAnimation>> read_animations(ByteReader& reader, WorldSize world) {
    const auto saved = reader.read<SavedAnimations>();
    // The + 1 lets a full table through: kMaxAnimations is a good count, though not a good index.
    if (!reader.ok() || !is_index(saved.count, kMaxAnimations + 1)) return std::nullopt;

    std::vector<ValueAnimation> running;
    for (int slot = 0; slot < saved.count; ++slot) {
        // Points into the live arrays, whose records restore_saved_game later overwrites in place,
        // so the pointer still fits then.
        int32_t* value = address_of(saved.targets[slot], world);
        if (!value) return std::nullopt;
        running.push_back({value, saved.goals[slot], saved.speeds[slot], saved.accelerations[slot]});
    }
    return running;
}
