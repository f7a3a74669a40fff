// Angles, roots, reciprocals, random numbers and the buffer helpers.
#include "engine/base/maths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

#include "engine/base/buffers.h"

using testing::ElementsAre;

TEST(Maths, TablesAreTheOnesThatLevelsWereTunedOn) {
    EXPECT_TRUE(sintable_is_exact());
    EXPECT_TRUE(radarang_is_exact());
    EXPECT_EQ(radarang[1279], -radarang[0]);
}

// The bias shows just off the x axis: (1000, -1) gives 1, the same as (1000, 1), and not 0 or
// 2047.
TEST(Maths, AnglesAreExactOnAxesAndDiagonalsAndKeepTheirBias) {
    const struct {
        int32_t x, y, angle;
    } cases[] = {
        {0, 0, 0},     {5, 0, 0},     {7, 7, 256},      {0, 5, 512},  {-4, 4, 768},  {-3, 0, 1024},      {-7, -7, 1280},
        {0, -5, 1536}, {4, -4, 1792}, {1000, 500, 151}, {1000, 1, 1}, {1000, -1, 1}, {INT_MIN, 1, 1025},
    };
    for (const auto [x, y, angle] : cases) EXPECT_EQ(getangle(x, y), angle) << x << ", " << y;
}

TEST(Maths, AnglesFollowTheArctangentAllTheWayRound) {
    for (int angle = 0; angle < kFullTurn; ++angle) {
        const double radians = angle * std::numbers::pi / kHalfTurn;
        const int found = getangle(std::lround(1e6 * std::cos(radians)), std::lround(1e6 * std::sin(radians)));
        // The remainder measures the short way round: 2047 found for angle 0 is off by -1, not by
        // 2047.
        EXPECT_LE(std::abs(std::remainder(found - angle, kFullTurn)), 3) << angle;
    }
}

TEST(Maths, RootsAndReciprocalsAreCloseAtEveryMagnitude) {
    // Rounding up keeps n whole, and the limit of 2e9 keeps it within int32_t for krecip.
    for (double n = 1; n < 2e9; n = std::ceil(n * 1.07)) {
        EXPECT_NEAR(ksqrt(static_cast<uint32_t>(n)), std::sqrt(n), 1 + std::sqrt(n) / 2000) << n;
        // The allowance is one unit plus 1/2048 of the value: for n = 1024, 1048576 give or take
        // 513.
        EXPECT_NEAR(krecip(static_cast<int32_t>(n)), (1 << 30) / n, 1 + (1 << 19) / n) << n;
    }
    EXPECT_THAT((std::array{ksqrt(0), ksqrt(1), ksqrt(4), ksqrt(0xFFFFFFFF)}), ElementsAre(0, 1, 2, 65530));
    // Zero has a defined result, and -1 gives the bitwise complement of the result for 1, one
    // below its negation.
    EXPECT_THAT((std::array{krecip(1), krecip(0), krecip(-1)}), ElementsAre(1 << 30, 1 << 29, -(1 << 30) - 1));
}

TEST(Maths, APositiveAngleTurnsFromXTowardY) {
    // The offset from the pivot is (1000, 30); a quarter turn makes it (-30, 1000), and adding the
    // pivot gives (70, 1200).
    EXPECT_EQ(rotatepoint({100, 200}, {1100, 230}, kQuarterTurn), (Point2{70, 1200}));
}

TEST(Maths, RandomNumbersRepeatFromASeed) {
    randomseed = 0;
    EXPECT_THAT((std::array{krand(), krand(), krand(), krand()}), ElementsAre(0, 420, 31314, 46367));
}

TEST(Buffers, BytesGoInTheStatedOrder) {
    std::array<uint8_t, 7> bytes{};
    // The low byte goes first, and a count that is no multiple of four ends partway through the
    // pattern.
    clearbufbyte(bytes.data(), 6, 0x04030201);
    EXPECT_THAT(bytes, ElementsAre(1, 2, 3, 4, 1, 2, 0));
    // The source is read backwards from the address given, while the target is filled forwards.
    copybufreverse(&bytes[2], &bytes[4], 3);
    EXPECT_THAT(bytes, ElementsAre(1, 2, 3, 4, 3, 2, 1));
    // The ranges overlap, and a bytewise forward copy reads what it has just written, so 1, 2
    // repeats. A memmove would give 1, 2, 1, 2, 3, 4, 3.
    copybufbyte(bytes.data(), &bytes[2], 5);
    EXPECT_THAT(bytes, ElementsAre(1, 2, 1, 2, 1, 2, 1));
}

TEST(Buffers, WordsAreCountedAsWordsAndNegativeCountsDoNothing) {
    std::array<int32_t, 3> a{}, b{};
    clearbuf(a.data(), 2, -7);
    copybuf(a.data(), &b[2], 1);
    swapbuf4(a.data(), b.data(), 1);
    swapbuf4(a.data(), b.data(), -1);
    clearbuf(a.data(), -1, 5);
    EXPECT_THAT(a, ElementsAre(0, -7, 0));
    EXPECT_THAT(b, ElementsAre(-7, 0, -7));

    // Each result is the upper half of a running sum; the third sum wraps past INT_MAX, hence
    // -32768.
    qinterpolatedown16(a.data(), 3, INT_MAX - 0x10000, 0x10000);
    EXPECT_THAT(a, ElementsAre(32766, 32767, -32768));
}
