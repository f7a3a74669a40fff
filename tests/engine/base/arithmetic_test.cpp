/*
 * Pins the edge results of the fixed-point helpers, where plain C++ arithmetic would be undefined,
 * and holds the CRC code to zlib's.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>

#include "engine/base/bytes.h"
#include "engine/base/crc32.h"
#include "engine/base/fixed_point.h"

TEST(FixedPoint, NoDivisionOrConversionTraps) {
    // Volatile stops the compiler from working out the divisions in advance.
    volatile int32_t zero = 0, minus_one = -1;
    EXPECT_EQ(muldiv(5, 5, zero), 0);
    EXPECT_EQ(safe_divide(INT32_MIN, minus_one), INT32_MIN);
    EXPECT_EQ(divshl(INT32_MIN, minus_one, 32), 0);
    EXPECT_EQ(to_int32(1e30), INT32_MAX);
    EXPECT_EQ(to_int32(-INFINITY), INT32_MIN);
    EXPECT_EQ(to_int32(NAN), 0);
}

TEST(FixedPoint, ShiftsRoundDownAndDivisionsTowardZero) {
    // Half of -3 is -1.5: the shift gives -2, the division below it -1.
    EXPECT_EQ(mulshr(-3, 1, 1), -2);
    EXPECT_EQ(muldiv(-3, 1, 2), -1);
    EXPECT_EQ(to_int32(-1.9), -1);
}

TEST(Crc32, AgreesWithZlibWholeAndInPieces) {
    Bytes data(1000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * i >> 3);
    uint32_t state = 0;
    crc32init(&state);
    crc32block(&state, data.data(), 333);
    // The second piece starts at an odd offset, off any word boundary.
    crc32block(&state, &data[333], 667);
    EXPECT_EQ(crc32finish(&state), crc32(0, data.data(), data.size()));
    EXPECT_EQ(crc32once("123456789", 9), 0xCBF43926);
}
