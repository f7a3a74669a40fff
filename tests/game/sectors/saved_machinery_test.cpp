// The machinery's blocks of a saved game.
#include <gtest/gtest.h>

#include "game/sectors/classic_effects.h"
#include "game/sectors/kortag.h"
#include "game/sectors/tag_state.h"
#include "tests/game/sectors/machinery_maps.h"

namespace {

// One record in each table of the tag block, once the switch that is sprite 0 has been used.
MapBuilder works() {
    MapBuilder map = yard();
    add_one_of_each(map);
    return map;
}

// Takes the save function as an argument, so the tag block and the classic block are both produced
// this way. It writes what the globals hold at the moment of the call.
Bytes saved(void (*save)(ByteWriter&)) {
    ByteWriter writer;
    save(writer);
    return writer.release();
}

// The limits handed to the reader are the live numsectors and numwalls, so the arena whose block
// is being read must still be loaded.
auto read_back(auto read, ByteSpan bytes) {
    ByteReader reader(bytes);
    return read(reader, WorldSize{numsectors, numwalls});
}

// Where each record of works() starts.
constexpr size_t kAnimation = 4;
// Each offset is the one before it plus the bytes up to the next record, so a record that changes
// size moves every later one. Here 4 + 24 + 2 puts the call record at 30, and the effect record
// follows at 66.
constexpr size_t kCall = kAnimation + 24 + 2;
constexpr size_t kEffect = kCall + 16 + 16 + 4;
constexpr size_t kDoor = kEffect + 60 + 16384 + 4;
constexpr size_t kFloorDoor = kDoor + 100 + 4;
constexpr size_t kVehicle = kFloorDoor + 28 + 16384 + 4;
constexpr size_t kLift = kVehicle + 2580 + 32768 + 4;
constexpr size_t kSound = kLift + 292 + 4;

TEST(TagBlock, HasItsFieldsAtTheirOffsets) {
    // The temporary arena lives until the end of the full expression, so its empty map is still
    // loaded while the block is written. The 65582 bytes are what remains of the full block's
    // 68710 without its eight records of 24, 16, 60, 100, 28, 2580, 292 and 28 bytes.
    EXPECT_EQ((Arena(), saved(kortagsave).size()), 65582U);
    Arena arena(works());
    set_everything_going();
    // The expected values below hold after exactly five tics, so another count here would change
    // those of the moving parts.
    arena.run(5);
    const Bytes block = saved(kortagsave);
    ASSERT_EQ(block.size(), kSound + 28);

    const struct {
        size_t offset;
        int16_t value;
    } fields[] = {
        {kAnimation + 16, 9},   {kCall + 8, 465},      {kEffect + 2, INT16_MIN}, {kEffect + 32, -1},
        {kDoor + 12, 128},      {kDoor + 84, 8448},    {kFloorDoor + 16, 440},   {kVehicle + 8, 64},
        {kVehicle + 24, 4},     {kVehicle + 428, 512}, {kVehicle + 2030, 4},     {kVehicle + 2240, -7000},
        {kVehicle + 2433, 1},   {kVehicle + 2552, 1},  {kVehicle + 2560, 960},   {kVehicle + 2576, -1},
        {kLift + 104, 5 * 192}, {kLift + 108, 1000},   {kLift + 192, -19200},    {kLift + 280, 2},
        {kLift + 288, 1},       {kSound + 12, 5},
    };
    // Two bytes are compared at each offset, whatever the width of the field there. The load must
    // be an unaligned one because some offsets, such as kVehicle + 2433, are odd.
    for (const auto& field : fields)
        EXPECT_EQ(load_unaligned<int16_t>(&block[field.offset]), field.value) << field.offset;
}

// Plays the same map for 5 and then 700 tics twice, once with a save and load in between, and
// expects the same sectors, walls and sprites from both.
TEST(SavedMachinery, GoesOnWhereItLeftOff) {
    const auto play = [](bool through_a_save) {
        Arena arena(works());
        set_everything_going();
        arena.run(5);
        if (through_a_save) {
            const TagState tags = read_back(read_tag_state, saved(kortagsave)).value();
            const ClassicEffects classic = read_back(read_classic_effects, saved(save_classic_effects)).value();
            // Preparing the tags and effects can alter the map, so the sectors and walls as they
            // stand after five tics are set aside first and copied back afterwards. The copy holds
            // both whole arrays, so it goes on the heap.
            const auto world = std::make_unique<std::tuple<decltype(sector), decltype(wall)>>(sector, wall);
            korpreptags();
            prepare_classic_effects();
            std::tie(sector, wall) = *world;
            // The saved states go in last, over the freshly prepared machinery and the returned
            // geometry. Loaded any earlier, they would be overwritten by the preparation.
            kortagload(tags);
            restore_classic_effects(classic);
        }
        arena.run(700);
        return std::tuple(std::vector(sector.begin(), sector.begin() + numsectors),
                          std::vector(wall.begin(), wall.begin() + numwalls),
                          std::vector(sprite.begin(), sprite.begin() + 20));
    };
    EXPECT_TRUE(play(true) == play(false));
}

TEST(TagBlock, CanBeReadBackThoughTheMapFilesASoundUnderASectorThatItLacks) {
    const Arena arena;
    // The number numsectors is one past the last sector. The sprite has to be there before
    // korpreptags looks for machinery.
    changespritesect(Arena::add({0, 0}, Tile::SwitchedSound), numsectors);
    korpreptags();
    EXPECT_TRUE(read_back(read_tag_state, saved(kortagsave)));
}

TEST(TagBlock, IsRefusedWhenShortOrOutOfRange) {
    Arena arena(works());
    set_everything_going();
    arena.run(5);
    const Bytes block = saved(kortagsave);
    EXPECT_FALSE(read_back(read_tag_state, ByteSpan(block).first(block.size() - 1)));

    const std::pair<size_t, int16_t> faults[] = {
        {0, 33},
        {kAnimation + 8, 16384},
        {kAnimation + 12, 1},
        {kCall, 3},
        {kCall, 0},
        {kCall + 12, -1},
        {kEffect + 32, 4000},
        {kEffect + 60, 4000},
        {kDoor - 2, -1},
        {kDoor + 8, 4000},
        {kDoor + 52, 9000},
        {kFloorDoor + 24, 4},
        {kFloorDoor + 28, 1},
        {kVehicle + 24, 201},
        {kVehicle + 26, -1},
        {kVehicle + 2028, 4},
        {kVehicle + 2492, -1},
        {kVehicle + 2566, 9000},
        {kLift + 4, 21},
        {kLift + 88, 16384},
        {kLift + 268, 3},
        {kSound + 8, -1},
    };
    for (const auto& [offset, value] : faults) {
        // A fresh copy for each fault, so that a refusal can be put down to that one value and not
        // to an earlier one.
        Bytes damaged = block;
        store_unaligned(&damaged[offset], value);
        EXPECT_FALSE(read_back(read_tag_state, damaged)) << offset;
    }
}

TEST(ClassicBlock, HasItsLayoutAndIsRefusedWhenOutOfRange) {
    const Arena arena(works());
    const Bytes block = saved(save_classic_effects);
    ASSERT_EQ(block.size(), 5402U);
    EXPECT_EQ(load_unaligned<int32_t>(&block[5130]), -9000) << "the first stop";
    EXPECT_EQ(load_unaligned<int32_t>(&block[5386]), 720) << "the pause";

    const std::pair<size_t, int16_t> faults[] = {{32, 17}, {66, 65}, {780, -1}, {4096, 4000}, {5120, 0}, {5354, 2}};
    // As for the tag block, each value is written into its own copy, and the offset is printed if
    // the reader accepts it.
    for (const auto& [offset, value] : faults) {
        Bytes damaged = block;
        store_unaligned(&damaged[offset], value);
        EXPECT_FALSE(read_back(read_classic_effects, damaged)) << offset;
    }
}

}  // namespace
