/*
 * Packs files with the zip tool, registers the archives with the engine and compares what it
 * reads, seeks and finds with the original bytes or with the output of unzip. Damaged archives are
 * made by overwriting one header field of a sound one. The kz functions work on one current file
 * and one current search, while OpenResource gives handles that keep their own positions. The
 * registered archives are shared state, which the fixture drops after each test.
 */
#include "engine/resource/zip.h"

#include <gmock/gmock.h>

#include <random>

#include "engine/resource/resource_file.h"
#include "tests/support/sample_bytes.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shell.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Offsets in the local header of an archive's first member.
constexpr size_t kMethodField = 8;
// The sizes are four bytes wide and the method two, so the Field type given to add_patched has to
// match.
constexpr size_t kCompressedSizeField = 18;
constexpr size_t kSizeField = 22;

Bytes read_some(kfilehandle handle, int32_t size) {
    Bytes bytes(size);
    // A failed read returns a negative count, which becomes an empty result here instead of a huge
    // size.
    bytes.resize(std::max(kread(handle, bytes.data(), size), 0));
    return bytes;
}

std::vector<std::string> search(std::string_view wildcard) {
    std::vector<std::string> found;
    kzfindfilestart(wildcard);
    while (const auto name = kzfindfile()) found.push_back(*name);
    return found;
}

class Zip : public testing::Test {
protected:
    // This body runs before scratch is destroyed, so the archives are let go while their folder
    // still exists.
    ~Zip() override { kzuninit(); }

    // Registers an archive of one member, "a", with a field of its local header overwritten.
    template <class Field>
    void add_patched(const char* level, size_t offset, Field value) {
        put_file("a", mixed_bytes(5000));
        // The old archive is removed first, or zip would update the patched one. With -m the loose
        // file goes too, so opening "a" has to find the member. The central directory keeps the
        // true values, since the first header in the file is the local one.
        Bytes archive = output_of(std::string("rm -f a.zip; zip -q -m ") + level + " a.zip a && cat a.zip");
        store_unaligned(&archive[offset], value);
        put_file("a.zip", archive);
        ASSERT_EQ(kzaddstack("a.zip"), 0);
    }

    ScratchFolder scratch;
};

TEST_F(Zip, TwoHandlesReadAndSeekByTurnsLikeUnzip) {
    constexpr int32_t kSize = 1 << 20;
    put_file("one", mixed_bytes(kSize, 1));
    put_file("two", mixed_bytes(kSize, 2));
    for (const std::string options : {"-0", "-9", "-0 -z", "-9 -z"}) {  // -z adds a comment
        output_of("rm -f a.zip; echo remark | zip -q " + options + " a.zip one two");
        ASSERT_EQ(initgroupfile("a.zip"), 0) << options;
        const Bytes expected[] = {output_of("unzip -p a.zip one"), output_of("unzip -p a.zip two")};
        const OpenResource members[] = {OpenResource("one", kSearchPacked), OpenResource("two", kSearchPacked)};
        int32_t positions[] = {0, 0};

        std::mt19937 random(5);
        for (int step = 0; step < 60; ++step) {
            // Three steps on one handle, then three on the other. Steps without a seek go on from
            // the handle's own position, which the other must not have moved.
            const int which = step / 3 % 2;
            const kfilehandle handle = members[which].handle();
            int32_t& position = positions[which];
            if (random() % 2) position = klseek(handle, random() % kSize, SEEK_SET);
            const int32_t wanted = random() % 50'000;
            // Taken before position moves on to the end of the read, which is cut at the end of
            // the member: 20'000 bytes wanted at 1'040'000 end at 1'048'576.
            const auto start = expected[which].begin() + position;
            position = std::min(position + wanted, kSize);
            ASSERT_TRUE(read_some(handle, wanted) == Bytes(start, expected[which].begin() + position))
                << options << " " << step;
            ASSERT_EQ(ktell(handle), position);
        }
        EXPECT_TRUE(read_resource("two", kSearchPacked) == expected[1]);
    }
}

TEST_F(Zip, AStoredMemberSeeksToWhereItsLastCountPoints) {
    const Bytes original = random_bytes(200);
    put_file("a", original);
    output_of("zip -q -0 -m a.zip a");
    kzaddstack("a.zip");
    const OpenResource member("a");
    for (const int offset : {100, 10}) {
        klseek(member.handle(), offset, SEEK_SET);
        EXPECT_EQ(read_some(member.handle(), 10), Bytes(&original[offset], &original[offset + 10]));
    }
}

