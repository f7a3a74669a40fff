/*
 * Checks that one templated field list per record serves both writing and reading, and that a
 * reader which has run out of bytes stays failed.
 */
#include "engine/base/bytes.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct Hinge {
    int16_t x, y;
    bool operator==(const Hinge&) const = default;
};

struct Door {
    uint8_t type;
    std::array<Hinge, 2> hinges;
    int32_t speed;
    bool operator==(const Door&) const = default;
};

void fields(auto& io, Hinge& hinge) {
    io(hinge.x, hinge.y);
}

void fields(auto& io, Door& door) {
    io(door.type, door.hinges);
    // Brings the record to twelve bytes: 1 for the type, 8 for the hinges, 1 here and 2 for the
    // speed.
    io.pad(1);
    io(stored_as<int16_t>(door.speed));
}

TEST(Bytes, OneFieldListWritesAndReadsARecord) {
    const Door door{7, {{{0x0102, -2}, {3, 4}}}, -5};
    ByteWriter writer;
    writer(door);
    EXPECT_EQ(writer.bytes(), (Bytes{7, 2, 1, 0xfe, 0xff, 3, 0, 4, 0, 0, 0xfb, 0xff}));

    ByteReader reader(writer.bytes());
    EXPECT_EQ(reader.read<Door>(), door);
    EXPECT_TRUE(reader.ok());
}

TEST(Bytes, ReadingPastTheEndGivesZerosAndFailsForGood) {
    const Bytes bytes{1, 2, 3};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.read_big_endian<uint16_t>(), 0x0102);
    EXPECT_EQ(reader.read<uint16_t>(), 0);
    reader.seek(0);
    // Byte 0 holds 1, but seeking back does not clear the failure, so zero comes out.
    EXPECT_EQ(reader.read<uint8_t>(), 0);
    EXPECT_FALSE(reader.ok());
}

}  // namespace
