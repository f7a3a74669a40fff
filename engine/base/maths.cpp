// The lookup tables behind angles, roots and reciprocals.
#include "engine/base/maths.h"

#include <cmath>

#include "engine/base/crc32.h"
#include "engine/base/fixed_point.h"

namespace {

// Short of the last digits on purpose: the tables are truncated, so a better pi changes some entries.
constexpr double kTablePi = 3.14159265358979;

constexpr int kArctangentMiddle = 640;  // radarang's entry for a slope of 0
constexpr int kArctangentSteps = 160;   // its entries for each unit of slope

template <class T, size_t N, class Entry>
constexpr std::array<T, N> make_table(Entry entry) {
    std::array<T, N> table{};
    for (size_t i = 0; i < N; ++i) table[i] = static_cast<T>(entry(static_cast<int>(i)));
    return table;
}

int arctangent_entry(int i) {
    if (i >= kArctangentMiddle) return -arctangent_entry(2 * kArctangentMiddle - 1 - i);
    return static_cast<int>(std::atan((i - 639.5) / kArctangentSteps) * 64 * 1024 / kTablePi);
}

// The root of each 12-bit number, taken at the middle of its step and scaled by 1024.
const auto sqrtable =
    make_table<uint16_t, 4096>([](int i) { return 2 * static_cast<int>(std::sqrt((i << 18) + (1 << 17))); });

// Indexed by a number's bits 12 and up or, from entry 4096, by its top byte. The low byte is the even shift that brings
// the number into sqrtable's range, the high byte the shift that scales the root back.
constexpr auto shlookup = make_table<uint16_t, 4096 + 256>([](int i) {
    const auto bit_pairs = [](unsigned value) { return static_cast<int>(std::bit_width(value) + 1) / 2; };
    const int pairs_dropped = i < 4096 ? bit_pairs(i) : 6 + bit_pairs(i - 4096);
    return (10 - pairs_dropped) << 8 | 2 * pairs_dropped;
});

int arctangent(int step) {
    return radarang[kArctangentMiddle + step] >> 6;
}

}  // namespace

const std::array<int16_t, kFullTurn> sintable =
    make_table<int16_t, kFullTurn>([](int angle) { return std::sin(angle * kTablePi * (1.0 / kHalfTurn)) * 16384; });
const std::array<int16_t, 1280> radarang = make_table<int16_t, 1280>(arctangent_entry);
const std::array<int32_t, 2048> reciptable =
    make_table<int32_t, 2048>([](int i) { return (int64_t{1} << 41) / (2048 + i); });
const std::array<int32_t, 1024> lowrecip = make_table<int32_t, 1024>([](int i) { return safe_divide(0xFFFFFF, i); });

int32_t randomseed = 0;

// The table has no entry for a slope of exactly 0, so (1000, 1) and (1000, -1) both give 1.
int getangle(int32_t x, int32_t y) {
    if (y == 0) return x < 0 ? kHalfTurn : 0;
    const int half_turn_by_x = x < 0 ? kHalfTurn : 0;
    const int half_turn_by_y = y < 0 ? kHalfTurn : 0;
    if (x == 0) return kQuarterTurn + half_turn_by_y;
    if (x == y) return kEighthTurn + half_turn_by_y;
    if (x == -y) return 3 * kEighthTurn + half_turn_by_y;
    if (magnitude(x) > magnitude(y)) return (arctangent(muldiv(kArctangentSteps, y, x)) + half_turn_by_x) & kAngleMask;
    return arctangent(-muldiv(kArctangentSteps, x, y)) + kQuarterTurn + half_turn_by_y;
}

int32_t ksqrt(uint32_t n) {
    const int shifts = shlookup[n >= 1u << 24 ? 4096 + (n >> 24) : n >> 12];
    return sqrtable[n >> (shifts & 255)] >> (shifts >> 8);
}

Point2 rotatepoint(Point2 pivot, Point2 point, int angle) {
    const Point2 arm = point - pivot;
    const int32_t cos = cosine(angle), sin = sine(angle);
    return pivot + Point2{dmulshr(arm.x, cos, -arm.y, sin, kSineShift), dmulshr(arm.y, cos, arm.x, sin, kSineShift)};
}

int krand() {
    const uint32_t next = static_cast<uint32_t>(randomseed) * 27584621 + 1;
    randomseed = static_cast<int32_t>(next);
    return static_cast<int>(next >> 16);
}

bool sintable_is_exact() {
    return crc32once(sintable.data(), sizeof sintable) == 0xEE1E7ABA;
}

// The upper half only mirrors the lower.
bool radarang_is_exact() {
    return crc32once(radarang.data(), sizeof radarang / 2) == 0xEE893D92;
}
