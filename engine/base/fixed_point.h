// Fixed-point arithmetic: 32-bit operands, 64-bit intermediates, and the low 32 bits of the result.
//
// Nothing here saturates, except to_int32, and nothing can trap. Right shifts round toward minus infinity and
// divisions toward zero; maps and replays depend on both.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// dividend / divisor, but 0 for a zero divisor, and wrapping when the most negative value is divided by -1.
template <std::integral A, std::integral B, class Result = decltype(A{} / B{})>
constexpr Result safe_divide(A dividend, B divisor) {
    if (divisor == 0) return 0;
    if constexpr (std::is_signed_v<Result> && std::is_signed_v<B>) {
        if (divisor == -1) return static_cast<Result>(0 - static_cast<std::make_unsigned_t<Result>>(dividend));
    }
    return dividend / divisor;
}

// Truncates toward zero. Values beyond the range give its nearer end, and NaN gives 0.
constexpr int32_t to_int32(double value) {
    using Limits = std::numeric_limits<int32_t>;
    if (value >= Limits::max()) return Limits::max();
    if (value > Limits::min()) return static_cast<int32_t>(value);
    return value <= Limits::min() ? Limits::min() : 0;
}

// value << count, or value >> -count when the count is negative.
constexpr int32_t shift_up(int32_t value, int count) {
    return count >= 0 ? static_cast<int32_t>(int64_t{value} << count) : value >> -count;
}

// -1, 0 or 1.
constexpr int sign(int32_t value) {
    return (value > 0) - (value < 0);
}

// (a * b) >> shift
constexpr int32_t mulshr(int32_t a, int32_t b, int shift) {
    return static_cast<int32_t>((int64_t{a} * b) >> shift);
}

// (a * b + c * d) >> shift
constexpr int32_t dmulshr(int32_t a, int32_t b, int32_t c, int32_t d, int shift) {
    return static_cast<int32_t>((int64_t{a} * b + int64_t{c} * d) >> shift);
}

// (a * b + c * d + e * f) >> shift
constexpr int32_t tmulshr(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, int shift) {
    return static_cast<int32_t>((int64_t{a} * b + int64_t{c} * d + int64_t{e} * f) >> shift);
}

// (a << shift) / b
constexpr int32_t divshl(int32_t a, int32_t b, int shift) {
    return static_cast<int32_t>(safe_divide(int64_t{a} << shift, b));
}

// (a * b) / c
constexpr int32_t muldiv(int32_t a, int32_t b, int32_t c) {
    return static_cast<int32_t>(safe_divide(int64_t{a} * b, c));
}
