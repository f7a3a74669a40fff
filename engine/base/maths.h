// Angles, table-driven roots and reciprocals, and the random number generator.
//
// A turn is 2048 angle units: 0 points along +x, 512 along +y. The roots and reciprocals are approximations, and
// movement, sight and saved games depend on their exact results, so none may be swapped for a "better" one.
// The tables are filled before main() runs.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

struct Point2 {
    int32_t x = 0, y = 0;

    friend constexpr bool operator==(Point2, Point2) = default;
    friend constexpr Point2 operator+(Point2 a, Point2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point2 operator-(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point2 operator-(Point2 a) { return {-a.x, -a.y}; }
};

// z grows downward, and 16 z units are as long as one unit of x or y.
struct Point3 {
    int32_t x = 0, y = 0, z = 0;

    constexpr Point2 xy() const { return {x, y}; }
    friend constexpr bool operator==(Point3, Point3) = default;
};

// Products of vectors. They wrap at 32 bits; the queries built on them rely on that, so do not widen them.
constexpr int32_t dot(Point2 a, Point2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when b is clockwise of a.
constexpr int32_t cross(Point2 a, Point2 b) {
    return a.x * b.y - a.y * b.x;
}
constexpr uint32_t length_squared(Point2 a) {
    return static_cast<uint32_t>(dot(a, a));
}

// The absolute value, right also for the most negative number.
constexpr uint32_t magnitude(int32_t value) {
    return static_cast<uint32_t>(value < 0 ? -int64_t{value} : value);
}
constexpr uint32_t manhattan_distance(Point2 a, Point2 b) {
    return magnitude(a.x - b.x) + magnitude(a.y - b.y);
}

// A remainder in 0..count - 1, also of a negative value.
constexpr int floored_modulo(int value, int count) {
    return (value % count + count) % count;
}

inline constexpr int kFullTurn = 2048;
inline constexpr int kHalfTurn = 1024;
inline constexpr int kQuarterTurn = 512;
inline constexpr int kEighthTurn = 256;
inline constexpr int kAngleMask = kFullTurn - 1;
inline constexpr int kSineShift = 14;  // sines and cosines are scaled by 1 << 14

extern const std::array<int16_t, kFullTurn> sintable;  // sine x 16384
extern const std::array<int16_t, 1280> radarang;       // atan((i - 639.5) / 160) in 1/64 angle units
extern const std::array<int32_t, 2048> reciptable;     // 2^41 / (2048 + i)
extern const std::array<int32_t, 1024> lowrecip;       // (2^24 - 1) / i; entry 0 is 0

inline constexpr std::array<uint8_t, 8> pow2char = {1, 2, 4, 8, 16, 32, 64, 128};  // 1 << i
inline constexpr std::array<int32_t, 32> pow2long = [] {                           // 1 << i
    std::array<int32_t, 32> powers{};
    for (int i = 0; i < 32; ++i) powers[i] = static_cast<int32_t>(1u << i);
    return powers;
}();

// Of any angle, scaled by 16384.
inline int32_t sine(int angle) {
    return sintable[angle & kAngleMask];
}
inline int32_t cosine(int angle) {
    return sine(angle + kQuarterTurn);
}

// The angle of a vector, 0..2047; 0 for the null vector.
int getangle(int32_t x, int32_t y);

// The square root, to about 10 bits.
int32_t ksqrt(uint32_t n);

// 2^30 / n, to 11 bits. krecip(0) is 2^29, and krecip(-n) is ~krecip(n).
inline int32_t krecip(int32_t n) {
    const int32_t bits = std::bit_cast<int32_t>(static_cast<float>(n));
    const int32_t mantissa = (bits >> 12) & 2047;
    const int32_t exponent = ((bits >> 23) + 1) & 31;
    return (reciptable[mantissa] >> exponent) ^ (bits >> 31);
}

// Turns a point about a pivot.
Point2 rotatepoint(Point2 pivot, Point2 point, int angle);

extern int32_t randomseed;  // the state of krand: the game seeds it for each level and keeps it in saved games

// The next pseudo-random number, 0..65535.
int krand();

// Whether this machine's maths library produced the tables that everything else was tuned on.
bool sintable_is_exact();
bool radarang_is_exact();