TEST_F(Zip, TheNewestArchiveWinsAndSeeksAreClamped) {
    output_of(
        "mkdir Art; printf old > Art/Sky; zip -q old.zip Art/Sky; printf '\\376ew' > Art/Sky; zip -qm new.zip Art/Sky");
    kzaddstack("old.zip");
    kzaddstack("new.zip");
    ASSERT_TRUE(kzopen("|art\\SKY"));
    // Byte 0376 is 254, returned as a signed char: 254 - 256 = -2. The old archive would have
    // given 'o'.
    EXPECT_EQ(kzgetc(), -2);
    EXPECT_EQ(kzseek(-5, SEEK_SET), 0);
    EXPECT_EQ(kzseek(10, SEEK_END), 3);
    EXPECT_EQ(kzeof(), 1);

    ASSERT_TRUE(kzopen("old.zip"));
    EXPECT_EQ(kzgetc(), 'P');
    // The bar limits the search to members, so the loose archive opened just before is not found.
    // The failed open also leaves no current file, hence the position of -1.
    EXPECT_FALSE(kzopen("|old.zip"));
    EXPECT_EQ(kztell(), -1);
}

TEST_F(Zip, OnlyBytesThatAreThereCountAsRead) {
    Bytes buffer(100'000);
    add_patched<uint32_t>("-9", kSizeField, 9000);
    ASSERT_TRUE(kzopen("a"));
    EXPECT_EQ(kzread(buffer.data(), 9000), 5000);
    EXPECT_EQ(kzread(buffer.data(), 9000), 0);

    add_patched<uint32_t>("-0", kSizeField, 90'000);
    ASSERT_TRUE(kzopen("a"));
    // The member claims 90'000 bytes but is stored in an archive of little more than 5000. Headers
    // come before its data, so even reading to the end of the file gives less than the file's
    // size.
    EXPECT_LT(kzread(buffer.data(), 90'000), std::ssize(file_bytes("a.zip")));

    add_patched<uint32_t>("-9", kCompressedSizeField, 1000);
    ASSERT_TRUE(kzopen("a"));
    EXPECT_EQ(kzread(buffer.data(), 100), 100);
    // Here the compressed data breaks off, which is an error and not a short count. The position
    // stays where the last good read ended.
    EXPECT_EQ(kzread(buffer.data(), 4900), -1);
    EXPECT_EQ(kztell(), 100);
    EXPECT_FALSE(read_resource("a"));
}

TEST_F(Zip, WhatCannotBeReadIsRefused) {
    add_patched<uint16_t>("-9", kMethodField, 12);
    EXPECT_FALSE(kzopen("a"));
    add_patched<int32_t>("-9", kSizeField, -1);
    EXPECT_FALSE(kzopen("a"));

    // Taken as signed, this size would lead the scan back to the same header for ever.
    Bytes archive = output_of("echo x > b; echo remark | zip -qXz b.zip b; cat b.zip");
    // The header takes 30 bytes and the name "b" one more, with -X leaving out extra fields: 30 +
    // 1 - 31 = 0 bytes forward.
    store_unaligned<int32_t>(&archive[kCompressedSizeField], -31);
    put_file("b.zip", archive);
    EXPECT_EQ(kzaddstack("b.zip"), -1);
    EXPECT_EQ(kzaddstack("missing.zip"), -1);
}

TEST_F(Zip, ASearchListsTheFolderThenTheMembersNewestFirst) {
    const std::string too_long = std::string(200, 'x') + "/" + std::string(100, 'y') + ".map";
    for (const std::string name : {"e1.map", "deep/e2.MAP", "e1.map.bak", too_long.c_str()}) put_file(name, "");
    // Moves the files into the archive, so that of the names ending in .map only the two written
    // afterwards are loose. The long name has 305 characters; it is neither listed nor opened.
    output_of("zip -qm a.zip e1.map deep/e2.MAP e1.map.bak " + too_long);
    put_file("loose.map", "");
    put_file(".hidden.map", "");
    kzaddstack("a.zip");

    EXPECT_THAT(search("*.map"), ElementsAre("loose.map", "|deep/e2.MAP", "|e1.map"));
    EXPECT_THAT(search("de?p"), ElementsAre("deep/"));
    EXPECT_THAT(search("DEEP\\*"), ElementsAre("|deep/e2.MAP"));
    EXPECT_THAT(search(""), IsEmpty());
    EXPECT_THAT(search(std::string(260, '*')), IsEmpty());
    EXPECT_EQ(kopen4load(too_long), kNoResource);
}

}  // namespace
