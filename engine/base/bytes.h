// Reading and writing little-endian file and packet formats, within bounds.
//
// A record's layout is one list of fields that serves both directions:
//
//     void fields(auto& io, Door& door) {
//         io(door.type, door.points, door.hinge);  // numbers, enums, arrays, and records that have `fields`
//         io.pad(2);                               // skipped, or written as zeros
//         io(stored_as<int16_t>(door.speed));      // narrower or wider in the file than in memory
//     }
//
// after which `reader(door)` and `writer(door)` move a whole one. Declare `fields` in the record's own namespace.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from files as they lie in memory");

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline ByteSpan bytes_of(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view text_of(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// An unaligned number, for inner loops that have checked their bounds already.
template <class T>
T load_unaligned(const void* source) {
    T value;
    std::memcpy(&value, source, sizeof value);
    return value;
}

template <class T>
void store_unaligned(void* destination, T value) {
    std::memcpy(destination, &value, sizeof value);
}

template <class Stored, class T>
struct StoredAs {
    T& value;
};

// A field whose type in the file differs from its type in memory.
template <class Stored, class T>
StoredAs<Stored, T> stored_as(T& value) {
    return {value};
}

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <class T>
concept Sequence = requires(T& items) {
    std::begin(items);
};

// Reading past the end gives zeros and fails the reader for good, so a parser may read a whole record and test once.
class ByteReader {
public:
    static constexpr bool kReading = true;

    explicit ByteReader(ByteSpan bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    size_t position() const { return position_; }
    size_t remaining() const { return bytes_.size() - position_; }

    // Fails the reader, also for a caller who has read something that makes no sense.
    void fail() {
        ok_ = false;
        position_ = bytes_.size();
    }

    void seek(size_t position) {
        if (ok_ && position <= bytes_.size()) {
            position_ = position;
        } else {
            fail();
        }
    }

    // The next `count` bytes, or none when there are fewer.
    ByteSpan take(size_t count) {
        if (count > remaining()) {
            fail();
            return {};
        }
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }

    void pad(size_t count) { take(count); }

    // A field of `width` bytes, up to its first zero byte if it has one.
    std::string text(size_t width) {
        const std::string_view field = text_of(take(width));
        return std::string(field.substr(0, field.find('\0')));
    }

    template <class T>
    T read() {
        T value{};
        field(value);
        return value;
    }

    template <std::integral T>
    T read_big_endian() {
        std::make_unsigned_t<T> value = 0;
        for (const uint8_t byte : take(sizeof(T))) value = value << 8 | byte;
        return static_cast<T>(value);
    }

    template <class... T>
    void operator()(T&&... values) {
        (field(values), ...);
    }

private:
    template <class T>
    void field(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = read<uint8_t>() != 0;
        } else if constexpr (Scalar<T>) {
            const ByteSpan source = take(sizeof(T));
            value = source.empty() ? T{} : load_unaligned<T>(source.data());
        } else if constexpr (Sequence<T>) {
            for (auto& item : value) field(item);
        } else {
            fields(*this, value);
        }
    }

    template <class Stored, class T>
    void field(StoredAs<Stored, T>& stored) {
        stored.value = static_cast<T>(read<Stored>());
    }

    ByteSpan bytes_;
    size_t position_ = 0;
    bool ok_ = true;
};

class ByteWriter {
public:
    static constexpr bool kReading = false;

    const Bytes& bytes() const { return bytes_; }
    Bytes release() { return std::move(bytes_); }
    size_t position() const { return bytes_.size(); }

    void pad(size_t count) { bytes_.resize(bytes_.size() + count); }

    void append(ByteSpan bytes) {
        pad(bytes.size());
        std::copy_backward(bytes.begin(), bytes.end(), bytes_.end());
    }

    // A field of `width` bytes: the text cut to fit, then zeros.
    void text(std::string_view value, size_t width) {
        value = value.substr(0, width);
        append(bytes_of(value));
        pad(width - value.size());
    }

    // Name the type, so that the width in the file is plain to see: write<int16_t>(count).
    template <class T>
    void write(const std::type_identity_t<T>& value) {
        field(value);
    }

    template <std::integral T>
    void write_big_endian(std::type_identity_t<T> value) {
        for (int shift = 8 * (sizeof(T) - 1); shift >= 0; shift -= 8)
            bytes_.push_back(static_cast<uint8_t>(value >> shift));
    }

    template <class... T>
    void operator()(const T&... values) {
        (field(values), ...);
    }

private:
    template <class T>
    void field(const T& value) {
        if constexpr (Scalar<T>) {
            pad(sizeof(T));
            store_unaligned(&bytes_[bytes_.size() - sizeof(T)], value);
        } else if constexpr (Sequence<T>) {
            for (const auto& item : value) field(item);
        } else {
            fields(*this, const_cast<T&>(value));  // the list is shared with the reader; a writer changes nothing
        }
    }

    template <class Stored, class T>
    void field(const StoredAs<Stored, T>& stored) {
        field(static_cast<Stored>(stored.value));
    }

    Bytes bytes_;
};
